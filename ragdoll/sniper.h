#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "ragdoll/interactable.h"

namespace ragdoll {

// A held rifle. A shot fires a new bullet (template `bulletPrefab`, resolved through the scene's
// template resolver) from the muzzle along the barrel and kicks the carrier's body back; it fires
// at most once per `shootDelay`.
class Sniper : public engine::Component, public IInteractable {
public:
    engine::Ref<engine::GameObject> startPosition;  // the muzzle
    std::string bulletPrefab;
    int damage = 25;
    float bulletSpeed = 60;
    float recoil = 0;
    float shootDelay = 2;  // seconds between shots

    void interact(engine::GameObject* parent) override;

    // Game-clock second of the last shot.
    float lastShotTime() const { return lastShotTime_; }

private:
    float lastShotTime_ = 0;
};

}  // namespace ragdoll
