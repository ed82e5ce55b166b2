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

LibraryState& State() {
    static LibraryState state;
    return state;
}

bool TextOf(const std::string& name, std::string& json) {
    LibraryState& s = State();
    if (auto it = s.texts.find(name); it != s.texts.end()) {
        json = it->second;
        return true;
    }
    return s.resolver && s.resolver(name, json);
}

}  // namespace

void AnimationLibrary::SetResolver(Resolver resolver) {
    State().resolver = std::move(resolver);
}

void AnimationLibrary::Register(std::string name, std::string json) {
    LibraryState& s = State();
    s.texts[std::move(name)] = std::move(json);
    s.clips.clear();
    s.controllers.clear();
}

std::shared_ptr<const AnimationClip> AnimationLibrary::LoadClip(const std::string& name,
                                                                std::string* error) {
    LibraryState& s = State();
    if (auto it = s.clips.find(name); it != s.clips.end()) return it->second;
    std::string json;
    if (!TextOf(name, json)) {
        if (error) *error = "animation clip '" + name + "' not found";
        return nullptr;
    }
    auto clip = AnimationClip::Parse(name, json, error);
    if (clip) s.clips[name] = clip;
    return clip;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::LoadController(const std::string& name,
                                                                           std::string* error) {
    LibraryState& s = State();
    if (auto it = s.controllers.find(name); it != s.controllers.end()) return it->second;
    std::string json;
    if (!TextOf(name, json)) {
        if (error) *error = "animator controller '" + name + "' not found";
        return nullptr;
    }
    auto loadClip = [](const std::string& clipName, std::string& why) {
        return LoadClip(clipName, &why);
    };
    auto controller = AnimatorController::Parse(name, json, loadClip, error);
    if (controller) s.controllers[name] = controller;
    return controller;
}

void AnimationLibrary::Clear() {
    LibraryState& s = State();
    s.resolver = nullptr;
    s.texts.clear();
    s.clips.clear();
    s.controllers.clear();
}

}  // namespace engine
