/*
 * Cross-checks the catalogue's weapon, shield and cloth records against the templates they name.
 * CheckEquipmentTemplates walks the three lists and passes each record to one shared
 * EquipmentTemplateCheck, which finds the template asset, parses it and compares a component on
 * its root with the record. The result is only what gets added to the findings, each located by
 * list, index and ID. A template that cannot be loaded adds nothing here.
 */
#include <nlohmann/json.hpp>

#include "game/core/matter.h"
#include "tools/content_validator/content_set.h"
#include "tools/content_validator/json_text.h"

namespace tools {

namespace {

using game::ChooseKind;

constexpr std::string_view kDropType = "DropItem";
constexpr std::string_view kShieldType = "Shield";

// Besides filling messages, these names are the text a template's Kind must hold, so changing one
// changes what Drop accepts.
std::string KindName(ChooseKind kind) {
    switch (kind) {
        case ChooseKind::Weapon_Cold:
            return "Weapon_Cold";
        case ChooseKind::Weapon_Hot:
            return "Weapon_Hot";
        case ChooseKind::Cloth:
            return "Cloth";
        case ChooseKind::Shield:
            return "Shield";
        default:
            return std::to_string(static_cast<int>(kind));
    }
}

class EquipmentTemplateCheck {
public:
    EquipmentTemplateCheck(const ContentSet& content, Findings& findings)
        : content_(content), findings_(findings) {}

    // The pick-up takes its kind and ID from its template: they must be those of the record that
    // names the template, or the fighter would equip another item.
    void Drop(const std::string& where, const std::string& name, ChooseKind kind,
              const std::string& id) {
        const nlohmann::json* drop = RootComponent(name, kDropType);
        if (!drop) {
            if (loaded_)
                findings_.Error(where, "template '" + name + "' has no DropItem on its root");
            return;
        }
        // Enum fields load from their name or their number.
        const nlohmann::json kindValue = drop->value("Kind", nlohmann::json());
        // A missing Kind becomes a JSON null, shown as 'null' in the message and equal to no kind.
        // Calling value() needs an object, which a component returned by RootComponent is, since
        // its type text was read.
        const std::string kindText =
            kindValue.is_string() ? kindValue.get<std::string>() : kindValue.dump();
        // Integers are compared by value, everything else as exact, case-sensitive text. A Kind of
        // 1.0 is not an integer to the parser, so it fails whatever the record needs.
        const bool kindMatches = kindValue.is_number_integer()
                                     ? kindValue.get<int>() == static_cast<int>(kind)
                                     : kindText == KindName(kind);
        const std::string idText = TextField(*drop, "ID");
        if (!kindMatches)
            findings_.Error(where, "template '" + name + "': DropItem Kind '" + kindText +
                                       "', the record needs '" + KindName(kind) + "'");
        if (idText != id)
            findings_.Error(where, "template '" + name + "': DropItem ID '" + idText +
                                       "', the record's ID is '" + id + "'");
    }

    void HeldShield(const std::string& where, const std::string& name) {
        // RootComponent must stay the left operand: it sets loaded_, which the right one reads.
        if (!RootComponent(name, kShieldType) && loaded_)
            findings_.Error(where, "template '" + name + "' has no Shield on its root");
    }

private:
    // The first root component of `type` in the template `name`, or null. `loaded_` says whether
    // the template exists and parses (other rules report it when not).
    const nlohmann::json* RootComponent(const std::string& name, std::string_view type) {
        // One object serves all records, so a true left from the previous template would turn an
        // unloadable one into a missing component.
        loaded_ = false;
        const ContentSet::Asset* asset = content_.Find(name);
        if (!asset || asset->type != engine::AssetType::Template) return nullptr;
        // With exceptions off, broken text gives a discarded value, which is no object.
        root_ = nlohmann::json::parse(content_.Text(*asset), nullptr, false);
        if (!root_.is_object()) return nullptr;
        // Set before the search, so a parsed template without a components list still counts as
        // loaded and the caller reports it.
        loaded_ = true;
        auto components = root_.find("components");
        if (components == root_.end() || !components->is_array()) return nullptr;
        for (const auto& component : *components)
            if (TextField(component, "type") == type) return &component;
        return nullptr;
    }

    const ContentSet& content_;
    Findings& findings_;
    // Owns the document RootComponent's result points into; the next call replaces it and leaves
    // the earlier pointer dangling.
    nlohmann::json root_;
    bool loaded_ = false;
};

}  // namespace

void CheckEquipmentTemplates(const ContentSet& content, const game::Matter& matter,
                             Findings& findings) {
    EquipmentTemplateCheck check(content, findings);
    // For index 2 and ID X in allShield this gives "catalogue.json: allShield[2] (X)"; callers
    // append the field name.
    auto at = [](std::string_view list, size_t i, const std::string& id) {
        return "catalogue.json: " + std::string(list) + "[" + std::to_string(i) + "] (" + id + ")";
    };
    for (size_t i = 0; i < matter.allWeapon.size(); ++i) {
        const game::WeaponConfig& w = matter.allWeapon[i];
        check.Drop(
            at("allWeapon", i, w.ID) + ".drop_Url", w.drop_Url,
            w.kind == game::WeaponKind::Cold ? ChooseKind::Weapon_Cold : ChooseKind::Weapon_Hot,
            w.ID);
    }
    for (size_t i = 0; i < matter.allShield.size(); ++i) {
        const game::ShieldConfig& s = matter.allShield[i];
        check.Drop(at("allShield", i, s.ID) + ".drop_Url", s.drop_Url, ChooseKind::Shield, s.ID);
        // A shield record names two templates; for the held one only the component's presence is
        // checked, not its ID.
        check.HeldShield(at("allShield", i, s.ID) + ".Shield_Url", s.Shield_Url);
    }
    for (size_t i = 0; i < matter.allCloth.size(); ++i) {
        const game::ClothConfig& c = matter.allCloth[i];
        check.Drop(at("allCloth", i, c.ID) + ".drop_Url", c.drop_Url, ChooseKind::Cloth, c.ID);
    }
}

}  // namespace tools
