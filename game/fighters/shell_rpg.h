#pragma once

#include <string>

#include "game/fighters/shell.h"

namespace game {

// A rocket: it flies straight and, on striking an opponent or an opposing shield, damages every
// opponent within powerDis of the impact once.
class Shell_RPG : public Shell {
public:
    // The explosion effect template, by name.
    std::string RPGBoomEff;
    float powerDis = 5;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Init(int power, From from) override;
};

}  // namespace game
