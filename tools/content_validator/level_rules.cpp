/*
 * Checks that what each level configuration promises agrees with the rest of the game data.
 * LevelCheck::Run visits the configurations in catalogue order and applies three independent
 * rules: lock tips against the play order, enemy shields against the fighter and its weapon, and
 * preset pick-ups against the enemies that could take them. Records are looked up by ID in Matter,
 * and enemy templates are read through the content set. Nothing is changed but the findings.
 */
#include <optional>
#include <regex>

#include <nlohmann/json.hpp>

#include "game/core/game_const.h"
#include "game/core/matter.h"
#include "tools/content_validator/content_set.h"
#include "tools/content_validator/json_text.h"

namespace tools {

namespace {

using game::ChooseKind;
namespace GameConst = game::GameConst;

// The toilet fighter's set-up subscribes no pick-up handler and never equips a shield.
constexpr std::string_view kNoPickUpFighterType = "People_Toilet";

class LevelCheck {
public:
    LevelCheck(const ContentSet& content, const game::Matter& matter, Findings& findings)
        : content_(content), matter_(matter), findings_(findings) {}

    void Run() {
        // This index only locates the finding in the catalogue. The play order is a separate list
        // of IDs, matter_.allLevel, which OpensAt uses.
        for (size_t i = 0; i < matter_.allLevelConfig.size(); ++i) {
            const game::LevelConfig& level = matter_.allLevelConfig[i];
            const std::string at =
                "catalogue.json: allLevelConfig[" + std::to_string(i) + "] (" + level.ID + ")";
            LockTips(level, at);
            EnemyShields(level, at);
            PresetPickUps(level, at);
        }
    }

private:
    // The 1-based play position of the first level after `level` that leaves `kind` open.
    std::optional<size_t> OpensAt(const std::string& levelID, ChooseKind kind) const {
        // A level missing from the play order leaves position at the list's size, so the second
        // loop does not run and the result is empty. Otherwise, for a level at index 1 with the
        // kind locked at index 2 and free at index 3, the result is 4.
        size_t position = 0;
        while (position < matter_.allLevel.size() && matter_.allLevel[position] != levelID)
            ++position;
        for (size_t next = position + 1; next < matter_.allLevel.size(); ++next) {
            const game::LevelConfig* later = matter_.GetLevel(matter_.allLevel[next]);
            // An ID without a configuration cannot open anything, but it still takes up a place in
            // the numbering.
            if (!later) continue;
            bool locked = false;
            for (const auto& lock : later->allLockKind) locked |= lock.kind == kind;
            if (!locked) return next + 1;
        }
        return std::nullopt;
    }

    // A tip that names a level must name the one where its category really opens.
    void LockTips(const game::LevelConfig& level, const std::string& at) {
        // Static, so the pattern is compiled once. It ignores case, needs whitespace before the
        // digits and captures them: "Opens at Level 5" gives "5".
        static const std::regex kLevelNumber("level\\s+(\\d+)", std::regex::icase);
        for (size_t k = 0; k < level.allLockKind.size(); ++k) {
            const game::lockKindConfig& lock = level.allLockKind[k];
            std::smatch match;
            // A tip that names no level is accepted as it is. When a tip names several, only the
            // first is checked.
            if (!std::regex_search(lock.Tips, match, kLevelNumber)) continue;
            const std::string where = at + ".allLockKind[" + std::to_string(k) + "].Tips";
            const std::optional<size_t> opens = OpensAt(level.ID, lock.kind);
            // Kept as text and compared as text, so a tip must write the number without leading
            // zeros: "03" differs from "3".
            const std::string named = match[1].str();
            if (!opens) {
                findings_.Error(where, "'" + lock.Tips + "' names level " + named +
                                           ", but no later level opens category " +
                                           std::to_string(static_cast<int>(lock.kind)));
            } else if (named != std::to_string(*opens)) {
                findings_.Error(where, "'" + lock.Tips + "' names level " + named +
                                           ", but category " +
                                           std::to_string(static_cast<int>(lock.kind)) +
                                           " opens in level " + std::to_string(*opens));
            }
        }
    }

    // The weapon an enemy holds once equipped: its own, or the default one.
    const game::WeaponConfig* EnemyWeapon(const game::EnemyConfig& enemy) const {
        // Null when the resulting ID has no weapon record; both callers then let the weapon raise
        // no objection.
        return matter_.GetWeapon(enemy.WeaponID == GameConst::kBlank ? GameConst::kDefaultWeaponID
                                                                     : enemy.WeaponID);
    }

