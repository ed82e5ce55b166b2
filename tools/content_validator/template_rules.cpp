/*
 * Test-loads content through the engine itself and turns what fails into findings. CheckLanguages
 * loads the localisation documents and looks up the required terms. CheckTemplates builds one
 * template after another in a scratch scene: TemplateSource supplies them, without unregistered
 * pending components, both to the loop and to the scene's own name lookups, while AssetLookups
 * answers the engine's asset requests and collects misses. Those resolvers are static engine
 * state, so AssetLookups has to be alive during a build, and its misses are drained after each
 * one.
 */
#include <set>
#include <utility>

#include "engine/anim/animation_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/render/sprite.h"
#include "engine/store/localisation_store.h"
#include "game/core/game_const.h"
#include "tools/content_validator/content_set.h"
#include "tools/content_validator/json_text.h"

namespace tools {

namespace {

using engine::AssetType;

// Leaves out the components of pending types that nobody registered, noting each type once per
// template.
void StripPending(nlohmann::json& node, const std::set<std::string, std::less<>>& pending,
                  std::set<std::string>& found) {
    if (!node.is_object()) return;
    if (auto c = node.find("components"); c != node.end() && c->is_array()) {
        // Starts as an array because a default json value is null: a node whose two components are
        // both pending ends up with [] rather than null.
        nlohmann::json kept = nlohmann::json::array();
        for (auto& component : *c) {
            const std::string type = TextField(component, "type");
            // A pending type that is registered stays in, so its components are loaded like the
            // others.
            if (pending.count(type) && !engine::ComponentRegistry::Find(type)) {
                found.insert(type);
                continue;
            }
            // Moving elements out of *c is fine because the whole array is replaced after the
            // loop; kept components stay in order.
            kept.push_back(std::move(component));
        }
        *c = std::move(kept);
    }
    for (const char* list : {"children", "roots"})
        if (auto children = node.find(list); children != node.end() && children->is_array())
            for (auto& child : *children) StripPending(child, pending, found);
}

// Single source of parsed templates for both the check loop and the scene's resolver, so a
// template reached by name from another one is stripped the same way. Holds references to the
// content and findings, which must outlive it.
class TemplateSource {
public:
    TemplateSource(const ContentSet& content, const std::vector<std::string>& pendingTypes,
                   Findings& findings)
        : content_(content),
          pending_(pendingTypes.begin(), pendingTypes.end()),
          findings_(findings) {}

    // Returns null and fills `error` when the name is unknown, belongs to another asset type or
    // does not parse. Otherwise the caller gets the parsed template itself, or a rebuilt one if
    // pending components were removed.
    std::shared_ptr<const engine::Template> Parse(const std::string& name, std::string& error) {
        const ContentSet::Asset* asset = content_.Find(name);
        if (!asset || asset->type != AssetType::Template) {
            error = "no template named '" + name + "'";
            return nullptr;
        }
        auto tpl = engine::Template::Parse(name, content_.Text(*asset), &error);
        if (!tpl) return nullptr;
        // Works on a copy, so `tpl` is still intact to return when nothing was stripped.
        nlohmann::json root = tpl->root();
        std::set<std::string> found;
        StripPending(root, pending_, found);
        if (found.empty()) return tpl;
        // The same template can be parsed several times, by the loop and through the resolver;
        // only the first time reports its pending types.
        if (reported_.insert(name).second)
            for (const std::string& type : found)
                findings_.Pending(asset->path, "component type '" + type +
                                                   "' (its module is not in the build yet)");
        return engine::Template::FromJson(name, std::move(root));
    }

private:
    const ContentSet& content_;
    std::set<std::string, std::less<>> pending_;
    Findings& findings_;
    std::set<std::string> reported_;
};

}  // namespace

// A failed step ends the checks for that language only; the loop still goes on to the next code.
void CheckLanguages(const ContentSet& content, Findings& findings) {
    for (std::string_view code : {"EN", "CN"}) {
        std::string lower;
        // Works for capital ASCII letters only, so the codes above must stay upper case: "EN"
        // becomes "en", which is appended to the prefix.
        for (char c : code) lower += static_cast<char>(c - 'A' + 'a');
        const std::string name = std::string(game::GameConst::kLanguagePrefix) + lower;
        const ContentSet::Asset* asset = content.Find(name);
        if (!asset || asset->type != AssetType::Data) {
            findings.Error(name, "no " + std::string(code) + " localisation document");
            continue;
        }
        // A fresh store per language keeps a term found in one document from hiding its absence in
        // the other.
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
        // Find takes no language, so the one under test has to be selected before the terms are
        // looked up.
        store.SetLanguage(code);
        for (std::string_view term : game::GameConst::kAllTerms)
            if (!store.Find(term))
                findings.Error(asset->path, "has no text for the term '" + std::string(term) + "'");
    }
}

// Points the engine's name lookups (sprites, clips, animator controllers and clips) at the content
// for the time of the check, noting every name that finds nothing.
class AssetLookups {
public:
    // The lambdas keep references to `content` and, for sprites and audio, to this object, so both
    // must stay in place while the resolvers are installed.
    explicit AssetLookups(const ContentSet& content) {
        engine::Sprite::SetResolver([this, &content](const std::string& name) {
            const ContentSet::Asset* asset = content.Find(name);
            if (!asset || asset->type != AssetType::Sprite) return Miss("sprite", name);
            std::string error;
            auto sprite = engine::Sprite::FromPngBytes(
                asset->bytes, name, game::GameConst::kSpritePixelsPerUnit, {0.5f, 0.5f}, &error);
            if (!sprite) misses_.push_back("sprite '" + name + "' does not decode: " + error);
            return sprite;
        });
        // The return type is spelled out because returning both nullptr and a shared_ptr would
        // defeat deduction.
        engine::AudioClip::SetResolver(
            [this, &content](const std::string& name) -> std::shared_ptr<const engine::AudioClip> {
                const ContentSet::Asset* asset = content.Find(name);
                if (!asset || asset->type != AssetType::Audio) {
                    misses_.push_back("no audio clip named '" + name + "'");
                    return nullptr;
                }
                std::string error;
                auto clip = engine::AudioClip::FromBytes(name, asset->bytes, &error);
                if (!clip) misses_.push_back("audio clip '" + name + "' does not load: " + error);
                return clip;
            });
        engine::AnimationLibrary::Clear();
        // Failure is signalled by the return value alone; misses_ is not touched here.
        engine::AnimationLibrary::SetResolver(
            [&content](const std::string& name, std::string& json) {
                const ContentSet::Asset* asset = content.Find(name);
                if (!asset || asset->type != AssetType::Data) return false;
                json = content.Text(*asset);
                return true;
            });
    }
    // The sprite and audio resolvers point into this object and must not stay installed after it
    // is gone.
    ~AssetLookups() {
        engine::Sprite::SetResolver(nullptr);
        engine::AudioClip::SetResolver(nullptr);
        engine::AnimationLibrary::Clear();
    }

