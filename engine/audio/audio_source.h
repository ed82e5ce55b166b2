#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/component.h"

namespace engine {

class AudioClip;

// Plays a clip (looping or not) and any number of overlapping one-shots, through AudioSystem's
// backend. Sounds stop when the source is disabled, deactivated or destroyed.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    // Read by Play; changing them leaves a sound already playing as it is.
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    // Plays the clip whenever the source is enabled (created active, or activated again).
    bool playOnAwake = true;

    float volume() const { return volume_; }
    // 0..1; applies at once to everything this source plays, one-shots included.
    void SetVolume(float volume);

    // Plays `clip` from its start, replacing the previous play (one-shots go on).
    void Play();
    // Stops the clip started by Play; one-shots run out by themselves.
    void Stop();
    // The clip started by Play is still sounding.
    bool isPlaying() const;
    // Plays `oneShot` once at volume × `volumeScale`, overlapping whatever this source plays.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend void RegisterAudioComponents();

    struct Voice {
        VoiceId id = 0;
        float scale = 1;
    };

    bool CanPlay(const char* what, const AudioClip* sound) const;
    void StopEverything();
    void PruneOneShots();

    float volume_ = 1;
    VoiceId main_ = 0;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
