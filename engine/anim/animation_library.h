#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class AnimationClip;
class AnimatorController;

// Animator controllers and clips by name. Their JSON texts are registered here or handed over by a
// resolver (the asset package); each is parsed once, on first use, and shared. Names are unique
// across both kinds, as every asset name is.
class AnimationLibrary {
public:
    // Gives the JSON text of an asset that was not registered; false when it knows no such name.
    using Resolver = std::function<bool(const std::string& name, std::string& json)>;
    static void SetResolver(Resolver resolver);

    // Replaces any text of that name; everything parsed so far is parsed again on next use.
    static void Register(std::string name, std::string json);

    // Null with `error` naming the asset (and for controllers the path of the bad part) when it is
    // missing or invalid. Failures are not kept: a later call tries again.
    static std::shared_ptr<const AnimationClip> LoadClip(const std::string& name,
                                                         std::string* error = nullptr);
    static std::shared_ptr<const AnimatorController> LoadController(const std::string& name,
                                                                    std::string* error = nullptr);

    // Forgets registered texts, parsed assets and the resolver (tests).
    static void Clear();
};

}  // namespace engine
