#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioClip;

// Identifies one playing sound; unique across backends, so a stale id is simply unknown.
using VoiceId = uint64_t;

struct AudioPlayRequest {
    std::shared_ptr<const AudioClip> clip;
    std::string source;  // the playing object's name, for the record
    float volume = 1;    // 0..1
    bool loop = false;
    bool oneShot = false;
};

// Where sounds go: the SDL2_mixer device or the recording backend of tests and headless runs.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual const char* name() const = 0;
    // Starts a voice; 0 when nothing could play.
    virtual VoiceId Play(const AudioPlayRequest& request) = 0;
    // Unknown or finished voices are ignored.
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void StopAll() = 0;

protected:
    static VoiceId NextVoiceId();
};

}  // namespace engine
