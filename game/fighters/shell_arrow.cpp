/*
 * Flies an arrow on a physics body, turns it along its velocity and leaves it stuck where it hits.
 * Awake finds the body, Init arms the shot and launches it, and each physics step sweeps the path
 * through the base class until a contact ends the flight. Update replaces the base version, so the
 * arrow never moves itself in a straight line. Contacts end the flight through Stop, except for a
 * bomb, which destroys the arrow at once.
 */
#include "game/fighters/shell_arrow.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/quaternion.h"
#include "engine/core/scene.h"
#include "game/core/extend_fun.h"
#include "game/core/game_set.h"
#include "game/fighters/body.h"
#include "game/fighters/boom.h"
#include "game/fighters/people.h"
#include "game/fighters/shell_target.h"
#include "game/fighters/shield.h"

namespace game {

void Shell_Arrow::Awake() {
    rg.Reset(GetComponent<engine::Rigidbody2D>());
}

void Shell_Arrow::Update() {
    if (!isFlying) return;
    engine::Rigidbody2D* body = rg.get();
    if (!body) return;
    const engine::Vector2 v = body->velocity();
    const float speed = std::sqrt(v.x * v.x + v.y * v.y);
    // Near standstill the velocity gives no usable direction, so the arrow keeps its last
    // rotation.
    if (speed <= 1e-4f) return;
    // The arrow points along its local down axis, the same one Launch pushes along. A velocity of
    // (3, 4) has speed 5, so down is turned onto (0.6, 0.8).
    transform()->SetRotation(engine::Quaternion::FromToRotation(
        engine::Vector3(0, -1, 0), engine::Vector3(v.x / speed, v.y / speed, 0)));
}

void Shell_Arrow::FixedUpdate() {
    if (isFlying) FollowPhysics();
}

void Shell_Arrow::OnTriggerEnter2D(engine::Collider2D& other) {
    if (spent || !isFlying) return;
    const ShellTarget target = ShellTarget::Of(other);
    const engine::Vector3 at = ImpactPoint();
    const Matter* matter = GameSet::instance().matter.get();
    switch (target.kind) {
        case ShellTarget::Kind::Limb:
            if (!target.IsOpponentOf(from)) return;
            // The arrow is stopped and attached before the damage is dealt, so it is already spent
            // if the hit raises another contact.
            StickIn(target.body->transform(), at);
            target.body->HitMe(power, at, 10, false);
            if (matter) SpawnEffect(matter->bloodEff_Url, at);
            return;
        case ShellTarget::Kind::Shield:
            if (!target.IsOpponentOf(from)) return;
            StickIn(target.shield->transform(), at);
            target.shield->HitMe(power);
            if (matter) SpawnEffect(matter->HitOnShieldEff_Url, at);
            return;
        case ShellTarget::Kind::Creature:
            if (!target.IsOpponentOf(from)) return;
            StickIn(target.creature->transform(), at);
            target.creature->HitMe(power);
            if (matter && ShellTarget::Bleeds(*target.creature))
                SpawnEffect(matter->bloodEff_Url, at);
            return;
        case ShellTarget::Kind::Bomb:
            spent = true;
            target.bomb->BoomSelf();
            DestroySelf();
            return;
        case ShellTarget::Kind::Ground: {
            Stop();
            // Moved back to the contact point, since a swept arrow may already be past the
            // surface.
            transform()->SetPosition(at);
            engine::Log::Debug("arrow stuck in the ground");
            engine::Ref<engine::GameObject> self(gameObject());
            // An arrow in the ground has no holder to go with, so it gets its own timer, started
            // at the moment it lands.
            ExtendFun::DelayDoSecond(this, kGroundedLifetime, [self] {
                if (engine::GameObject* go = self.get()) go->scene()->Destroy(go);
            });
            return;
        }
        case ShellTarget::Kind::None:
            return;
    }
}

void Shell_Arrow::Init(int power, From from) {
    Arm(power, from);
    // If Awake found no body, Launch skips the push but still sets the removal timer.
    Launch(rg.get());
}

void Shell_Arrow::Stop() {
    spent = true;
    isFlying = false;
    if (engine::Rigidbody2D* body = rg.get()) {
        body->SetVelocity({});
        body->SetAngularVelocity(0);
        // Out of the simulation at once: later steps of this frame must not move the arrow.
        body->SetEnabled(false);
        gameObject()->scene()->Destroy(body);
    }
    // With its collider off, a stuck arrow no longer touches fighters or other shots.
    if (engine::Collider2D* collider = col.get()) collider->SetEnabled(false);
}

void Shell_Arrow::StickIn(engine::Transform* holder, const engine::Vector3& at) {
    Stop();
    // Placed after Stop, when the body is out of the simulation and can no longer shift it.
    transform()->SetPosition(at);
    transform()->SetParent(holder, true);
}

}  // namespace game
