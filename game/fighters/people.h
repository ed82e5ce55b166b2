#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/config_records.h"
#include "game/core/side_member.h"
#include "game/fighters/cloth_part_on_people.h"
#include "game/fighters/side.h"
#include "ragdoll/ragdoll_creature.h"

namespace game {

class Animal;
class Body;
class Boom_OnBody;
class DropItem;
class FlyBag;
class Shield;
class Weapon_F;

// A fighter: the root of a ragdoll person template. It holds its side, life, weapon, shield,
// clothes, target and attack cool-down; every physics step it mounts a free creature of its side,
// turns toward its target, walks up to its weapon's reach and attacks, and keeps its target the
// nearest living opponent. Its limbs pass every hit to HitMe. Creatures and the toilet fighter
// derive from it and override the virtual operations, which are declared in their slot order.
class People : public engine::Component, public ISideMember {
public:
    engine::Ref<engine::Animator> ani;
    engine::Ref<engine::Transform> WeaponNode;
    engine::Ref<engine::Transform> shieldNode;
    engine::Ref<engine::Transform> BoomOnBodyNode;
    engine::Ref<engine::Transform> FlyBagNode;
    engine::Ref<ragdoll::RagdollCreature> RC;
    // Sprites that flip with the facing; every limb adds its skin and back sprite at Init.
    std::vector<engine::Ref<engine::SpriteRenderer>> allBody;
    // The torso: its position is the fighter's position for facing, reach and distance.
    engine::Ref<engine::Rigidbody2D> center;
    bool canUseWeapon = false;
    bool isDie = false;
    bool canUseShield = false;
    const WeaponConfig* weaponConfig = nullptr;
    std::string usingWeaponID;
    engine::Ref<Weapon_F> usingWeapon;
    const ShieldConfig* shieldConfig = nullptr;
    std::string usingShieldID;
    engine::Ref<Shield> usingShield;
    From from = From::Enemy;
    engine::Ref<Boom_OnBody> boomBody;
    engine::Ref<FlyBag> flyBag;
    int Life = 0;
    engine::Ref<People> AtkTarget;
    float AtkCD = 0;
    LookForword lookFor = LookForword::Right;
    engine::Ref<Animal> riding;
    bool canRide = false;
    bool canCloth = false;
    std::vector<ClothPartOnPeople> allCloth;
    const ClothConfig* clothConfig = nullptr;

    People();

    // Sets the fighter up for side `from` from the fighter record `id`; `pr` scales its life.
    virtual void Init(From from, const std::string& id, float pr);
    virtual void SetLookFor(LookForword lookFor);
    // Equips the weapon `ID`; `needChangeLookFor` turns the new weapon to the facing.
    virtual void SetWeaponState(const std::string& ID, bool needChangeLookFor);
    virtual void SetClothState(const std::string& ID);
    // Animation events: the end of an attack, and (Atk, below) the moment of the blow or shot.
    virtual void Done();
    virtual void Die();
    virtual void Atk();
    // A limb of this fighter has just been severed.
    virtual void CutOff(Body* body);
    virtual void HitMe(int power);
    // The physics step: mount, then (while the battle runs) hunt and attack.
    void FixedUpdate() override;
    // Equips the shield `ID`; the blank text removes it.
    virtual void SetShieldState(const std::string& ID);

    // Low gravity on every limb while a jetpack carries the fighter.
    void NoG(bool No);
    // Writes the other collider's name to the debug log; nothing subscribes it.
    void OnBodyColEnter(ragdoll::RagdollLimb* part, engine::Collider2D* col);
    // The pick-up rules for one contact of a limb with `col`: weapon, shield, then cloth.
    void OnPickUpContact(ragdoll::RagdollLimb* part, engine::Collider2D* col);

    People* AsPeople() override { return this; }

    // The torso's position (the fighter's own position when it has no torso body).
    engine::Vector2 CenterPosition() const;
    // Distance between the centres of this unit and `other`.
    float DistanceTo(const People& other) const;
    // The nearest living member of `roster` to `from`: `current` unless one is strictly nearer
    // (`current` may be null or dead).
    static People* NearestLiving(const std::vector<engine::Ref<ISideMember>>& roster,
                                 engine::Vector2 from, People* current);

protected:
    // Init's steps but the shield allowance and the pick-up listener: side, life and flags from
    // the fighter record `id`, limbs, the default weapon, the side's roster and the facing.
    // False, reported, when the catalogue has no such record.
    bool SetUpFighter(From from, const std::string& id, float pr);
    // Pick-ups touched by the ragdoll's limbs go to OnPickUpContact.
    void ListenForPickUps();
    // The facing's sprite flips, facing float and held weapon rotation.
    void TurnBodyAndWeapon(LookForword lookFor);
    // A strapped-on bomb, a jetpack and a shield turn with the fighter, in that order.
    void TurnAttachments(LookForword lookFor);
    // The nearest living opponent, keeping `current` on equal distances.
    People* NearestOpponent(People* current) const;
    // The other side's roster; null without a match manager.
    const std::vector<engine::Ref<ISideMember>>* OpponentRoster() const;
    // The attack decision of the physics step, dispatched by the held weapon's class.
    void AttackAction();
    // The catalogue record the unit was set up from, as the event log names it.
    void SetUnitID(const std::string& id) { peopleID_ = id; }
    // The object is destroyed `seconds` from now.
    void DestroyLater(float seconds);
    // Joins (leaves) the roster of its side `from`.
    void JoinRoster();
    void LeaveRoster();
    // The event log's hit and (for a living unit) death lines.
    void LogHit(int power) const;
    void LogDeath() const;
    // Animator parameters by name; nothing when the fighter has no animator.
    void SetAnimatorFloat(std::string_view name, float value);
    void SetAnimatorTrigger(std::string_view name);

private:
    // The fighter record Init set it up from, as the event log names it.
    std::string peopleID_;

    void EndSwing();
    // Whether some limb it stands on is still part of the ragdoll.
    bool CanStand() const;
    void MountStep();
    bool AnyFreeMount() const;
    void HuntStep();
    // One scheduled shot of a burst gun.
    void BurstShot();
    // Whether an attack state plays (or is about to) on any layer of the animator.
    bool AttackAnimationPlaying() const;

    // The template `templateName` made under `node`, beside what it holds until the caller has
    // checked it; null (reported, nothing changed) when there is no node or template.
    engine::GameObject* MakeHeldItem(const std::string& templateName, engine::Transform* node,
                                     const std::string& what);
    // Destroys every child of `node` but `keep`.
    void ClearHolder(engine::Transform* node, const engine::GameObject* keep = nullptr);
    // The pick-up `item` is taken: it is used up, removed, and the equip sound plays.
    void TakeDrop(DropItem* item);
    void ReportEquipError(const std::string& what) const;

    engine::ListenerId pickUpListener_ = 0;
};

}  // namespace game
