/*
 * Keeps texts and parsed assets in one shared state and loads them on demand. Both load functions
 * look in their cache, then ask TextOf for the JSON, parse it and cache the result. A controller
 * gets its clips through LoadClip, so controllers that name the same clip share the cached one.
 */
#include "engine/anim/animation_library.h"

#include <unordered_map>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"

namespace engine {

namespace {

struct LibraryState {
    AnimationLibrary::Resolver resolver;
    std::unordered_map<std::string, std::string> texts;
    std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> clips;
    std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> controllers;
};

// A function-local static is built on first use, so other static initialisers may call the
// library.
LibraryState& State() {
    static LibraryState state;
    return state;
}

// Registered texts win over the resolver. Without a resolver an unregistered name is not found.
bool TextOf(const std::string& name, std::string& json) {
    LibraryState& s = State();
    if (auto it = s.texts.find(name); it != s.texts.end()) {
        json = it->second;
        return true;
    }
    return s.resolver && s.resolver(name, json);
}

// The parsed asset of that name, parsing its text on first use; failures are not kept.
template <class T, class Parse>
std::shared_ptr<const T> Load(std::unordered_map<std::string, std::shared_ptr<const T>>& cache,
                              const std::string& name, const char* kind, std::string* error,
                              Parse parse) {
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::string json;
    if (!TextOf(name, json)) {
        if (error) *error = std::string(kind) + " '" + name + "' not found";
        return nullptr;
    }
    std::shared_ptr<const T> parsed = parse(json);
    if (parsed) cache[name] = parsed;
    return parsed;
}

}  // namespace

// Assets parsed before stay cached; Register or Clear empties the caches.
void AnimationLibrary::SetResolver(Resolver resolver) {
    State().resolver = std::move(resolver);
}

void AnimationLibrary::Register(std::string name, std::string json) {
    LibraryState& s = State();
    s.texts[std::move(name)] = std::move(json);
    // Everything goes, not just this name: a cached controller may hold a clip parsed from the old
    // text. Objects already handed out live on through their shared pointers.
    s.clips.clear();
    s.controllers.clear();
}

std::shared_ptr<const AnimationClip> AnimationLibrary::LoadClip(const std::string& name,
                                                                std::string* error) {
    return Load(State().clips, name, "animation clip", error,
                [&](const std::string& json) { return AnimationClip::Parse(name, json, error); });
}

std::shared_ptr<const AnimatorController> AnimationLibrary::LoadController(const std::string& name,
                                                                           std::string* error) {
    // Adapts LoadClip to the controller parser, with the reason for a failure going into `why`.
    auto loadClip = [](const std::string& clipName, std::string& why) {
        return LoadClip(clipName, &why);
    };
    return Load(State().controllers, name, "animator controller", error,
                [&](const std::string& json) {
                    return AnimatorController::Parse(name, json, loadClip, error);
                });
}

void AnimationLibrary::Clear() {
    LibraryState& s = State();
    s.resolver = nullptr;
    s.texts.clear();
    s.clips.clear();
    s.controllers.clear();
}

}  // namespace engine
