/*
 * Handles one limb of a fighter: its wounds, its burning and its loss. Init must run first, since
 * it fetches the components and creates the back sprite and effects that the rest uses. A hit
 * passes its damage to the owning fighter, pushes limb and torso, and may sever the limb. Severing
 * takes the limb and those hanging from it out of the ragdoll's limb list, opens the hinge and
 * then tells the fighter. Components are tested before use, so a limb lacking one skips that part.
 */
#include "game/fighters/body.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/scene.h"
#include "engine/render/sprite.h"
#include "game/core/extend_fun.h"
#include "game/core/game_const.h"
#include "game/core/game_set.h"
#include "game/core/resource_manager.h"
#include "game/fighters/battle_effects.h"
#include "game/fighters/people.h"

namespace game {

namespace {

// The catalogue's back-sprite name for a limb, by kind and (for the torso) by object name.
std::string BackSpriteName(const Matter& matter, BodyKind kind, const std::string& objectName) {
    // Both arms share one sprite. A torso part whose object name matches none of the three
    // constants yields an empty name, and Init then loads no back sprite for it.
    switch (kind) {
        case BodyKind::Head:
            return matter.head_Url;
        case BodyKind::Arm_Left:
        case BodyKind::Arm_Right:
            return matter.arm_Url;
        case BodyKind::Leg:
            return matter.leg_Url;
        case BodyKind::Body:
            if (objectName == GameConst::kTorsoName1) return matter.body_Url;
            if (objectName == GameConst::kTorsoName2) return matter.body2_Url;
            if (objectName == GameConst::kTorsoName3) return matter.hip_Url;
            return {};
    }
    return {};
}

engine::ParticleSystem* EffectChild(engine::Scene& scene, const std::string& name,
                                    engine::Transform* parent) {
    engine::Ref<engine::GameObject> made = BattleEffects::SpawnChild(scene, name, parent);
    return made ? made->GetComponent<engine::ParticleSystem>() : nullptr;
}

}  // namespace

// Every call creates another BackSprite child and, with a father, appends two more entries to its
// allBody list. A null father is accepted: the limb then reacts to hits alone.
void Body::Init(People* father) {
    this->father.Reset(father);
    engine::GameObject* object = gameObject();
    skinSprite.Reset(object->GetComponent<engine::SpriteRenderer>());
    limb.Reset(object->GetComponent<ragdoll::RagdollLimb>());
    joint.Reset(object->GetComponent<engine::HingeJoint2D>());
    rg.Reset(object->GetComponent<engine::Rigidbody2D>());
    isCut = false;
    // Two hits sever an arm or leg: the count goes 2, 1, 0, and HitMe cuts once it is below 1.
    cutHits = 2;

    engine::Scene& scene = *object->scene();
    engine::GameObject* back = scene.CreateGameObject("BackSprite", transform());
    back->transform()->SetLocalPosition(engine::Vector3());
    back->transform()->SetLocalRotation(engine::Quaternion::Identity());
    // World scale 1 whatever the limb's own scale.
    const engine::Vector3 limbScale = transform()->lossyScale();
    // The inverse cancels the inherited scale: a limb at 0.5 gives its child 2, and 0.5 × 2 = 1.
    // An axis at zero uses 1 to avoid dividing by zero.
    back->transform()->SetLocalScale(engine::Vector3(limbScale.x != 0 ? 1 / limbScale.x : 1,
                                                     limbScale.y != 0 ? 1 / limbScale.y : 1,
                                                     limbScale.z != 0 ? 1 / limbScale.z : 1));
    engine::SpriteRenderer* backRenderer = back->AddComponent<engine::SpriteRenderer>();
    backRenderer->sortingOrder = -3;
    backSprite.Reset(backRenderer);
    if (father) {
        father->allBody.emplace_back(skinSprite.get());
        father->allBody.emplace_back(backRenderer);
    }

    const GameSet& set = GameSet::instance();
    // Without the catalogue the back renderer gets no sprite and neither effect is made here;
    // HitMe checks both effects for null.
    if (set.matter) {
        const std::string name = BackSpriteName(*set.matter, kind, object->name());
        if (!name.empty())
            if (ResourceManager* resources = ResourceManager::Instance())
                backRenderer->sprite = resources->LoadRes<engine::Sprite>(name);
        bloodEff.Reset(EffectChild(scene, set.matter->smallBloodEff_Url, transform()));
        fireEff.Reset(EffectChild(scene, set.matter->fireEff_Url, transform()));
    }
    if (engine::SpriteRenderer* skin = skinSprite.get()) {
        skin->material.SetFloat(GameConst::kWoundFloat1, 0);
        skin->material.SetFloat(GameConst::kWoundFloat2, 0);
    }
}

void Body::HitMe(int Power, const engine::Vector3& from, float F, bool isFire) {
    // A severed limb ignores further hits, so it passes on no more damage and cannot be cut twice
    // from here.
    if (isCut || gameObject()->name() == GameConst::kHitProofLimbName) return;
    if (engine::ParticleSystem* blood = bloodEff.get()) blood->Play();
    hurtHits -= 1;
    // Head and torso never lose cutHits here, so hits alone do not sever them.
    if (kind == BodyKind::Arm_Left || kind == BodyKind::Arm_Right || kind == BodyKind::Leg)
        cutHits -= 1;
    People* fighter = father.get();
    if (fighter) fighter->HitMe(Power);

    // Limb and torso each receive the full impulse. With d = (0.6, 0.8) and F = 10, both get (6,
    // 8). A zero direction skips the push.
    const engine::Vector2 d = PushDirection(from);
    if (d.x != 0 || d.y != 0) {
        if (engine::Rigidbody2D* body = rg.get())
            body->AddForce(d * F, engine::ForceMode2D::Impulse);
        if (fighter)
            if (engine::Rigidbody2D* torso = fighter->center.get())
                torso->AddForce(d * F, engine::ForceMode2D::Impulse);
    }
    // The hit that severs the limb still goes on to the wound and fire steps below, so the loose
    // limb shows them too.
    if (cutHits < 1) CutOff(from);
    if (engine::SpriteRenderer* skin = skinSprite.get())
        skin->material.EnableKeyword(hurtHits < 1 ? GameConst::kWoundKeyword2
                                                  : GameConst::kWoundKeyword1);
    if (isFire) {
        if (engine::ParticleSystem* fire = fireEff.get()) fire->Play();
        if (engine::SpriteRenderer* skin = skinSprite.get())
            skin->material.SetColor(GameConst::kColorProperty, engine::Color::Black());
        // The callback holds its own reference to the effect instead of this limb, and tests it
        // when the 5 seconds are up in case the effect has been destroyed. The black tint set
        // above is not undone.
        engine::Ref<engine::ParticleSystem> fire = fireEff;
        ExtendFun::DelayDoSecond(this, 5.0f, [fire] {
            if (engine::ParticleSystem* flame = fire.get()) flame->Stop();
        });
    }
}

void Body::CutOff(const engine::Vector3& from) {
    isCut = true;
    engine::Rigidbody2D* body = rg.get();
    // Full gravity replaces the 0.05 that NoG may have left, so the loose limb drops.
    if (body) body->SetGravityScale(1);
    People* fighter = father.get();
    const engine::Vector2 d = PushDirection(from);
    // These impulses are fixed and ignore the hit's F: 2 for the limb and 30 for the torso, on top
    // of what HitMe has already applied.
    if (d.x != 0 || d.y != 0) {
        if (body) body->AddForce(d * 2.0f, engine::ForceMode2D::Impulse);
        if (fighter)
            if (engine::Rigidbody2D* torso = fighter->center.get())
                torso->AddForce(d * 30.0f, engine::ForceMode2D::Impulse);
    }
    // The severed limb, and every limb that hangs from it, fall off together: none of them stands,
    // walks or probes the ground for the fighter any more.
    ragdoll::RagdollCreature* creature = fighter ? fighter->RC.get() : nullptr;
    DetachFromRagdoll(limb.get(), creature);
    if (fighter && body) {
        std::vector<Body*> limbs;
        fighter->gameObject()->GetComponentsInChildren(limbs, true);
        for (Body* other : limbs)
            if (other != this && other->HangsFrom(body))
                DetachFromRagdoll(other->limb.get(), creature);
    }
    // Only this limb's hinge opens. Limbs further out keep theirs, so they fall as one piece with
    // it.
    if (engine::HingeJoint2D* hinge = joint.get()) hinge->SetEnabled(false);
    // The fighter is told last, when the limb is already marked cut, out of the ragdoll list and
    // unhinged.
    if (fighter) fighter->CutOff(this);
}

bool Body::HangsFrom(const engine::Rigidbody2D* body) const {
    // Up the hinges toward the chest; a chain longer than any body's is a loop in the template.
    const Body* link = this;
    // If C hinges to B and B to A, asking C about A's body finds B at the first step and A at the
    // second, so the answer is true. A missing or disabled hinge ends the walk with false, so a
    // limb beyond an earlier cut no longer counts as hanging from the chest side.
    for (int depth = 0; link && depth < 32; ++depth) {
        engine::HingeJoint2D* hinge = link->joint.get();
        engine::Rigidbody2D* parent = hinge && hinge->enabled() ? hinge->connectedBody() : nullptr;
        if (!parent) return false;
        if (parent == body) return true;
        link = parent->gameObject()->GetComponent<Body>();
    }
    return false;
}

void Body::DetachFromRagdoll(ragdoll::RagdollLimb* part, ragdoll::RagdollCreature* creature) {
    // The flags are cleared even without a creature; only the removal from its list needs one.
    if (!part) return;
    part->isMuscleActive = false;
    part->isActiveGroundDetection = false;
    part->isGrounded = false;
    if (!creature) return;
    auto& limbs = creature->ragdollLimbs;
    limbs.erase(std::remove_if(
                    limbs.begin(), limbs.end(),
                    [part](const engine::Ref<ragdoll::RagdollLimb>& l) { return l.get() == part; }),
                limbs.end());
}

// Switching off sets gravity to 1 rather than restoring an earlier value.
void Body::NoG(bool No) {
    if (engine::Rigidbody2D* body = rg.get()) body->SetGravityScale(No ? 0.05f : 1.0f);
}

engine::Vector2 Body::PushDirection(const engine::Vector3& from) const {
    const engine::Vector3 to = transform()->position();
    const engine::Vector3 delta(to.x - from.x, to.y - from.y, to.z - from.z);
    // Depth counts in the length but is dropped from the result, so a hit from another z pushes
    // more weakly: a delta of (3, 0, 4) has length 5 and gives (0.6, 0).
    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    // A hit from the limb's own position has no direction; the empty result avoids a division by
    // zero and makes callers skip the push.
    if (length <= 1e-6f) return {};
    return {delta.x / length, delta.y / length};
}

}  // namespace game
