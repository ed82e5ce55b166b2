#include "game/creatures/shooting_vehicle.h"

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/quaternion.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "game/core/extend_fun.h"
#include "game/core/resource_manager.h"
#include "game/fighters/battle_effects.h"
#include "game/fighters/shell.h"

namespace game {

namespace {

constexpr float kNodeHiddenSeconds = 0.5f;

}  // namespace

void ShootingVehicle::Init(From from, const std::string& id, float pr) {
    if (engine::Transform* hull = body.get())
        hull->SetLocalPosition(HullPosition());
    else
        Report("no hull (body)");
    if (!SetUpCreature(from, id, pr, true)) return;
    if (!LaunchesByAnimation()) return;
    aniState* relay = aniS.get();
    if (!relay) {
        Report("no animation relay (aniS): it cannot fire");
        return;
    }
    // The side is the one given here, whatever happens to the vehicle later.
    engine::Ref<ShootingVehicle> self(this);
    relay->AniCall = [self, from] {
        if (ShootingVehicle* vehicle = self.get()) vehicle->ClipLaunch(from);
    };
}

void ShootingVehicle::SetLookFor(LookForword lookFor) {
    this->lookFor = lookFor;
    engine::Transform* art = allNode.get();
    if (!art) return;
    // The vehicle art faces right at positive scale.
    if (lookFor == LookForword::Right)
        art->SetLocalScale(engine::Vector3(1, 1, 1));
    else if (lookFor == LookForword::Left)
        art->SetLocalScale(engine::Vector3(-1, 1, 1));
}

void ShootingVehicle::HitMe(int power) {
    TakeSilentHit(power);
}

void ShootingVehicle::Die() {
    LeaveBattle();
    Wreck(body.get(), WreckY());
}

void ShootingVehicle::FixedUpdate() {
    if (!Acting()) return;
    if (!HaveTargetOrSearch()) {
        currentSpeed = 0;
        return;
    }
    FaceTarget(*AtkTarget.get());
    // A Player vehicle measures and shoots at the target it switches to in the same step; an
    // Enemy vehicle switches after it has acted.
    if (from == From::Player) Retarget();
    People* target = AtkTarget.get();
    const float step = engine::Time::fixedDeltaTime();
    if (DistanceTo(*target) > atkRange) {
        RampSpeed(currentSpeed);
        MoveAlongFacing(currentSpeed * step);
        TurnWheels();
    } else if (AtkCD < 0) {
        AtkCD = atkCD;
        FireAtTarget();
    } else {
        AtkCD -= step;
    }
    if (from == From::Enemy) Retarget();
    DropDeadTarget();
}

engine::Vector3 ShootingVehicle::HullPosition() const {
    return engine::Vector3(0, topY, 0);
}

float ShootingVehicle::WreckY() const {
    return bottomY;
}

void ShootingVehicle::ClipLaunch(From) {}

const engine::Template* ShootingVehicle::ReadyToLaunch(const engine::Transform* node,
                                                       const std::string& what) {
    if (!node) {
        Report("no " + what + ": the shot is skipped");
        return nullptr;
    }
    // Tried once per name, at the first shot: a template that fails to load is not tried (and
    // logged by the loader) again at every shot.
    if (!shellTried || triedShell != shell) {
        shellTried = true;
        triedShell = shell;
        shellTemplate.reset();
        ResourceManager* resources = ResourceManager::Instance();
        if (!shell.empty() && resources)
            shellTemplate = resources->LoadRes<engine::Template>(shell);
    }
    if (!shellTemplate) {
        Report("no projectile template '" + shell + "': the shot is skipped");
        return nullptr;
    }
    return shellTemplate.get();
}

void ShootingVehicle::Launch(engine::Transform* node, const engine::Template& tpl, From side) {
    engine::Quaternion rotation = node->rotation();
    if (TurnsLaunchWithFacing() && lookFor == LookForword::Left)
        rotation = engine::Quaternion::Euler(0, 180, 0) * rotation;
    engine::Ref<engine::GameObject> made = scene()->Instantiate(tpl, node->position(), rotation);
    Shell* projectile = made ? made->GetComponent<Shell>() : nullptr;
    if (!projectile) {
        Report("projectile template '" + shell + "' has no Shell on its root");
        // Every shot would leave one more of them behind.
        if (made) scene()->Destroy(made.get());
        return;
    }
    projectile->Init(power, side);
    // The loaded projectile leaves the node and is back 0.5 s later, whatever other shots from the
    // node did meanwhile.
    node->gameObject()->SetActive(false);
    engine::Ref<engine::GameObject> shown(node->gameObject());
    ExtendFun::DelayDoSecond(this, kNodeHiddenSeconds, [shown] {
        if (engine::GameObject* object = shown.get()) object->SetActive(true);
    });
}

void ShootingVehicle::PlayFireSound() const {
    BattleEffects::PlaySound(fireAudio);
}

void ShootingVehicle::PlayFireEffect(bool required) const {
    if (engine::ParticleSystem* effect = fireEff.get())
        effect->Play();
    else if (required)
        Report("no muzzle effect (fireEff)");
}

bool ShootingVehicle::PlayFiringClip() const {
    aniState* relay = aniS.get();
    engine::Animation* clip = relay ? relay->ani.get() : nullptr;
    if (!clip || !clip->Play()) {
        Report("no firing clip (aniS.ani with a default clip): the shot is skipped");
        return false;
    }
    return true;
}

void ShootingVehicle::SpinWheel(engine::Transform* wheel) const {
    Animal::SpinWheel(wheel, kWheelDegreesPerSpeed, currentSpeed);
}

void ShootingVehicle::Report(const std::string& what) const {
    // A broken template would otherwise fill the log with the same line at every shot.
    if (!reported.insert(what).second) return;
    engine::Log::Error("vehicle '" + gameObject()->name() + "': " + what);
}

}  // namespace game
