/*
 * Moves projectiles, finds what lies on their way and turns the first contact that counts into
 * damage, an effect and removal. Straight shots move themselves each frame and sweep that move,
 * while physics kinds let their body carry them and sweep from the position kept in lastPosition_.
 * A sweep calls the virtual OnTriggerEnter2D, so a subclass's own contact rule applies to it. Arm
 * has to run before the first sweep, because it sets the side that contacts are checked against
 * and the start of the tracked path.
 */
#include "game/fighters/shell.h"

#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/physics_2d.h"
#include "game/core/extend_fun.h"
#include "game/core/game_const.h"
#include "game/core/game_manager.h"
#include "game/core/game_set.h"
#include "game/core/map.h"
#include "game/fighters/battle_effects.h"
#include "game/fighters/body.h"
#include "game/fighters/boom.h"
#include "game/fighters/people.h"
#include "game/fighters/shell_target.h"
#include "game/fighters/shield.h"

namespace game {

namespace {

// Everything a projectile can meet: limbs and creatures, the ground, bombs and held shields.
engine::LayerMask SweepLayers() {
    // Each constant is a layer number, so it is shifted into its bit: layer 3, for example, would
    // give the mask value 8.
    return engine::LayerMask((1u << GameConst::kLimbLayer) | (1u << GameConst::kGroundLayer) |
                             (1u << GameConst::kBombLayer) | (1u << GameConst::kHeldLayer));
}

engine::Vector2 Flat(const engine::Vector3& v) {
    return {v.x, v.y};
}

}  // namespace

void Shell::Update() {
    FlyStraight();
}

void Shell::OnTriggerEnter2D(engine::Collider2D& other) {
    if (spent) return;
    const ShellTarget target = ShellTarget::Of(other);
    const engine::Vector3 at = ImpactPoint();
    const Matter* matter = GameSet::instance().matter.get();
    switch (target.kind) {
        case ShellTarget::Kind::Limb:
            // A limb of the shot's own side returns before spent is set, so the shot flies on and
            // can still hit an opponent behind it.
            if (!target.IsOpponentOf(from)) return;
            // Set before the damage call, so a contact raised while the damage is dealt stops at
            // the guard above.
            spent = true;
            target.body->HitMe(power, at, 15, false);
            if (matter) SpawnEffect(matter->bloodEff_Url, at);
            break;
        case ShellTarget::Kind::Shield:
            if (!target.IsOpponentOf(from)) return;
            spent = true;
            target.shield->HitMe(power);
            if (matter) SpawnEffect(matter->HitOnShieldEff_Url, at);
            break;
        case ShellTarget::Kind::Creature:
            if (!target.IsOpponentOf(from)) return;
            spent = true;
            target.creature->HitMe(power);
            if (matter && ShellTarget::Bleeds(*target.creature))
                SpawnEffect(matter->bloodEff_Url, at);
            break;
        case ShellTarget::Kind::Bomb:
            // No side check here: a bomb of either side goes off.
            spent = true;
            target.bomb->BoomSelf();
            break;
        case ShellTarget::Kind::Ground:
        // A plain bullet does not react to the ground. It stays unspent and flies on until it hits
        // something else or its lifetime ends.
        case ShellTarget::Kind::None:
            return;
    }
    DestroySelf();
}

void Shell::Init(int power, From from) {
    Arm(power, from);
    // The timer holds a Ref and looks it up when it fires, since the shot may have hit something
    // and gone by then. With the default Speed of 10, a shot that meets nothing covers about 30
    // units in its 3 seconds.
    engine::Ref<engine::GameObject> self(gameObject());
    ExtendFun::DelayDoSecond(this, kStraightLifetime, [self] {
        if (engine::GameObject* go = self.get()) go->scene()->Destroy(go);
    });
}

void Shell::Arm(int power, From from) {
    this->power = power;
    this->from = from;
    // Without this the first FollowPhysics would sweep from a stale point instead of the muzzle.
    lastPosition_ = Flat(transform()->position());
}

void Shell::FlyStraight() {
    if (spent) return;
    // The world displacement is -right × Speed × dt: right already carries the rotation, so it is
    // applied once (a self-relative translation would turn the shot by the muzzle angle again).
    const engine::Vector3 start = transform()->position();
    // At Speed 10 and a frame of 0.02 s the shot moves 0.2 units.
    const engine::Vector3 end = start - transform()->right() * (Speed * engine::Time::deltaTime());
    transform()->SetPosition(end);
    SweepPath(Flat(start), Flat(end));
}

void Shell::Launch(engine::Rigidbody2D* body) {
    if (body) {
        const engine::Vector3 up = transform()->up();
        // At Speed 10 the impulse is 10 / 60, about 0.167, along the template's own down axis.
        body->AddForce(Flat(-up) * (Speed * kLaunchFrameTime), engine::ForceMode2D::Impulse);
    }
    // A physics projectile that meets nothing would otherwise lie about (or fall) for ever.
    engine::Ref<Shell> self(this);
    ExtendFun::DelayDoSecond(this, kUnspentLifetime, [self] {
        // A spent shell is left alone, because an arrow stuck in a target or in the ground must
        // not vanish on this timer.
        if (Shell* shell = self.get(); shell && !shell->spent) shell->DestroySelf();
    });
}

void Shell::FollowPhysics() {
    if (spent) return;
    if (BelowMap()) {
        DestroySelf();
        return;
    }
    const engine::Vector2 now = Flat(transform()->position());
    SweepPath(lastPosition_, now);
    // Stored after the sweep, so the next one starts where this one ended and the path has no
    // gaps.
    lastPosition_ = now;
}

void Shell::SweepPath(const engine::Vector2& from, const engine::Vector2& to) {
    const engine::Vector2 delta = to - from;
    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    // A shot that has not moved has no direction, and the division below would be by zero. A move
    // of (3, 4) has length 5 and direction (0.6, 0.8).
    if (length <= 1e-6f) return;
    const std::vector<engine::RaycastHit2D> hits =
        engine::Physics2D::RaycastAll(from, delta / length, length, SweepLayers());
    engine::Ref<Shell> self(this);
    for (const engine::RaycastHit2D& hit : hits) {
        // The handler may spend or destroy the shot, so both are checked before each further hit.
        if (!self || spent) return;
        engine::Collider2D* collider = hit.collider;
        // The shot's own colliders lie on the ray as well and must not count as a hit.
        if (!collider || collider->transform()->IsChildOf(transform())) continue;
        // While this is set, ImpactPoint gives the hit point on the ray; otherwise effects would
        // appear at the end of the move, beyond the target.
        sweeping_ = true;
        sweepPoint_ = hit.point;
        OnTriggerEnter2D(*collider);
        sweeping_ = false;
    }
}

engine::Vector3 Shell::ImpactPoint() const {
    const engine::Vector3 position = transform()->position();
    if (!sweeping_) return position;
    return {sweepPoint_.x, sweepPoint_.y, position.z};
}

void Shell::SpawnEffect(const std::string& name, const engine::Vector3& at) const {
    BattleEffects::Spawn(*gameObject()->scene(), name, at);
}

// Unlike the plain bullet's rule, this one also ends the shot on the ground, and its effects come
// from the look passed in, not from Matter.
void Shell::BurstOnContact(engine::Collider2D& other, const BurstLook& look) {
    if (spent) return;
    const ShellTarget target = ShellTarget::Of(other);
    const engine::Vector3 at = ImpactPoint();
    switch (target.kind) {
        case ShellTarget::Kind::Limb:
            if (!target.IsOpponentOf(from)) return;
            spent = true;
            DestroySelf();
            target.body->HitMe(power, at, 10, false);
            SpawnEffect(look.onLimb, at);
            SpawnEffect(look.alsoOnLimb, at);
            return;
        case ShellTarget::Kind::Shield:
            if (!target.IsOpponentOf(from)) return;
            spent = true;
            DestroySelf();
            target.shield->HitMe(power);
            SpawnEffect(look.onShield, at);
            return;
        case ShellTarget::Kind::Creature:
            if (!target.IsOpponentOf(from)) return;
            spent = true;
            DestroySelf();
            target.creature->HitMe(power);
            SpawnEffect(ShellTarget::Bleeds(*target.creature) ? look.onBleeder : look.onDryCreature,
                        at);
            return;
        case ShellTarget::Kind::Bomb:
            spent = true;
            target.bomb->BoomSelf();
            DestroySelf();
            return;
        case ShellTarget::Kind::Ground:
            spent = true;
            DestroySelf();
            SpawnEffect(look.onGround, at);
            return;
        case ShellTarget::Kind::None:
            return;
    }
}

void Shell::DestroySelf() {
    gameObject()->scene()->Destroy(gameObject());
}

bool Shell::BelowMap() const {
    GameManager* manager = GameSet::instance().gameManager.get();
    Map* map = manager ? manager->nowMap.get() : nullptr;
    engine::Transform* bottom = map ? map->bottom.get() : nullptr;
    // With no manager, map or bottom marker the answer is false, and the timer set in Launch is
    // what removes a stray shot.
    return bottom && transform()->position().y < bottom->position().y;
}

}  // namespace game
