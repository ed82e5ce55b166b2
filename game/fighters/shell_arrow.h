#pragma once

#include "engine/core/ref.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/fighters/shell.h"

namespace game {

// A physics arrow: launched by one impulse, it turns along its flight and sticks in what it hits.
class Shell_Arrow : public Shell {
public:
    engine::Ref<engine::Collider2D> col;
    bool isFlying = true;
    engine::Ref<engine::Rigidbody2D> rg;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Init(int power, From from) override;
};

}  // namespace game
