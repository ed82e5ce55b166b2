#pragma once

#include <string>
#include <vector>

#include "engine/core/template.h"
#include "game/fighters/attack_kind.h"
#include "game/fighters/weapon_f.h"
#include "tests/game/fighters/battle_fixture.h"

namespace game::test {

// A battle in which fighters hold the shipped weapon templates.
class WeaponFixture : public BattleFixture {
protected:
    // Puts the held template of weapon `id` in `fighter`'s hand as equipping does: the template
    // under the WeaponNode, the record, the attack-kind float and the facing's turn.
    Weapon_F* Equip(People* fighter, const std::string& id) {
        const WeaponConfig* config = Set().matter->GetWeapon(id);
        EXPECT_NE(config, nullptr) << id;
        engine::Transform* node = fighter ? fighter->WeaponNode.get() : nullptr;
        EXPECT_NE(node, nullptr);
        if (!config || !node) return nullptr;
        std::vector<engine::Transform*> old(node->children());
        for (engine::Transform* child : old) runtime->scene().DestroyImmediate(child->gameObject());
        auto tpl = ResourceManager::Instance()->LoadRes<engine::Template>(config->Weapon_Url);
        EXPECT_TRUE(tpl) << config->Weapon_Url;
        if (!tpl) return nullptr;
        engine::Ref<engine::GameObject> made = runtime->scene().Instantiate(*tpl, node);
        Weapon_F* weapon = made ? made->GetComponent<Weapon_F>() : nullptr;
        EXPECT_NE(weapon, nullptr) << config->Weapon_Url;
        if (!weapon) return nullptr;
        fighter->usingWeaponID = id;
        fighter->weaponConfig = config;
        fighter->usingWeapon.Reset(weapon);
        weapon->Init(fighter);
        if (engine::Animator* animator = fighter->ani.get())
            animator->SetFloat(GameConst::kAniAttackKind, AttackKindFloat(config->aniValue));
        fighter->SetLookFor(fighter->lookFor);
        return weapon;
    }

    // Starts the fighter's attack animation, whose events call Atk and Done.
    void PlayAttack(People* fighter) {
        if (engine::Animator* animator = fighter->ani.get())
            animator->SetTrigger(GameConst::kAniAttack);
    }

    // A stand-in projectile template registered under `name` in the package's cache.
    void StandInShell(const std::string& name) {
        std::string error;
        auto tpl = engine::Template::Parse(
            name, R"({"name": "StandInShell", "components": [{"type": "Shell", "Speed": 0}]})",
            &error);
        ASSERT_TRUE(tpl) << error;
        Set().assetPackage->Cache().Store(name, typeid(engine::Template),
                                          std::shared_ptr<void>(tpl));
    }
};

}  // namespace game::test
