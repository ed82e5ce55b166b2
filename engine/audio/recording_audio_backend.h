#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

#include "engine/audio/audio_backend.h"
#include "engine/core/time.h"

namespace engine {

// One line of what the recording backend heard.
struct AudioRecord {
    enum class Kind { Play, Stop };
    Kind kind = Kind::Play;
    std::string clip;
    std::string source;
    double time = 0;  // game time (what Time::time() read) when it happened
    bool oneShot = false;
    bool loop = false;
    float volume = 1;
};

// A silent backend that lists every start and stop in order. Voices end after their clip's length
// of unscaled frame time (looping ones only when stopped), so sources report isPlaying as on a
// device.
class RecordingAudioBackend : public AudioBackend {
public:
    // The oldest records are dropped beyond `maxRecords` (long headless runs).
    explicit RecordingAudioBackend(size_t maxRecords = 100000) : maxRecords_(maxRecords) {}

    const char* name() const override { return "recording"; }
    VoiceId Play(const AudioPlayRequest& request) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void StopAll() override;

    const std::deque<AudioRecord>& records() const { return records_; }
    void Clear() { records_.clear(); }
    size_t PlayingCount() const;
    // Current volume of a voice still playing; negative when it is not.
    float VolumeOf(VoiceId voice) const;

private:
    struct Voice {
        std::string clip;
        std::string source;
        Ticks start = 0;
        Ticks length = 0;
        bool loop = false;
        bool oneShot = false;
        float volume = 1;
    };

    static Ticks Now();
    static double GameTime();
    bool Running(const Voice& voice) const;
    void Add(AudioRecord record);
    void Prune();

    std::unordered_map<VoiceId, Voice> voices_;
    std::deque<AudioRecord> records_;
    size_t maxRecords_;
};

}  // namespace engine
