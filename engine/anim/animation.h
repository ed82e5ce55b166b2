#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/animated_component.h"
#include "engine/anim/clip_playback.h"

namespace engine {

// The simple clip player: plays one clip at a time on its object (curves and events, like an
// Animator's state), by default its `clip`, automatically when enabled.
class Animation : public AnimatedComponent {
public:
    // The default clip.
    std::shared_ptr<const AnimationClip> clip;
    // Further clips that Play(name) may choose.
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    // Plays `clip` from its start whenever the component is enabled.
    bool playAutomatically = true;

    // Plays the default clip from its start, also when it is already playing. False without one.
    bool Play();
    // Plays the named clip (the default clip or one of `clips`) from its start; false when unknown.
    bool Play(std::string_view name);
    // Stops; the fields keep the values last written.
    void Stop();
    // True until a non-looping clip reaches its end or Stop.
    bool isPlaying() const { return playing_; }
    bool IsPlaying(std::string_view name) const;
    // The clip now playing (or last played).
    const std::shared_ptr<const AnimationClip>& current() const { return current_; }
    // Seconds into the current clip.
    float time() const { return static_cast<float>(play_.sampleTime()); }
    const AnimationClip* GetClip(std::string_view name) const;
    void AddClip(std::shared_ptr<const AnimationClip> extra);

    void OnEnable() override;
    void Advance(float deltaTime) override;

protected:
    const char* KindName() const override { return "Animation"; }

private:
    void Begin(std::shared_ptr<const AnimationClip> next);

    std::shared_ptr<const AnimationClip> current_;
    ClipPlayback play_;
    bool playing_ = false;
    uint64_t epoch_ = 0;
};

}  // namespace engine
