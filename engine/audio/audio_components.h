#pragma once

#include <memory>
#include <string>

#include "engine/core/field_codec.h"

namespace engine {

class AudioClip;

// Registers AudioSource for templates: "clip" (a clip name, looked up through AudioClip's
// resolver), "loop", "volume", "playOnAwake". Idempotent.
void RegisterAudioComponents();

// Template codec of clip fields: the clip's name, or null for none.
bool ReadField(const Json& j, std::shared_ptr<const AudioClip>& out, FieldReader& reader,
               std::string& error);
Json WriteField(const std::shared_ptr<const AudioClip>& value, FieldWriter& writer);
template <>
inline std::string FieldKind<std::shared_ptr<const AudioClip>>() {
    return "audio clip name";
}

}  // namespace engine
