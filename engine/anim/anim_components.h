#pragma once

#include <memory>
#include <string>

#include "engine/core/field_codec.h"

namespace engine {

class AnimationClip;
class AnimatorController;

// Registers for templates: "Animator" ("controller": a controller name, "speed") and "Animation"
// ("clip": the default clip's name, "clips": more clip names, "playAutomatically"; methods "Play",
// "Stop"), and "AnimatedPose" ("angle", "offsetX", "offsetY": the floats that clips move an object
// with). Names are loaded through AnimationLibrary. Idempotent.
void RegisterAnimComponents();

// Template codecs of controller and clip fields: the asset's name, or null for none.
bool ReadField(const Json& j, std::shared_ptr<const AnimatorController>& out, FieldReader& reader,
               std::string& error);
Json WriteField(const std::shared_ptr<const AnimatorController>& value, FieldWriter& writer);
bool ReadField(const Json& j, std::shared_ptr<const AnimationClip>& out, FieldReader& reader,
               std::string& error);
Json WriteField(const std::shared_ptr<const AnimationClip>& value, FieldWriter& writer);
template <>
inline std::string FieldKind<std::shared_ptr<const AnimatorController>>() {
    return "animator controller name";
}
template <>
inline std::string FieldKind<std::shared_ptr<const AnimationClip>>() {
    return "animation clip name";
}

}  // namespace engine
