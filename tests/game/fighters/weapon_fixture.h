#pragma once

#include <string>
#include <vector>

#include "engine/core/template.h"
#include "game/fighters/weapon_f.h"
#include "tests/game/fighters/battle_fixture.h"

namespace game::test {

// A battle in which fighters hold the shipped weapon templates.
class WeaponFixture : public BattleFixture {
protected:
    // Equips `fighter` with weapon `id` as a pick-up does, turned to its facing.
    Weapon_F* Equip(People* fighter, const std::string& id) {
        EXPECT_NE(fighter, nullptr);
        if (!fighter) return nullptr;
        fighter->SetWeaponState(id, true);
        EXPECT_EQ(fighter->usingWeaponID, id);
        Weapon_F* weapon = fighter->usingWeapon.get();
        EXPECT_NE(weapon, nullptr) << id;
        return fighter->usingWeaponID == id ? weapon : nullptr;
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
