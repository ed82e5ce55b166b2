/*
 * Checks the game's catalogue against the content around it and records each problem as a finding.
 * CheckCatalogue finds and parses the catalogue, and stops if either fails, because the later
 * rules need the parsed records. CatalogueCheck then goes through IDs, asset names, references
 * between records, the fixed ID lists, cloth parts and the tutorial's first items. After that the
 * level, equipment, creature, bomb and screen checks run on the same parsed data and add to the
 * same findings.
 */
#include <algorithm>
#include <set>

#include "game/core/game_const.h"
#include "game/core/matter.h"
#include "tools/content_validator/content_set.h"

namespace tools {

namespace {

using engine::AssetType;
using game::ChooseKind;
using game::Matter;
namespace GameConst = game::GameConst;

// The asset is looked up by its name without an extension, while findings show the file name.
constexpr std::string_view kCatalogueName = "catalogue";
constexpr std::string_view kCatalogueFile = "catalogue.json";

template <class List>
bool Contains(const List& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Holds references only, so the content, the parsed catalogue and the findings must outlive it;
// CheckCatalogue uses it as a temporary within one statement.
class CatalogueCheck {
public:
    CatalogueCheck(const ContentSet& content, const Matter& matter, Findings& findings)
        : content_(content), matter_(matter), findings_(findings) {}

    // The steps do not depend on each other's results. A problem found in one does not stop the
    // next, so one run reports as much as it can.
    void Run() {
        Records();
        Names();
        References();
        FixedLists();
        Clothes();
        TutorialItems();
    }

private:
    // Builds the place shown in a finding. For list "allMap", index 2 and ID "x" it gives
    // "catalogue.json: allMap[2] (x)". The index is there because an ID may be empty or repeated.
    static std::string At(std::string_view list, size_t i, const std::string& id) {
        return std::string(kCatalogueFile) + ": " + std::string(list) + "[" + std::to_string(i) +
               "] (" + id + ")";
    }

    // Rule 4: `name` must be an asset of `type`. Templates of a kind nobody has produced yet
    // (no templates/<kind>/ folder with a template) are pending instead.
    void Need(const std::string& where, const std::string& name, AssetType type,
              std::string_view templateKind = {}) {
        // An unset name gets its own message and returns early, so it is not also reported as an
        // asset that cannot be found.
        if (name.empty()) {
            findings_.Error(where, std::string("names no ") + engine::AssetTypeName(type));
            return;
        }
        const ContentSet::Asset* asset = content_.Find(name);
        if (asset && asset->type == type) return;
        // The name exists but belongs to another type. This is an error even when the template
        // kind has not been produced, so it is tested before the pending case.
        if (asset) {
            findings_.Error(where, "'" + name + "' is a " + engine::AssetTypeName(asset->type) +
                                       " (" + asset->path + "), not a " +
                                       engine::AssetTypeName(type));
            return;
        }
        // The kind matters only for a template that was not found: it decides between pending and
        // error. With no template in templates/maps/, a missing map is pending; once one is there,
        // the same missing name is an error. A template that is found passes whatever folder it
        // lies in.
        if (type == AssetType::Template && !content_.HasTemplateKind(templateKind)) {
            findings_.Pending(where, "template '" + name + "' (templates/" +
                                         std::string(templateKind) + "/ not produced yet)");
            return;
        }
        findings_.Error(where,
                        std::string("no ") + engine::AssetTypeName(type) + " named '" + name + "'");
    }

    template <class Record>
    void UniqueIDs(std::string_view list, const std::vector<Record>& records) {
        // Holds the IDs met so far in this list only, so the same ID may appear in two different
        // lists.
        std::set<std::string> seen;
        for (size_t i = 0; i < records.size(); ++i) {
            const std::string& id = records[i].ID;
            if (id.empty()) findings_.Error(At(list, i, id), "has no ID");
            // insert reports false when the ID was already there. For the IDs "a", "b", "a" the
            // finding goes to index 2, the record that lookups cannot reach. A second empty ID
            // gets both messages.
            if (!seen.insert(id).second)
                findings_.Error(At(list, i, id), "repeats an ID: lookups only find the first");
        }
    }

    void Records() {
        UniqueIDs("allWeapon", matter_.allWeapon);
        UniqueIDs("allPeople", matter_.allPeople);
        UniqueIDs("allAnimal", matter_.allAnimal);
        UniqueIDs("allShield", matter_.allShield);
        UniqueIDs("allBoom", matter_.allBoom);
        UniqueIDs("allCloth", matter_.allCloth);
        UniqueIDs("allMap", matter_.allMap);
        UniqueIDs("allLevelConfig", matter_.allLevelConfig);
    }

    void Names() {
        const std::string top = std::string(kCatalogueFile) + ": ";
        // The first pair is written out so that the list's element type can be deduced; the others
        // follow it. The pairs hold pointers to the catalogue's strings, hence the dereference in
        // the call.
        for (auto [field, name] : {std::pair{"CloseBtnAudio_Url", &matter_.CloseBtnAudio_Url},
                                   {"BtnAudio_Url", &matter_.BtnAudio_Url},
                                   {"ToastAudio_Url", &matter_.ToastAudio_Url},
                                   {"RPGBoomAudio_Url", &matter_.RPGBoomAudio_Url},
                                   {"FightAudio_Url", &matter_.FightAudio_Url},
                                   {"BGM_Url", &matter_.BGM_Url},
                                   {"hitOnAudio_Url", &matter_.hitOnAudio_Url},
                                   {"useWeaponAudio_Url", &matter_.useWeaponAudio_Url},
                                   {"dropItem_Url", &matter_.dropItem_Url},
                                   {"addCoin_Url", &matter_.addCoin_Url}})
            Need(top + field, *name, AssetType::Audio);
        for (auto [field, name] : {std::pair{"head_Url", &matter_.head_Url},
                                   {"body_Url", &matter_.body_Url},
                                   {"body2_Url", &matter_.body2_Url},
                                   {"hip_Url", &matter_.hip_Url},
                                   {"arm_Url", &matter_.arm_Url},
                                   {"leg_Url", &matter_.leg_Url}})
            Need(top + field, *name, AssetType::Sprite);
        // These four are looked for under the kind "ui". Their names only have to lead to a
        // template here; what the template carries is not checked by this class.
        for (auto [field, name] : {std::pair{"dropItemUI_Url", &matter_.dropItemUI_Url},
                                   {"mapItemUI_Url", &matter_.mapItemUI_Url},
                                   {"flyCoin_Url", &matter_.flyCoin_Url},
                                   {"toastUI_Url", &matter_.toastUI_Url}})
            Need(top + field, *name, AssetType::Template, "ui");
        for (auto [field, name] : {std::pair{"bloodEff_Url", &matter_.bloodEff_Url},
                                   {"smallBloodEff_Url", &matter_.smallBloodEff_Url},
                                   {"fireEff_Url", &matter_.fireEff_Url},
                                   {"boomGasEff_Url", &matter_.boomGasEff_Url},
                                   {"BoomEff_Url", &matter_.BoomEff_Url},
                                   {"HitOnShieldEff_Url", &matter_.HitOnShieldEff_Url},
                                   {"rockEff_Url", &matter_.rockEff_Url}})
            Need(top + field, *name, AssetType::Template, "effects");

        // From here on the names belong to list records. Each supplies the record's place, and the
        // field name added to it tells apart several bad names in one record.
        Each("allWeapon", matter_.allWeapon, [&](const std::string& at, const auto& w) {
            Need(at + ".headIma_Url", w.headIma_Url, AssetType::Sprite);
            Need(at + ".Weapon_Url", w.Weapon_Url, AssetType::Template, "weapons");
            Need(at + ".drop_Url", w.drop_Url, AssetType::Template, "drops");
            Need(at + ".AtkAudio_Url", w.AtkAudio_Url, AssetType::Audio);
        });
        Each("allPeople", matter_.allPeople, [&](const std::string& at, const auto& p) {
            Need(at + ".HeadIma_Url", p.HeadIma_Url, AssetType::Sprite);
            Need(at + ".playerPeople_Url", p.playerPeople_Url, AssetType::Template, "fighters");
            Need(at + ".enemyPeople_Url", p.enemyPeople_Url, AssetType::Template, "fighters");
        });
        Each("allAnimal", matter_.allAnimal, [&](const std::string& at, const auto& a) {
            Need(at + ".HeadIma_Url", a.HeadIma_Url, AssetType::Sprite);
            // Vehicles and creatures share the allAnimal list, and the fixed vehicle list tells
            // them apart. An ID in neither fixed list is treated as a creature here.
            bool vehicle = Contains(GameConst::kVehicleIDs, a.ID);
            Need(at + ".Animal_Url", a.Animal_Url, AssetType::Template,
                 vehicle ? "vehicles" : "creatures");
        });
        Each("allShield", matter_.allShield, [&](const std::string& at, const auto& s) {
            Need(at + ".HeadIma_Url", s.HeadIma_Url, AssetType::Sprite);
            Need(at + ".drop_Url", s.drop_Url, AssetType::Template, "drops");
            Need(at + ".Shield_Url", s.Shield_Url, AssetType::Template, "shields");
        });
        Each("allBoom", matter_.allBoom, [&](const std::string& at, const auto& b) {
            Need(at + ".headIma_Url", b.headIma_Url, AssetType::Sprite);
            Need(at + ".boom_Url", b.boom_Url, AssetType::Template, "bombs");
            Need(at + ".AtkAudio_Url", b.AtkAudio_Url, AssetType::Audio);
        });
        Each("allCloth", matter_.allCloth, [&](const std::string& at, const auto& c) {
            Need(at + ".headIma_Url", c.headIma_Url, AssetType::Sprite);
            Need(at + ".drop_Url", c.drop_Url, AssetType::Template, "drops");
            // Every part names a sprite of its own, so the finding carries the part's index as
            // well as the cloth's.
            for (size_t p = 0; p < c.allPart.size(); ++p)
                Need(at + ".allPart[" + std::to_string(p) + "].sprite_Url", c.allPart[p].sprite_Url,
                     AssetType::Sprite);
        });
        Each("allMap", matter_.allMap, [&](const std::string& at, const auto& m) {
            // Both fields must name a sprite; a record that sets only one of them gets a finding
            // for the other.
            Need(at + ".HeadIma", m.HeadIma, AssetType::Sprite);
            Need(at + ".HeadIma_Url", m.HeadIma_Url, AssetType::Sprite);
            Need(at + ".Map_Url", m.Map_Url, AssetType::Template, "maps");
        });
    }

    // Calls `check` with each record and the place that names it.
    template <class Record, class Check>
    static void Each(std::string_view list, const std::vector<Record>& records, Check check) {
        for (size_t i = 0; i < records.size(); ++i) check(At(list, i, records[i].ID), records[i]);
    }

    // Tells whether an ID can be placed under the given category. Weapons and animals need more
    // than a look-up, because one list serves two categories each.
    bool InCategory(ChooseKind kind, const std::string& id) const {
        switch (kind) {
            case ChooseKind::People:
                return matter_.GetPeople(id) != nullptr;
            case ChooseKind::Weapon_Cold:
            case ChooseKind::Weapon_Hot: {
                const game::WeaponConfig* w = matter_.GetWeapon(id);
                auto wanted = kind == ChooseKind::Weapon_Cold ? game::WeaponKind::Cold
                                                              : game::WeaponKind::Hot;
                // The weapon must exist and be of the matching kind: the ID of a Hot weapon listed
                // under Weapon_Cold gives false, although the weapon itself is in the catalogue.
                return w && w->kind == wanted;
            }
            case ChooseKind::Boom:
                return matter_.GetBoom(id) != nullptr;
            case ChooseKind::Machine:
                // Needs both the record and the entry in the fixed list, so an animal that is in
                // the catalogue but not in kVehicleIDs does not count as a machine.
                return matter_.GetAnimal(id) && Contains(GameConst::kVehicleIDs, id);
            case ChooseKind::Animal:
                return matter_.GetAnimal(id) && Contains(GameConst::kCreatureIDs, id);
            case ChooseKind::Cloth:
                return matter_.GetCloth(id) != nullptr;
            case ChooseKind::Shield:
                return matter_.GetShield(id) != nullptr;
        }
        // A kind value that matches none of the cases counts as not found, so References reports
        // the item.
        return false;
    }

    void References() {
        const std::string top = std::string(kCatalogueFile) + ": ";
        if (matter_.allMap.empty()) findings_.Error(top + "allMap", "is empty: no default map");
        if (matter_.allLevel.empty()) findings_.Error(top + "allLevel", "is empty");
        // Checks the play order against the level records; the loop after it checks the other
        // direction. Together they require the two lists to name the same levels.
        for (size_t i = 0; i < matter_.allLevel.size(); ++i)
            if (!matter_.GetLevel(matter_.allLevel[i]))
                findings_.Error(top + "allLevel[" + std::to_string(i) + "]",
                                "no level '" + matter_.allLevel[i] + "' in allLevelConfig");
        for (size_t i = 0; i < matter_.allLevelConfig.size(); ++i) {
            const game::LevelConfig& level = matter_.allLevelConfig[i];
            std::string at = At("allLevelConfig", i, level.ID);
            // A level record that the play order does not name is reported, but its map, enemies
            // and items are still checked below.
            if (!Contains(matter_.allLevel, level.ID))
                findings_.Error(at, "is not in allLevel, so it can never be played");
            if (!matter_.GetMap(level.MapID))
                findings_.Error(at + ".MapID", "no map '" + level.MapID + "'");
            for (size_t e = 0; e < level.allEnemy.size(); ++e) {
                const game::EnemyConfig& enemy = level.allEnemy[e];
                std::string where = at + ".allEnemy[" + std::to_string(e) + "]";
                // The fighter has no blank option, unlike the weapon, shield and cloth below: an
                // enemy may go without equipment but not without a fighter.
                if (!matter_.GetPeople(enemy.PeopleID))
                    findings_.Error(where + ".PeopleID", "no fighter '" + enemy.PeopleID + "'");
                // kBlank stands for no weapon and is accepted before the look-up. An empty ID is
                // not treated as blank unless it equals kBlank.
                if (enemy.WeaponID != GameConst::kBlank && !matter_.GetWeapon(enemy.WeaponID))
                    findings_.Error(where + ".WeaponID", "no weapon '" + enemy.WeaponID + "'");
                if (enemy.ShieldID != GameConst::kBlank && !matter_.GetShield(enemy.ShieldID))
                    findings_.Error(where + ".ShieldID", "no shield '" + enemy.ShieldID + "'");
                if (enemy.ClothID != GameConst::kBlank && !matter_.GetCloth(enemy.ClothID))
                    findings_.Error(where + ".ClothID", "no cloth '" + enemy.ClothID + "'");
            }
            for (size_t o = 0; o < level.allObj.size(); ++o) {
                const game::ObjConfig& item = level.allObj[o];
                // The category is checked along with the ID, so an existing item filed under the
                // wrong kind is reported as well.
                if (!InCategory(item.kind, item.id))
                    findings_.Error(at + ".allObj[" + std::to_string(o) + "]",
                                    "no item '" + item.id + "' in its category " +
                                        std::to_string(static_cast<int>(item.kind)));
            }
        }
    }

    void FixedLists() {
        const std::string where = "fixed ID lists";
        // The default weapon is looked up once, and its settings are examined only when it exists,
        // so a missing one gives a single finding.
        const game::WeaponConfig* hand = matter_.GetWeapon(GameConst::kDefaultWeaponID);
        if (!hand) {
            findings_.Error(where,
                            "no default weapon '" + std::string(GameConst::kDefaultWeaponID) + "'");
        } else if (hand->aniValue != game::AtkAniKind::Hand || !hand->canTakeShield) {
            findings_.Error(where,
                            "the default weapon must use attack kind Hand and allow a shield");
        }
        // The ID lists below are constants in the game's code, so removing or renaming one of
        // these records in the catalogue has to go together with a change to the matching list.
        for (std::string_view id : GameConst::kBombIDs)
            if (!matter_.GetBoom(id)) findings_.Error(where, "no bomb '" + std::string(id) + "'");
        for (std::string_view id : GameConst::kCreatureIDs)
            if (!matter_.GetAnimal(id))
                findings_.Error(where, "no creature '" + std::string(id) + "'");
        for (std::string_view id : GameConst::kVehicleIDs)
            if (!matter_.GetAnimal(id))
                findings_.Error(where, "no vehicle '" + std::string(id) + "'");
        for (std::string_view id : GameConst::kLargeIconPeopleIDs)
            if (!matter_.GetPeople(id))
                findings_.Error(where, "no fighter '" + std::string(id) + "'");
    }

    void Clothes() {
        for (size_t i = 0; i < matter_.allCloth.size(); ++i) {
            const auto& cloth = matter_.allCloth[i];
            // Goes through the slot values from 0 up to and including lowLeg. This relies on the
            // values being contiguous and on lowLeg being the highest; a slot numbered after it
            // would not be checked here.
            for (int kind = 0; kind <= static_cast<int>(game::ClothKind::lowLeg); ++kind) {
                bool found = false;
                // Compares numbers, since the loop counts slots as int. Several parts for the same
                // slot are accepted; only a slot with none is reported, so a cloth without parts
                // gets one finding per slot.
                for (const auto& part : cloth.allPart) found |= static_cast<int>(part.kind) == kind;
                if (!found)
                    findings_.Error(At("allCloth", i, cloth.ID),
                                    "has no part for cloth slot kind " + std::to_string(kind));
            }
        }
    }

    // The tutorial picks the first entry of these lists; a locked one would stop it.
    void TutorialItems() {
        const std::string where = "tutorial items";
        // Testing for an empty list first keeps front() valid; an empty list gives no finding
        // here.
        if (!matter_.allPeople.empty() && matter_.allPeople.front().needAdUnlock)
            findings_.Error(where, "the first fighter needs an ad unlock");
        // The weapon tabs leave the default weapon out: every fighter already holds it.
        for (auto kind : {game::WeaponKind::Hot, game::WeaponKind::Cold}) {
            // Catalogue order decides which weapon counts as first. If the Hot weapons are A,
            // locked, and then B, unlocked, A is reported even though B could be used, so
            // reordering records can break or mend this rule.
            auto first = std::find_if(
                matter_.allWeapon.begin(), matter_.allWeapon.end(), [kind](const auto& w) {
                    return w.kind == kind && w.ID != GameConst::kDefaultWeaponID;
                });
            // The end check has to come before first is dereferenced. A kind whose only weapon is
            // the default one also ends up here.
            if (first == matter_.allWeapon.end())
                findings_.Error(where, "no weapon of a picker tab");
            else if (first->needAdUnlock)
                findings_.Error(where,
                                "the first weapon of a tab (" + first->ID + ") needs an ad unlock");
        }
    }

    const ContentSet& content_;
    const Matter& matter_;
    Findings& findings_;
};

}  // namespace

void CheckCatalogue(const ContentSet& content, Findings& findings) {
    const ContentSet::Asset* asset = content.Find(kCatalogueName);
    // An asset of that name with another type, such as a sprite, counts as a missing catalogue.
    if (!asset || asset->type != AssetType::Data) {
        findings.Error(std::string(kCatalogueFile), "the catalogue is missing");
        return;
    }
    std::string error;
    // Parse gives the reason in error when it returns nothing, and that text becomes the finding.
    auto matter = Matter::Parse(kCatalogueFile, content.Text(*asset), &error);
    if (!matter) {
        findings.Error(std::string(kCatalogueFile), error);
        return;
    }
    CatalogueCheck(content, *matter, findings).Run();
    // These run even when the checks above have added errors, so they may meet names that lead to
    // no asset. CheckBombTemplates, for one, passes over a template it cannot find and leaves that
    // report to Need.
    CheckLevels(content, *matter, findings);
    CheckEquipmentTemplates(content, *matter, findings);
    CheckCreatureTemplates(content, *matter, findings);
    CheckBombTemplates(content, *matter, findings);
    CheckScreens(content, *matter, findings);
}

}  // namespace tools