    void EnemyShields(const game::LevelConfig& level, const std::string& at) {
        for (size_t e = 0; e < level.allEnemy.size(); ++e) {
            const game::EnemyConfig& enemy = level.allEnemy[e];
            if (enemy.ShieldID == GameConst::kBlank) continue;
            const std::string where = at + ".allEnemy[" + std::to_string(e) + "].ShieldID";
            // The weapon and the fighter are tested separately, so one shield can produce two
            // findings.
            const game::WeaponConfig* weapon = EnemyWeapon(enemy);
            if (weapon && !weapon->canTakeShield)
                findings_.Error(where, "shield '" + enemy.ShieldID +
                                           "' on a fighter whose weapon '" + weapon->ID +
                                           "' has canTakeShield false");
            if (!TakesPickUps(enemy.PeopleID))
                findings_.Error(where, "fighter '" + enemy.PeopleID + "' never equips a shield");
        }
    }

    // Whether fighters of `peopleID` take pick-ups at all (read from the enemy template's root).
    bool TakesPickUps(const std::string& peopleID) const {
        const game::PeopleConfig* people = matter_.GetPeople(peopleID);
        // An ID without a people record counts as taking nothing, so a shield on such an enemy is
        // reported and no preset item can rely on it.
        if (!people) return false;
        const ContentSet::Asset* asset = content_.Find(people->enemyPeople_Url);
        // A template that is absent or unreadable counts as able to take items, which keeps one
        // broken template from causing further findings in the levels that use it.
        if (!asset || asset->type != engine::AssetType::Template) return true;  // rule 4 reports it
        nlohmann::json root = nlohmann::json::parse(content_.Text(*asset), nullptr, false);
        if (!root.is_object() || !root.contains("components") || !root["components"].is_array())
            return true;
        // One matching component on the root is enough to rule the fighter out; children are not
        // searched.
        for (const auto& component : root["components"])
            if (TextField(component, "type") == kNoPickUpFighterType) return false;
        return true;
    }

    // Whether `enemy`, as the level equips it, would take the preset item `item`. A weapon goes
    // only to a fighter that still holds the default weapon (and, with a shield, only a weapon that
    // allows one); a shield to a fighter without one whose weapon allows it; a cloth to a fighter
    // that may wear clothes and wears none.
    bool CanTake(const game::EnemyConfig& enemy, const game::ObjConfig& item) const {
        const game::PeopleConfig* people = matter_.GetPeople(enemy.PeopleID);
        if (!people || !TakesPickUps(enemy.PeopleID)) return false;
        switch (item.kind) {
            case ChooseKind::Weapon_Cold:
            case ChooseKind::Weapon_Hot: {
                const game::WeaponConfig* weapon = matter_.GetWeapon(item.id);
                // A blank weapon ID and the default weapon's ID mean the same here, as in
                // EnemyWeapon. An enemy given any other weapon takes no preset weapon.
                const bool holdsDefault = enemy.WeaponID == GameConst::kBlank ||
                                          enemy.WeaponID == GameConst::kDefaultWeaponID;
                // An item whose ID has no weapon record can be taken by nobody, so PresetPickUps
                // reports it.
                return weapon && holdsDefault &&
                       (enemy.ShieldID == GameConst::kBlank || weapon->canTakeShield);
            }
            case ChooseKind::Shield: {
                const game::WeaponConfig* weapon = EnemyWeapon(enemy);
                // Here the weapon already held decides, not the item. An unknown weapon does not
                // block the shield, so a wrong weapon ID causes no finding about the item.
                return enemy.ShieldID == GameConst::kBlank && (!weapon || weapon->canTakeShield);
            }
            case ChooseKind::Cloth:
                return people->canCloth && enemy.ClothID == GameConst::kBlank;
            default:
                // PresetPickUps filters these kinds out before asking.
                return true;  // not a pick-up
        }
    }

    void PresetPickUps(const game::LevelConfig& level, const std::string& at) {
        for (size_t o = 0; o < level.allObj.size(); ++o) {
            const game::ObjConfig& item = level.allObj[o];
            if (item.kind != ChooseKind::Weapon_Cold && item.kind != ChooseKind::Weapon_Hot &&
                item.kind != ChooseKind::Shield && item.kind != ChooseKind::Cloth)
                continue;
            // Stays false when the level has no enemies, so each preset pick-up in it is reported.
            bool taken = false;
            // Items are judged one by one against the equipment the enemies start with, so a
            // single enemy may account for several items.
            for (const game::EnemyConfig& enemy : level.allEnemy) taken |= CanTake(enemy, item);
            if (!taken)
                findings_.Error(at + ".allObj[" + std::to_string(o) + "]",
                                "no enemy of the level can take the pick-up '" + item.id +
                                    "' (preset items go to the Enemy side)");
        }
    }

    // All three are borrowed and must outlive the check; CheckLevels uses it only as a temporary
    // within one statement.
    const ContentSet& content_;
    const game::Matter& matter_;
    Findings& findings_;
};

}  // namespace

void CheckLevels(const ContentSet& content, const game::Matter& matter, Findings& findings) {
    LevelCheck(content, matter, findings).Run();
}

}  // namespace tools
