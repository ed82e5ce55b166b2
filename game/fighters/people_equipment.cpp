/*
 * Equips a fighter with weapons, shields and clothes, and decides which touched pick-ups it takes.
 * Weapons and shields follow one path: look up the record, build the template under its holder,
 * check the component, and only then clear the old item and store the new state, so a failed
 * attempt leaves the previous equipment in place. Clothes instead replace the sprites in existing
 * slots. OnPickUpContact calls these setters and detects success from the state they change, then
 * uses up the item through TakeDrop.
 */
#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/render/sprite.h"
#include "game/core/game_const.h"
#include "game/core/game_set.h"
#include "game/core/resource_manager.h"
#include "game/fighters/attack_kind.h"
#include "game/fighters/battle_effects.h"
#include "game/fighters/drop_item.h"
#include "game/fighters/people.h"
#include "game/fighters/shield.h"
#include "game/fighters/weapon_f.h"

namespace game {

namespace {

const Matter* Catalogue() {
    return GameSet::instance().matter.get();
}

// An empty name or a missing resource manager gives null, which MakeHeldItem reports as a missing
// template.
std::shared_ptr<engine::Template> LoadTemplate(const std::string& name) {
    ResourceManager* resources = ResourceManager::Instance();
    return resources && !name.empty() ? resources->LoadRes<engine::Template>(name) : nullptr;
}

bool IsWeaponDrop(ChooseKind kind) {
    return kind == ChooseKind::Weapon_Cold || kind == ChooseKind::Weapon_Hot;
}

}  // namespace

void People::ReportEquipError(const std::string& what) const {
    engine::Log::Error("fighter '" + gameObject()->name() + "': " + what);
}

engine::GameObject* People::MakeHeldItem(const std::string& templateName, engine::Transform* node,
                                         const std::string& what) {
    if (!node) {
        ReportEquipError("no holder for " + what);
        return nullptr;
    }
    auto tpl = LoadTemplate(templateName);
    if (!tpl) {
        ReportEquipError("no template '" + templateName + "' for " + what);
        return nullptr;
    }
    // The new item hangs beside the old one for now; the caller either clears the others with
    // ClearHolder or destroys this one.
    engine::Ref<engine::GameObject> made = scene()->Instantiate(*tpl, node);
    if (!made) {
        ReportEquipError("template '" + templateName + "' for " + what + " could not be made");
        return nullptr;
    }
    // The item is placed exactly on its holder, whatever position the template carried.
    made->transform()->SetLocalPosition(engine::Vector3());
    return made.get();
}

// With keep null the holder is emptied completely, which is how a shield is removed; a holder that
// is null is ignored.
void People::ClearHolder(engine::Transform* node, const engine::GameObject* keep) {
    if (!node) return;
    for (engine::Transform* child : node->children())
        if (child->gameObject() != keep) scene()->Destroy(child->gameObject());
}

void People::SetWeaponState(const std::string& ID, bool needChangeLookFor) {
    if (!canUseWeapon || isDie) return;
    const Matter* matter = Catalogue();
    const WeaponConfig* config = matter ? matter->GetWeapon(ID) : nullptr;
    if (!config) {
        ReportEquipError("no weapon record '" + ID + "' in the catalogue");
        return;
    }
    const std::string what = "weapon '" + ID + "'";
    engine::GameObject* made = MakeHeldItem(config->Weapon_Url, WeaponNode.get(), what);
    if (!made) return;
    Weapon_F* weapon = made->GetComponent<Weapon_F>();
    if (!weapon) {
        ReportEquipError("template '" + config->Weapon_Url + "' of " + what +
                         " has no weapon component on its root");
        // The rejected object has to be destroyed here, or it would stay under the holder beside
        // the weapon still in use.
        scene()->Destroy(made);
        return;
    }
    // From here on nothing can fail, so the old weapon goes and the ID, record and reference
    // change together. TurnBodyAndWeapon reads both weaponConfig and usingWeapon, so they must
    // describe the same weapon before any turn.
    ClearHolder(WeaponNode.get(), made);
    usingWeaponID = ID;
    weaponConfig = config;
    SetAnimatorFloat(GameConst::kAniAttackKind, AttackKindFloat(config->aniValue));
    usingWeapon.Reset(weapon);
    weapon->Init(this);
    // SetUpFighter passes false because it applies the facing itself afterwards; a picked-up
    // weapon needs the turn now to match the current side.
    if (needChangeLookFor) SetLookFor(lookFor);
}

void People::SetShieldState(const std::string& ID) {
    // Removal comes before the permission checks, so it also works on a dead fighter or one whose
    // allowance is spent. It leaves canUseShield alone, so removing a shield does not earn
    // another.
    if (ID == GameConst::kBlank) {
        ClearHolder(shieldNode.get());
        shieldConfig = nullptr;
        usingShield.Reset();
        usingShieldID = std::string(GameConst::kBlank);
        SetAnimatorFloat(GameConst::kAniShield, 0);
        return;
    }
    // A refused shield leaves the one held, if any, in the holder.
    if (!canUseShield || isDie) return;
    const Matter* matter = Catalogue();
    const ShieldConfig* config = matter ? matter->GetShield(ID) : nullptr;
    if (!config) {
        ReportEquipError("no shield record '" + ID + "' in the catalogue");
        return;
    }
    const std::string what = "shield '" + ID + "'";
    engine::GameObject* made = MakeHeldItem(config->Shield_Url, shieldNode.get(), what);
    if (!made) return;
    Shield* shield = made->GetComponent<Shield>();
    if (!shield) {
        ReportEquipError("template '" + config->Shield_Url + "' of " + what +
                         " has no shield component on its root");
        scene()->Destroy(made);
        return;
    }
    ClearHolder(shieldNode.get(), made);
    usingShieldID = ID;
    // One shield per life: once this one breaks the fighter gets no other.
    canUseShield = false;
    shieldConfig = config;
    SetAnimatorFloat(GameConst::kAniShield, 1);
    usingShield.Reset(shield);
    shield->Init(this, ID, from);
    // The turn comes after usingShield is set, because TurnAttachments reaches the shield through
    // that reference.
    SetLookFor(lookFor);
}

void People::SetClothState(const std::string& ID) {
    // Clothes are accepted once: canCloth is cleared as soon as the record is found, and nothing
    // in this method sets it again. A missing part or sprite is reported but does not give the
    // chance back.
    if (!canCloth) return;
    const Matter* matter = Catalogue();
    const ClothConfig* config = matter ? matter->GetCloth(ID) : nullptr;
    if (!config) {
        ReportEquipError("no cloth record '" + ID + "' in the catalogue");
        return;
    }
    canCloth = false;
    clothConfig = config;
    const bool left = lookFor == LookForword::Left;
    ResourceManager* resources = ResourceManager::Instance();
    for (ClothPartOnPeople& slot : allCloth) {
        engine::SpriteRenderer* sprite = slot.sprite.get();
        if (!sprite) continue;
        const ClothPart* part = nullptr;
        // The first part of the slot's kind wins, the same rule SetLookFor uses, so image and
        // offset come from one entry.
        for (const ClothPart& candidate : config->allPart) {
            if (candidate.kind != slot.kind) continue;
            part = &candidate;
            break;
        }
        if (!part) {
            ReportEquipError("cloth '" + ID + "' has no part for the slot '" +
                             sprite->gameObject()->name() + "' (kind " +
                             std::to_string(static_cast<int>(slot.kind)) + "): slot left as it is");
            continue;
        }
        if (auto image = resources ? resources->LoadRes<engine::Sprite>(part->sprite_Url) : nullptr)
            sprite->sprite = std::move(image);
        else
            ReportEquipError("no sprite '" + part->sprite_Url + "' for cloth '" + ID + "'");
        // The offset is applied even when the image failed to load, in which case the slot keeps
        // its former sprite at the new position.
        sprite->transform()->SetLocalPosition(left ? part->leftPos : part->rightPos);
    }
    // The bonus is added unscaled to the life left now: a fighter at 12 with a cloth worth 20 goes
    // to 32.
    Life += config->life;
    SetLookFor(lookFor);
}

// Weapon, shield and cloth are tested separately, but an item has one kind, so at most one of the
// branches applies. Every branch requires a living fighter, an item of its own side and one not
// yet used.
void People::OnPickUpContact(ragdoll::RagdollLimb* part, engine::Collider2D* col) {
    if (!col) return;
    // A limb that fell off still reports what it touches, but takes nothing for the fighter.
    if (part && RC) {
        const auto& limbs = RC->ragdollLimbs;
        if (std::none_of(
                limbs.begin(), limbs.end(),
                [part](const engine::Ref<ragdoll::RagdollLimb>& l) { return l.get() == part; }))
            return;
    }
    engine::GameObject* object = col->gameObject();
    if (!object->CompareTag(GameConst::kPickUpTag)) return;
    DropItem* item = object->GetComponent<DropItem>();
    // A tagged collider without the pick-up component is some other thing: nothing to take.
    if (!item) return;
    const Matter* matter = Catalogue();
    if (!matter) return;
    if (!isDie && canUseWeapon && IsWeaponDrop(item->Kind)) {
        const WeaponConfig* config = matter->GetWeapon(item->ID);
        if (!config) {
            // A weapon is taken only while the default one is held, so a fighter already armed
            // leaves further weapons lying. With a shield in hand, the new weapon must also allow
            // one.
            ReportEquipError("pick-up '" + object->name() + "' names no weapon record '" +
                             item->ID + "'");
        } else if ((!usingShield || config->canTakeShield) &&
                   usingWeaponID == GameConst::kDefaultWeaponID && item->From == from &&
                   item->canUse) {
            // SetWeaponState returns no result, so success is read from the reference: if it still
            // points to the same weapon, the attempt was refused and the item stays available.
            const Weapon_F* before = usingWeapon.get();
            SetWeaponState(item->ID, true);
            if (usingWeapon.get() != before) TakeDrop(item);
        }
    }

    // The held weapon must allow a shield; a fighter with no weapon record passes this test.
    if (!isDie && canUseShield && (!weaponConfig || weaponConfig->canTakeShield) &&
        item->Kind == ChooseKind::Shield && item->From == from && item->canUse) {
        SetShieldState(item->ID);
        if (!canUseShield) TakeDrop(item);
    }

    if (!isDie && canCloth && item->Kind == ChooseKind::Cloth && item->From == from &&
        item->canUse) {
        SetClothState(item->ID);
        if (!canCloth) TakeDrop(item);
    }
}

void People::TakeDrop(DropItem* item) {
    // Several limbs can touch the same item, so it is marked used before its removal is requested;
    // a later contact then fails the canUse test.
    item->canUse = false;
    scene()->Destroy(item->gameObject());
    if (const Matter* matter = Catalogue()) BattleEffects::PlaySound(matter->useWeaponAudio_Url);
}

}  // namespace game
