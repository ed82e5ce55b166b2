#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_type.h"
#include "tools/content_validator/content_validator.h"

namespace game {
struct Matter;
}

namespace tools {

// The content folder as the packer sees it: every asset by name, with its type and bytes.
struct ContentSet {
    struct Asset {
        engine::AssetType type;
        std::string path;  // inside the folder, '/'-separated
        std::vector<uint8_t> bytes;
    };
    std::map<std::string, Asset, std::less<>> assets;

    const Asset* Find(std::string_view name) const {
        auto it = assets.find(name);
        return it == assets.end() ? nullptr : &it->second;
    }
    // Whether templates/<kind>/ holds at least one template.
    bool HasTemplateKind(std::string_view kind) const;
    std::string Text(const Asset& asset) const {
        return std::string(asset.bytes.begin(), asset.bytes.end());
    }
};

// Collects findings with the place they refer to.
class Findings {
public:
    explicit Findings(ContentReport& report) : report_(report) {}
    void Error(std::string where, std::string message) {
        report_.issues.push_back(
            {ContentIssue::Severity::Error, std::move(where), std::move(message)});
    }
    void Pending(std::string where, std::string message) {
        report_.issues.push_back(
            {ContentIssue::Severity::Pending, std::move(where), std::move(message)});
    }

private:
    ContentReport& report_;
};

// Rules 3 to 8 (the catalogue's records, names and references), then rules 11, 12 and 14 to 17
// on the parsed catalogue.
void CheckCatalogue(const ContentSet& content, Findings& findings);
// Rule 11 (levels: lock tips, enemy shields, preset pick-ups).
void CheckLevels(const ContentSet& content, const game::Matter& matter, Findings& findings);
// Rule 12 (drop and held shield templates).
void CheckEquipmentTemplates(const ContentSet& content, const game::Matter& matter,
                             Findings& findings);
// Rule 16 (creature and vehicle templates).
void CheckCreatureTemplates(const ContentSet& content, const game::Matter& matter,
                            Findings& findings);
// Rule 17 (bomb and jetpack templates).
void CheckBombTemplates(const ContentSet& content, const game::Matter& matter, Findings& findings);
// Rule 9.
void CheckLanguages(const ContentSet& content, Findings& findings);
// Rule 10.
void CheckTemplates(const ContentSet& content, const std::vector<std::string>& pendingTypes,
                    Findings& findings);
// Rule 13.
void CheckShellReferences(const ContentSet& content, Findings& findings);
// Rules 14 and 15 (the picker entry and map button templates, the main scene's screens).
void CheckScreens(const ContentSet& content, const game::Matter& matter, Findings& findings);

}  // namespace tools
