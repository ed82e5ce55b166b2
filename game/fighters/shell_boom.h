#pragma once

#include "engine/core/ref.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/fighters/shell.h"

namespace game {

// A physics grenade: launched by one impulse, it bursts on its first contact. It sounds its
// blast whenever it goes, for whatever reason.
class Shell_Boom : public Shell {
public:
    engine::Ref<engine::Rigidbody2D> rg;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Init(int power, From from) override;
    void OnDestroy() override;
};

}  // namespace game
