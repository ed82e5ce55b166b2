#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tools {

// One finding of the content validator. Errors fail the build; pending notes name assets that
// the catalogue references in a kind of content nobody has produced yet (see the rule set).
struct ContentIssue {
    enum class Severity { Error, Pending };
    Severity severity = Severity::Error;
    std::string where;    // "catalogue.json: allWeapon[3] (Knife).drop_Url", "lang/lang_cn.json"
    std::string message;  // what is wrong
};

struct ContentReport {
    std::vector<ContentIssue> issues;

    bool ok() const { return ErrorCount() == 0; }
    size_t ErrorCount() const;
    size_t PendingCount() const;
    // Whether some issue's where or message contains `text`.
    bool Mentions(const std::string& text) const;
    std::string Text() const;
};

// Checks the game's content folder (what the asset packer packs) against the rules the game code
// relies on. The rule set:
//  1. Files: every file has a usable asset name, and every name is unique across all types.
//  2. Catalogue: catalogue.json parses as the game reads it (no unknown fields, right types).
//  3. Records: IDs are non-empty and unique within their list.
//  4. Asset names: every "_Url" field (and MapConfig.HeadIma) names an asset of the type its
//     readers load (sprite, audio clip or template). Sprites and sounds are always required.
//     A template name is required when its kind folder (templates/<kind>/) holds at least one
//     template; before that the name is reported as pending, not as an error.
//  5. ID references: every level's map, enemies (fighter, and weapon, shield and cloth unless
//     blank), preset items (in the list of their category) exist; allMap and allLevel are not
//     empty, allLevel names only levels of allLevelConfig, and every level is in allLevel.
//  6. Fixed ID lists: the default weapon (attack kind Hand, shield allowed), the five bombs, seven
//     creatures, seven vehicles and three large-icon fighters exist in their lists.
//  7. Clothes have a part for every cloth slot kind.
//  8. The tutorial's first fighter, first hot weapon and first cold weapon (the first entries the
//     picker shows: its weapon tabs leave the default weapon out) need no ad unlock.
//  9. Localisation: an EN and a CN document load, and each defines every term key of the game.
// 10. Templates load: every template and scene parses and builds in a headless scene with the
//     component types registered (through `registerComponents`) — unknown types, fields and
//     broken references are errors — without running any component. A type named in
//     `pendingTypes` that nobody has registered is reported as pending and left out of the build.
// 11. Levels: a lock tip that names a level names the one where its category opens (the first
//     later level in play order that does not lock it); an enemy's shield goes with a weapon
//     (its own or the default one) that has canTakeShield, on a fighter that equips shields; every
//     preset weapon, shield or cloth can be taken by some enemy of the level as the level equips
//     them (a weapon by one that holds the default weapon, a shield by one without a shield whose
//     weapon allows it, a cloth by one that may wear clothes and wears none).
// 12. Equipment templates: a drop template carries on its root a DropItem whose Kind and ID are
//     those of the record that names it; a held shield template carries a Shield on its root.
// 13. Projectiles: the `shell` of every gun and the `RPGBoomEff` of every rocket name a template.
// 14. Picker entries, map buttons and toasts: the templates named by dropItemUI_Url,
//     mapItemUI_Url and toastUI_Url carry a DropItemUI, a MapItemUI and a ToastUI on their root
//     with every registered field bound.
// 15. Main scene: its GameManager binds mainPageUI, gameUI, gameOverUI, settingUI,
//     ADUnlockItemUI and teachUI to objects carrying a MainPageUI, a GameUI, a GameOverUI, a
//     SettingUI, an ADUnlockItemUI and a TeachUI, and each of those binds every registered field
//     (the in-game screen's category rows each their toggle, lock marker and tips label).
// 16. Creatures and vehicles: every creature record's template has a creature component (Animal
//     or a kind of it) on its root, exactly one collider there, the root tagged with the creature
//     tag and on the limb layer (no creature-tagged collider below it), a rigid body with its
//     rotation frozen; `center` a rigid body, `allNode` an object; a creature its animator `ani`
//     and relay `aniS`, a dragon its breath `Eff`, a rideable one (CanRide) its seat `sitJoint`; a
//     shooting vehicle its hull, wheels, fire nodes (each showing a sprite of the loaded
//     projectile), a `shell` naming a projectile template and a `fireAudio` naming a sound, a tank
//     its `fireEff`, a catapult or tank an `aniS` whose clip player has a default clip with a Call
//     event; the motorbike its body, wheels, engine sound, effect, sweep points and CanRide.
// 17. Bombs: every bomb record's template carries on its root a Boom or a kind of it (the
//     strap-on bomb's a Boom_OnBody), a collider with the bomb tag on the bomb layer, and the
//     references its kind reads (Boom_OnBody: sp, allLightNode; FlyBag: allNode, Joint, eff, au).
class ContentValidator {
public:
    using Registration = std::function<void()>;

    explicit ContentValidator(Registration registerComponents = nullptr,
                              std::vector<std::string> pendingTypes = {})
        : registerComponents_(std::move(registerComponents)),
          pendingTypes_(std::move(pendingTypes)) {}

    ContentReport ValidateFolder(const std::filesystem::path& assets) const;

private:
    Registration registerComponents_;
    std::vector<std::string> pendingTypes_;
};

}  // namespace tools
