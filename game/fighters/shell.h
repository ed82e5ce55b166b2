#pragma once

#include "engine/core/component.h"
#include "engine/physics/collider_2d.h"
#include "game/fighters/side.h"

namespace game {

// A projectile, on the root of its template, made at a muzzle and started with Init. The base is
// the plain bullet: it flies straight, lives 3 s and damages what it meets of the other side.
// The kinds override the frame handler, the contact handler and Init, in that slot order.
class Shell : public engine::Component {
public:
    float Speed = 10;
    int power = 0;
    From from = From::Enemy;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    virtual void Init(int power, From from);
};

}  // namespace game
