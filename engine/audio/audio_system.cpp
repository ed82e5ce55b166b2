/*
 * Owns the one backend in use and swaps it on request, with a recording backend standing in
 * whenever none is set. A reference from backend() is good only until the next SetBackend, which
 * destroys the object behind it.
 */
#include "engine/audio/audio_system.h"

#include <atomic>

#include "engine/audio/mixer_audio_backend.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/log.h"

namespace engine {

namespace {

std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}

}  // namespace

VoiceId AudioBackend::NextVoiceId() {
    // Counting from 1 leaves 0 to mean no voice. All backends share the counter, so an id kept
    // across a swap can't match a voice of the new backend.
    static std::atomic<VoiceId> next{1};
    return next++;
}

AudioBackend& AudioSystem::backend() {
    auto& current = Current();
    if (!current) current = std::make_unique<RecordingAudioBackend>();
    return *current;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    auto& current = Current();
    // The old backend goes first: only one mixer device may be open at a time.
    current.reset();
    current = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
}

RecordingAudioBackend& AudioSystem::UseRecording() {
    auto recording = std::make_unique<RecordingAudioBackend>();
    RecordingAudioBackend& ref = *recording;
    SetBackend(std::move(recording));
    return ref;
}

bool AudioSystem::UseMixer(std::string* error) {
    if (dynamic_cast<MixerAudioBackend*>(Current().get())) return true;
    std::string why;
    // Opened before SetBackend is called, so a failure leaves the current backend running.
    auto mixer = MixerAudioBackend::Open(&why);
    if (!mixer) {
        Log::Error("audio: " + why);
        if (error) *error = why;
        return false;
    }
    Log::Info("audio: playing through SDL2_mixer on the '" + mixer->driver() + "' driver");
    SetBackend(std::move(mixer));
    return true;
}

void AudioSystem::Shutdown() {
    SetBackend(nullptr);
}

}  // namespace engine
