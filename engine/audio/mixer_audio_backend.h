#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace engine {

// Plays through SDL2_mixer: one mixer channel per voice (more are allocated as sounds overlap),
// each clip decoded once into a chunk. Only one may be open at a time.
class MixerAudioBackend : public AudioBackend {
public:
    // Opens the default audio device; when there is none (a server, CI), SDL's dummy driver, which
    // consumes sound in real time. Null with `error` when neither opens.
    static std::unique_ptr<MixerAudioBackend> Open(std::string* error = nullptr);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    const char* name() const override { return "mixer"; }
    // The SDL audio driver in use ("pulseaudio", "alsa", "dummy", ...).
    const std::string& driver() const { return driver_; }
    int frequency() const { return frequency_; }
    int channelCount() const { return static_cast<int>(channels_.size()); }

    VoiceId Play(const AudioPlayRequest& request) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void StopAll() override;

private:
    MixerAudioBackend() = default;

    struct Channel {
        VoiceId voice = 0;
        std::shared_ptr<const AudioClip> clip;  // keeps the chunk's clip alive while it plays
    };
    struct Chunk {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;  // null: the clip could not be decoded (reported once)
    };

    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    int ChannelOf(VoiceId voice) const;
    bool Grow();

    std::string driver_;
    int frequency_ = 0;
    std::vector<Channel> channels_;
    std::unordered_map<const AudioClip*, Chunk> chunks_;
    std::unordered_map<VoiceId, int> voices_;
};

}  // namespace engine
