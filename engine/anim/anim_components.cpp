/*
 * Lets templates refer to animation assets by name and exposes the animation components to them.
 * Reading turns a name into a shared asset through AnimationLibrary, with one helper serving
 * controllers and clips; writing stores the asset's name again. The registered pointer fields
 * depend on these codecs, and null stands for no asset in both directions.
 */
#include "engine/anim/anim_components.h"

#include "engine/anim/animated_pose.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_library.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/json_excerpt.h"
#include "engine/core/type_builder.h"

namespace engine {

namespace {

// Null clears out and succeeds. A value that is neither null nor a string fails and leaves out as
// it was, while a failed load leaves it empty, with load expected to fill in the error. The
// parameter what only words the message.
template <class T, class Load>
bool ReadNamed(const Json& j, std::shared_ptr<const T>& out, const char* what, Load load,
               std::string& error) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (!j.is_string()) {
        error = std::string("expected an ") + what + " name, got " + JsonExcerpt(j);
        return false;
    }
    out = load(j.get<std::string>(), &error);
    return out != nullptr;
}

}  // namespace

bool ReadField(const Json& j, std::shared_ptr<const AnimatorController>& out, FieldReader&,
               std::string& error) {
    return ReadNamed(j, out, "animator controller", AnimationLibrary::LoadController, error);
}

// An empty pointer becomes JSON null, which ReadNamed turns back into an empty pointer.
Json WriteField(const std::shared_ptr<const AnimatorController>& value, FieldWriter&) {
    return value ? Json(value->name()) : Json();
}

bool ReadField(const Json& j, std::shared_ptr<const AnimationClip>& out, FieldReader&,
               std::string& error) {
    return ReadNamed(j, out, "animation clip", AnimationLibrary::LoadClip, error);
}

Json WriteField(const std::shared_ptr<const AnimationClip>& value, FieldWriter&) {
    return value ? Json(value->name()) : Json();
}

void RegisterAnimComponents() {
    RegisterComponent<Animator>("Animator")
        .Field("controller", &Animator::controller_)
        .Field("speed", &Animator::speed)
        .Field("applyRootMotion", &Animator::applyRootMotion);
    // The cast on Play picks the overload that takes no arguments and returns bool.
    RegisterComponent<Animation>("Animation")
        .Field("clip", &Animation::clip)
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Method("Play", static_cast<bool (Animation::*)()>(&Animation::Play))
        .Method("Stop", &Animation::Stop);
    RegisterComponent<AnimatedPose>("AnimatedPose")
        .Field("angle", &AnimatedPose::angle)
        .Field("offsetX", &AnimatedPose::offsetX)
        .Field("offsetY", &AnimatedPose::offsetY);
}

}  // namespace engine
