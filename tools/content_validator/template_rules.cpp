#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/store/localisation_store.h"
#include "game/core/game_const.h"
#include "tools/content_validator/content_set.h"

namespace tools {

namespace {

using engine::AssetType;

std::shared_ptr<const engine::Template> ParseTemplate(const ContentSet& content,
                                                      const std::string& name, std::string& error) {
    const ContentSet::Asset* asset = content.Find(name);
    if (!asset || asset->type != AssetType::Template) {
        error = "no template named '" + name + "'";
        return nullptr;
    }
    return engine::Template::Parse(name, content.Text(*asset), &error);
}

}  // namespace

void CheckLanguages(const ContentSet& content, Findings& findings) {
    for (std::string_view code : {"EN", "CN"}) {
        std::string lower;
        for (char c : code) lower += static_cast<char>(c - 'A' + 'a');
        const std::string name = std::string(game::GameConst::kLanguagePrefix) + lower;
        const ContentSet::Asset* asset = content.Find(name);
        if (!asset || asset->type != AssetType::Data) {
            findings.Error(name, "no " + std::string(code) + " localisation document");
            continue;
        }
        engine::LocalisationStore store;
        std::string error;
        if (!store.LoadDocument(asset->path, std::span<const uint8_t>(asset->bytes), &error)) {
            findings.Error(asset->path, error);
            continue;
        }
        if (!store.HasLanguage(code)) {
            findings.Error(asset->path, "is not the " + std::string(code) + " language");
            continue;
        }
        store.SetLanguage(code);
        for (std::string_view term : game::GameConst::kAllTerms)
            if (!store.Find(term))
                findings.Error(asset->path, "has no text for the term '" + std::string(term) + "'");
    }
}

void CheckTemplates(const ContentSet& content, Findings& findings) {
    engine::Scene scene;
    scene.SetTemplateResolver([&content](const std::string& name) {
        std::string error;
        return ParseTemplate(content, name, error);
    });
    // Everything is built under an inactive holder, so no component wakes up: loading is checked,
    // behaviour is not run.
    engine::GameObject* holder = scene.CreateGameObject("validator");
    holder->SetActive(false);
    for (const auto& [name, asset] : content.assets) {
        if (asset.type != AssetType::Template) continue;
        std::string error;
        auto tpl = ParseTemplate(content, name, error);
        if (!tpl) {
            findings.Error(asset.path, error);
            continue;
        }
        if (tpl->isScene()) {
            // A scene's paths start at a root's name: relative to a wrapper around its roots.
            nlohmann::json wrapper = {{"name", name}, {"children", tpl->root()["roots"]}};
            tpl = engine::Template::FromJson(name, std::move(wrapper));
        }
        engine::LogCapture quiet;  // the error comes back through `error`
        engine::Ref<engine::GameObject> built =
            scene.Instantiate(*tpl, holder->transform(), &error);
        if (!built) {
            findings.Error(asset.path, error);
            continue;
        }
        scene.DestroyImmediate(built.get());
    }
}

}  // namespace tools
