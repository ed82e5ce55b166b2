/*
 * Carries a fighter from set-up to death. SetUpFighter reads the catalogue record, binds the
 * limbs, hands over the default weapon, joins the side's roster and then applies the facing.
 * Damage arrives through HitMe and severed limbs through CutOff; either can end in Die, which
 * stops weapon and ragdoll, leaves the roster and schedules the object's destruction. The flags
 * isDie and canUseWeapon are shared with the equipping code and must be set before a weapon is
 * requested. Atk switches the held weapon's attack on, and Done switches it off.
 */
#include "game/fighters/people.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/core/extend_fun.h"
#include "game/core/game_const.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/core/game_set.h"
#include "game/fighters/battle_effects.h"
#include "game/fighters/body.h"
#include "game/fighters/boom_on_body.h"
#include "game/fighters/fly_bag.h"
#include "game/fighters/shield.h"
#include "game/fighters/weapon_f.h"

namespace game {

People::People() : usingWeaponID(GameConst::kDefaultWeaponID), usingShieldID(GameConst::kBlank) {}

// The pick-up listener is added only after the set-up succeeds, so a unit without a record never
// reacts to pick-ups.
void People::Init(From from, const std::string& id, float pr) {
    canUseShield = true;
    if (!SetUpFighter(from, id, pr)) return;
    ListenForPickUps();
}

bool People::SetUpFighter(From from, const std::string& id, float pr) {
    this->from = from;
    SetUnitID(id);
    // Both flags must be reset before the default weapon is equipped below, because SetWeaponState
    // returns at once for a dead fighter or one that may not use weapons.
    canUseWeapon = true;
    isDie = false;
    GameSet& set = GameSet::instance();
    const PeopleConfig* config = set.matter ? set.matter->GetPeople(id) : nullptr;
    if (!config) {
        engine::Log::Error("fighter '" + gameObject()->name() + "': no fighter record '" + id +
                           "' in the catalogue");
        return false;
    }
    // The scaled life is rounded down: a record life of 25 with pr 1.5 gives 37.5, stored as 37.
    Life = static_cast<int>(std::floor(static_cast<float>(config->life) * pr));
    canRide = config->canRide;
    canCloth = config->canCloth;

    std::vector<Body*> limbs;
    gameObject()->GetComponentsInChildren(limbs, true);
    // Limbs are bound before the facing is applied, since each adds its sprites to allBody and
    // SetLookFor flips what is in that list.
    for (Body* limb : limbs) limb->Init(this);

    lookFor = from == From::Player ? LookForword::Right : LookForword::Left;
    // No turn is requested here because the SetLookFor call that closes the set-up turns the new
    // weapon together with the body.
    SetWeaponState(std::string(GameConst::kDefaultWeaponID), false);
    JoinRoster();
    SetLookFor(lookFor);
    return true;
}

void People::ListenForPickUps() {
    ragdoll::RagdollCreature* creature = RC.get();
    if (!creature) return;
    // A second Init replaces the listener instead of taking every pick-up twice.
    if (pickUpListener_) creature->OnRagdollLimbTriggerEnter2D.RemoveListener(pickUpListener_);
    // The listener holds a Ref and checks it on each contact instead of keeping a bare pointer, so
    // a contact arriving after the fighter is gone does nothing.
    engine::Ref<People> self(this);
    pickUpListener_ = creature->OnRagdollLimbTriggerEnter2D.AddListener(
        [self](ragdoll::RagdollLimb* part, engine::Collider2D* col) {
            if (People* people = self.get()) people->OnPickUpContact(part, col);
        });
}

void People::SetLookFor(LookForword lookFor) {
    this->lookFor = lookFor;
    TurnBodyAndWeapon(lookFor);
    const bool left = lookFor == LookForword::Left;
    for (ClothPartOnPeople& slot : allCloth) {
        engine::SpriteRenderer* sprite = slot.sprite.get();
        if (!sprite) continue;
        sprite->flipX = left;
        // Without clothes the slot is still flipped but keeps its position; with clothes, the
        // first part of the slot's kind supplies the offset for the new side.
        if (!clothConfig) continue;
        for (const ClothPart& part : clothConfig->allPart) {
            if (part.kind != slot.kind) continue;
            sprite->transform()->SetLocalPosition(left ? part.leftPos : part.rightPos);
            break;
        }
    }
    TurnAttachments(lookFor);
}

void People::TurnBodyAndWeapon(LookForword lookFor) {
    const bool left = lookFor == LookForword::Left;
    for (auto& sprite : allBody)
        if (sprite) sprite->flipX = left;
    SetAnimatorFloat(GameConst::kAniFacing, left ? 0.0f : 1.0f);
    if (Weapon_F* weapon = usingWeapon.get(); weapon && weaponConfig) {
        const bool cold = weaponConfig->kind == WeaponKind::Cold;
        // Cold weapons turn half a circle about z for left and about x for right; the others turn
        // about y for left and stay unrotated for right.
        engine::Vector3 euler =
            cold ? (left ? engine::Vector3(0, 0, 180) : engine::Vector3(180, 0, 0))
                 : (left ? engine::Vector3(0, 180, 0) : engine::Vector3());
        weapon->transform()->SetLocalEulerAngles(euler);
    }
}

void People::TurnAttachments(LookForword lookFor) {
    if (Boom_OnBody* bomb = boomBody.get()) bomb->SetLookFor(lookFor);
    if (FlyBag* bag = flyBag.get()) bag->SetLookFor(lookFor);
    if (Shield* shield = usingShield.get()) shield->SetLookFor(lookFor);
}

void People::Done() {
    if (!canUseWeapon || isDie) return;
    if (Weapon_F* weapon = usingWeapon.get()) weapon->SetAtk(false);
}

// A swing under way when the fighter dies or loses its weapon arm would never end (Done does
// nothing then) and its blade would go on sweeping: it ends here.
void People::EndSwing() {
    if (Weapon_F* weapon = usingWeapon.get()) weapon->SetAtk(false);
}

void People::Die() {
    // The death is logged before isDie is set, because LogDeath writes nothing for a unit already
    // dead.
    LogDeath();
    isDie = true;
    EndSwing();
    if (ragdoll::RagdollCreature* creature = RC.get()) creature->DeactivateAllMuscles();
    // Leaving the roster happens at once, while the body stays in the scene for five more seconds.
    LeaveRoster();
    DestroyLater(5.0f);
    if (FlyBag* bag = flyBag.get()) bag->KillMe();
}

void People::Atk() {
    if (!canUseWeapon || isDie) return;
    if (weaponConfig) BattleEffects::PlaySound(weaponConfig->AtkAudio_Url);
    if (Weapon_F* weapon = usingWeapon.get()) weapon->SetAtk(true);
}

void People::CutOff(Body* body) {
    if (!body) return;
    const std::string& name = body->gameObject()->name();
    switch (body->kind) {
        case BodyKind::Leg:
            // Losing a leg kills when the leg has one of the two lethal names, or when no
            // remaining ragdoll limb detects the ground.
            if (name == GameConst::kLethalLegName1 || name == GameConst::kLethalLegName2 ||
                !CanStand())
                Die();
            break;
        case BodyKind::Arm_Right:
            canUseWeapon = false;
            // EndSwing is needed because Done returns early once canUseWeapon is false.
            EndSwing();
            if (name == GameConst::kLethalArmName) Die();
            break;
        default:
            break;
    }
}

// The limbs that find the ground are the ones a fighter stands and walks on; a severed limb takes
// those that hang from it out of the ragdoll. Without any, the fighter could never walk again.
bool People::CanStand() const {
    const ragdoll::RagdollCreature* creature = RC.get();
    // A fighter with no ragdoll counts as standing, so a missing creature alone never kills it.
    if (!creature) return true;
    return std::any_of(creature->ragdollLimbs.begin(), creature->ragdollLimbs.end(),
                       [](const engine::Ref<ragdoll::RagdollLimb>& limb) {
                           return limb && limb->isActiveGroundDetection;
                       });
}

void People::HitMe(int power) {
    engine::Log::Debug(gameObject()->name() + " hit for " + std::to_string(power));
    if (isDie) return;
    LogHit(power);
    // A hit equal to the remaining life is fatal: with Life 30, a power of 29 leaves 1, while 30
    // sets Life to 0 and calls Die. The hit sound plays just for hits that are survived.
    if (power < Life) {
        Life -= power;
        if (GameManager* manager = GameSet::instance().gameManager.get()) manager->PlayHitAudio();
    } else {
        Life = 0;
        Die();
    }
}

void People::DestroyLater(float seconds) {
    // The delayed call looks the object up through a Ref, so nothing is destroyed twice if it has
    // already gone when the delay ends.
    engine::Ref<engine::GameObject> self(gameObject());
    ExtendFun::DelayDoSecond(this, seconds, [self] {
        if (engine::GameObject* object = self.get()) object->scene()->Destroy(object);
    });
}

// The roster is chosen by from, which must therefore be set earlier and stay unchanged until
// LeaveRoster, or the fighter would be removed from the wrong side.
void People::JoinRoster() {
    if (GameManager* manager = GameSet::instance().gameManager.get()) {
        if (from == From::Player)
            manager->AddPlayer(this);
        else
            manager->AddEnemy(this);
    }
}

void People::LeaveRoster() {
    if (GameManager* manager = GameSet::instance().gameManager.get()) {
        if (from == From::Player)
            manager->RemovePlayer(this);
        else
            manager->RemoveEnemy(this);
    }
}

void People::LogHit(int power) const {
    if (GameEvents::enabled())
        GameEvents::Log("hit", {{"target", peopleID_}, {"side", SideName(from)}, {"power", power}});
}

void People::LogDeath() const {
    if (!isDie) GameEvents::Log("death", {{"id", peopleID_}, {"side", SideName(from)}});
}

void People::NoG(bool No) {
    std::vector<Body*> limbs;
    gameObject()->GetComponentsInChildren(limbs, true);
    for (Body* limb : limbs) limb->NoG(No);
}

void People::OnBodyColEnter(ragdoll::RagdollLimb*, engine::Collider2D* col) {
    if (col) engine::Log::Debug(col->gameObject()->name());
}

engine::Vector2 People::CenterPosition() const {
    if (engine::Rigidbody2D* body = center.get()) return body->position();
    const engine::Vector3 p = transform()->position();
    return {p.x, p.y};
}

void People::SetAnimatorFloat(std::string_view name, float value) {
    if (engine::Animator* animator = ani.get()) animator->SetFloat(name, value);
}

void People::SetAnimatorTrigger(std::string_view name) {
    if (engine::Animator* animator = ani.get()) animator->SetTrigger(name);
}

}  // namespace game