    // The names that found nothing since the last call.
    std::vector<std::string> TakeMisses() { return std::exchange(misses_, {}); }

private:
    // Returns a typed null pointer, so the return statements of the sprite lambda agree on one
    // type.
    std::shared_ptr<engine::Sprite> Miss(const char* kind, const std::string& name) {
        misses_.push_back(std::string("no ") + kind + " named '" + name + "'");
        return nullptr;
    }

    std::vector<std::string> misses_;
};

void CheckTemplates(const ContentSet& content, const std::vector<std::string>& pendingTypes,
                    Findings& findings) {
    // Declaration order matters: the scene is destroyed first, while the template source its
    // resolver refers to and the asset lookups still exist.
    TemplateSource source(content, pendingTypes, findings);
    AssetLookups lookups(content);
    engine::Scene scene;
    scene.SetTemplateResolver([&source](const std::string& name) {
        // This text is dropped; the scene sees only the null pointer.
        std::string error;
        return source.Parse(name, error);
    });
    // Everything is built under an inactive holder, so no component wakes up: loading is checked,
    // behaviour is not run.
    engine::GameObject* holder = scene.CreateGameObject("validator");
    holder->SetActive(false);
    for (const auto& [name, asset] : content.assets) {
        if (asset.type != AssetType::Template) continue;
        std::string error;
        auto tpl = source.Parse(name, error);
        if (!tpl) {
            findings.Error(asset.path, error);
            continue;
        }
        if (tpl->isScene()) {
            // A scene's paths start at a root's name: relative to a wrapper around its roots.
            nlohmann::json wrapper = {{"name", name}, {"children", tpl->root()["roots"]}};
            // From here on `tpl` is the wrapper, so a scene with roots A and B is built as one
            // object with children A and B.
            tpl = engine::Template::FromJson(name, std::move(wrapper));
        }
        engine::LogCapture quiet;  // errors come back through `error` and the lookups
        engine::Ref<engine::GameObject> built =
            scene.Instantiate(*tpl, holder->transform(), &error);
        // Drained before the result is tested: a template that builds can still have misses, and
        // leftovers would be blamed on the next template.
        for (const std::string& miss : lookups.TakeMisses()) findings.Error(asset.path, miss);
        if (!built) {
            findings.Error(asset.path, error);
            continue;
        }
        // Removes the built object at once, so the holder does not fill up as the loop goes on.
        scene.DestroyImmediate(built.get());
    }
}

}  // namespace tools
