#pragma once

#include <string>

#include "engine/core/vector3.h"
#include "game/fighters/shell.h"

namespace game {

class Body;

// A rocket: it flies straight and, on striking an opponent or an opposing shield, damages every
// opponent within powerDis of the impact once.
class Shell_RPG : public Shell {
public:
    // The explosion effect template, by name.
    std::string RPGBoomEff;
    float powerDis = 5;
    // The push of the blast on every limb of an opponent in range (N s). A fighter takes it on
    // each of its limbs and once more on its torso, so it is sized for the whole body.
    float blastImpulse = 12;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Init(int power, From from) override;

private:
    void Blast(const engine::Vector3& at);
    void Push(Body& limb, const engine::Vector3& at) const;
};

}  // namespace game
