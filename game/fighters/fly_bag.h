#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"
#include "game/fighters/boom.h"

namespace game {

class People;

// The jetpack: lying free it straps itself to the first fighter of its side without one within
// 1 unit, makes it nearly weightless and pulls it toward its target. It explodes only once its
// wearer has died.
class FlyBag : public Boom {
public:
    engine::Ref<engine::Transform> allNode;  // visual root, mirrored with the facing
    bool isFree = true;
    engine::Ref<engine::Rigidbody2D> rg;  // fetched when the object is created
    engine::Ref<engine::DistanceJoint2D> Joint;
    engine::Ref<engine::ParticleSystem> eff;
    engine::Ref<engine::AudioSource> au;
    engine::Ref<People> father;  // the wearer
    bool isKilled = false;

    void Awake() override;
    void FixedUpdate() override;
    void BoomSelf() override;
    void Init(game::From from, const std::string& id) override;
    virtual void SetPeople(People* people);
    virtual void SetLookFor(LookForword lookFor);
    // The wearer has died: explode, and its gravity returns.
    virtual void KillMe();
};

}  // namespace game
