#include "game/creatures/shooting_vehicle.h"

#include <algorithm>

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/quaternion.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "game/core/extend_fun.h"
#include "game/core/game_set.h"
#include "game/core/matter.h"
#include "game/core/resource_manager.h"
#include "game/fighters/battle_effects.h"
#include "game/fighters/shell.h"

namespace game {

namespace {

constexpr float kRampPerSecond = 2.0f;
constexpr float kNodeHiddenSeconds = 0.5f;
constexpr float kSinkSeconds = 0.2f;
constexpr float kWreckSeconds = 5.0f;

std::shared_ptr<engine::Template> ShellTemplate(const std::string& name) {
    if (name.empty()) return nullptr;
    ResourceManager* resources = ResourceManager::Instance();
    return resources ? resources->LoadRes<engine::Template>(name) : nullptr;
}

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
    const Matter* matter = GameSet::instance().matter.get();
    if (matter) BattleEffects::PlaySound(matter->RPGBoomAudio_Url);
    engine::Transform* hull = body.get();
    const engine::Vector3 blast = hull ? hull->position() : transform()->position();
    if (matter) BattleEffects::Spawn(*scene(), matter->BoomEff_Url, blast);
    if (hull) engine::Tween::LocalMoveY(*hull, WreckY(), kSinkSeconds);
    DestroyLater(kWreckSeconds);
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
        currentSpeed =
            std::min(std::max(currentSpeed + kRampPerSecond * step, -moveSpeed), moveSpeed);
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

bool ShootingVehicle::ReadyToLaunch(const engine::Transform* node, const std::string& what) const {
    if (!node) {
        Report("no " + what + ": the shot is skipped");
        return false;
    }
    if (!ShellTemplate(shell)) {
        Report("no projectile template '" + shell + "': the shot is skipped");
        return false;
    }
    return true;
}

void ShootingVehicle::Launch(engine::Transform* node, From side) {
    auto tpl = node ? ShellTemplate(shell) : nullptr;
    if (!tpl) return;
    engine::Quaternion rotation = node->rotation();
    if (TurnsLaunchWithFacing() && lookFor == LookForword::Left)
        rotation = engine::Quaternion::Euler(0, 180, 0) * rotation;
    engine::Ref<engine::GameObject> made = scene()->Instantiate(*tpl, node->position(), rotation);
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
    if (!wheel) return;
    engine::Vector3 angles = wheel->eulerAngles();
    const float turn = currentSpeed * kWheelDegreesPerSpeed;
    angles.z += lookFor == LookForword::Right ? -turn : turn;
    wheel->SetEulerAngles(angles);
}

void ShootingVehicle::Report(const std::string& what) const {
    engine::Log::Error("vehicle '" + gameObject()->name() + "': " + what);
}

}  // namespace game
