#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/fighters/shell.h"

namespace game {

// A physics arrow: launched by one impulse, it turns along its flight and sticks in what it hits.
class Shell_Arrow : public Shell {
public:
    // How long an arrow stays in the ground.
    static constexpr float kGroundedLifetime = 5.0f;

    engine::Ref<engine::Collider2D> col;
    bool isFlying = true;
    engine::Ref<engine::Rigidbody2D> rg;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Init(int power, From from) override;

private:
    // Ends the flight: no body, no collider, spent.
    void Stop();
    // Stops at the impact and rides on `holder` from now on, so it moves and goes with it.
    void StickIn(engine::Transform* holder, const engine::Vector3& at);
};

}  // namespace game
