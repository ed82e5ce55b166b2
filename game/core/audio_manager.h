#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
}

namespace game {

// The persistent player of one-shot sounds; it registers itself in GameSet when created. One-shots
// play whatever the sound setting.
class AudioManager : public engine::Component {
public:
    engine::Ref<engine::AudioSource> source;

    void Awake() override;
    // Plays the clip named `clip` once on `source`, over whatever it plays already.
    void PlayAudio(const std::string& clip);
};

}  // namespace game
