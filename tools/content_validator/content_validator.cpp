/*
 * Turns a content folder into one report. ValidateFolder collects the files, indexes them by asset
 * name into a ContentSet and hands that set to the rule checks one after another; they add to the
 * same ContentReport through Findings, so issues stand in the order the checks ran. A problem in a
 * single file becomes an issue and the run goes on, while a folder that cannot be collected ends
 * it at once.
 */
#include "tools/content_validator/content_validator.h"

#include "engine/assets/asset_index.h"
#include "engine/core/log.h"
#include "tools/asset_packer/asset_packer.h"
#include "tools/content_validator/content_set.h"

namespace tools {

size_t ContentReport::ErrorCount() const {
    size_t n = 0;
    for (const auto& issue : issues) n += issue.severity == ContentIssue::Severity::Error;
    return n;
}

size_t ContentReport::PendingCount() const {
    // Severity has two values, so what is not an error is pending; a third value would be counted
    // here too.
    return issues.size() - ErrorCount();
}

bool ContentReport::Mentions(const std::string& text) const {
    for (const auto& issue : issues)
        if (issue.where.find(text) != std::string::npos ||
            issue.message.find(text) != std::string::npos)
            return true;
    return false;
}

std::string ContentReport::Text() const {
    std::string out;
    for (const auto& issue : issues) {
        out += issue.severity == ContentIssue::Severity::Error ? "error: " : "pending: ";
        out += issue.where + ": " + issue.message + "\n";
    }
    return out;
}

bool ContentSet::HasTemplateKind(std::string_view kind) const {
    const std::string folder = "templates/" + std::string(kind) + "/";
    // rfind from position 0 tests the prefix alone, and the slash that ends `folder` keeps kind
    // `gun` from matching templates/gunner/.
    for (const auto& [name, asset] : assets)
        if (asset.type == engine::AssetType::Template && asset.path.rfind(folder, 0) == 0)
            return true;
    return false;
}

ContentReport ContentValidator::ValidateFolder(const std::filesystem::path& assets) const {
    ContentReport report;
    Findings findings(report);
    std::string error;
    auto files = AssetPacker::Collect(assets, error);
    if (!files) {
        findings.Error(assets.string(), error);
        return report;
    }
    // Rule 1: the same index the package builds.
    ContentSet content;
    engine::AssetIndex index;
    for (PackFile& file : *files) {
        if (!index.Add(file.path, error)) {
            findings.Error(file.path, error);
            continue;
        }
        const engine::AssetEntry* entry = index.Find(engine::AssetNameForPath(file.path));
        content.assets.emplace(entry->name,
                               ContentSet::Asset{entry->type, file.path, std::move(file.data)});
    }
    // Has to come before the checks: they ask the component registry about the types that
    // templates name.
    if (registerComponents_) registerComponents_();
    CheckCatalogue(content, findings);
    CheckLanguages(content, findings);
    CheckTemplates(content, pendingTypes_, findings);
    CheckShellReferences(content, findings);
    return report;
}

}  // namespace tools
