/*
 * Turns a component's play, stop and volume calls into voices on the current backend, of which it
 * keeps only the ids. One id belongs to the main clip, with 0 for none, and a list holds the
 * overlapping one-shots. An id outlives its sound when that ends by itself, so the backend is
 * asked whether a voice still plays.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

AudioSource::~AudioSource() {
    // Scene teardown destroys components without OnDisable; nothing may sound after its source.
    if (main_ || !oneShots_.empty()) StopEverything();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioBackend& backend = AudioSystem::backend();
    if (main_) backend.SetVolume(main_, volume_);
    // The stored scale is applied to the new source volume each time, so changes don't compound: a
    // one-shot of scale 0.5 plays at 0.2 once the source is set to 0.4.
    for (const Voice& v : oneShots_) backend.SetVolume(v.id, volume_ * v.scale);
}

bool AudioSource::CanPlay(const char* what, const AudioClip* sound) const {
    if (!sound) {
        Log::Warning(Str("AudioSource on '", gameObject()->name(), "': ", what, " without a clip"));
        return false;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning(Str("AudioSource on '", gameObject()->name(), "': cannot ", what, " '",
                         sound->name(), "' while disabled or inactive"));
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay("play", clip.get())) return;
    AudioBackend& backend = AudioSystem::backend();
    if (main_) backend.Stop(main_);
    // A backend that refuses the request returns 0, which leaves the source with no main voice.
    main_ = backend.Play({clip, gameObject()->name(), volume_, loop, false});
}

void AudioSource::Stop() {
    if (!main_) return;
    AudioSystem::backend().Stop(main_);
    main_ = 0;
}

bool AudioSource::isPlaying() const {
    return main_ && AudioSystem::backend().IsPlaying(main_);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!CanPlay("play a one-shot", oneShot.get())) return;
    PruneOneShots();
    // Only the lower end is limited here. A scale of 3 on a source at 0.5 asks for 1.5, which the
    // mixer and recording backends clamp to 1.
    const float scale = std::max(0.0f, volumeScale);
    VoiceId id = AudioSystem::backend().Play(
        {std::move(oneShot), gameObject()->name(), volume_ * scale, false, true});
    if (id) oneShots_.push_back({id, scale});
}

void AudioSource::PruneOneShots() {
    AudioBackend& backend = AudioSystem::backend();
    std::erase_if(oneShots_, [&](const Voice& v) { return !backend.IsPlaying(v.id); });
}

void AudioSource::StopEverything() {
    AudioBackend& backend = AudioSystem::backend();
    if (main_) backend.Stop(main_);
    main_ = 0;
    for (const Voice& v : oneShots_) backend.Stop(v.id);
    oneShots_.clear();
}

void AudioSource::OnEnable() {
    volume_ = std::clamp(volume_, 0.0f, 1.0f);  // templates write the field directly
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    StopEverything();
}

}  // namespace engine
