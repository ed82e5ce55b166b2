/*
 * Connects audio sources to templates. Registration binds template keys to AudioSource members,
 * and the codec pair writes a clip as its name and reads it back through AudioClip::Find.
 */
#include "engine/audio/audio_components.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/json_excerpt.h"
#include "engine/core/type_builder.h"

namespace engine {

bool ReadField(const Json& j, std::shared_ptr<const AudioClip>& out, FieldReader&,
               std::string& error) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (!j.is_string()) {
        error = "expected an audio clip name, got " + JsonExcerpt(j);
        return false;
    }
    const std::string name = j.get<std::string>();
    // Assigned before the check, so a failed lookup leaves the field null, while a value of the
    // wrong type leaves it as it was.
    out = AudioClip::Find(name);
    if (!out) {
        error = "audio clip '" + name + "' not found";
        return false;
    }
    return true;
}

Json WriteField(const std::shared_ptr<const AudioClip>& value, FieldWriter&) {
    return value ? Json(value->name()) : Json();
}

void RegisterAudioComponents() {
    // The volume key binds a private member, which the friend declaration in AudioSource allows.
    RegisterComponent<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::volume_)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

}  // namespace engine
