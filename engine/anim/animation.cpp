/*
 * Plays one clip at a time on an object, with one playback position, a playing flag and an epoch
 * shared by its methods. Both Play overloads start through Begin; Advance then moves the playback,
 * sends the step's events and writes the curves at the new time. Begin and Stop raise the epoch,
 * which tells a running Advance that an event handler has changed the playback.
 */
#include "engine/anim/animation.h"

#include "engine/anim/animation_clip.h"
#include "engine/core/log.h"

namespace engine {

void Animation::OnEnable() {
    if (playAutomatically && clip) Play();
}

// `next` must not be null. play_ gets a bare pointer, so current_ holds the clip.
void Animation::Begin(std::shared_ptr<const AnimationClip> next) {
    current_ = std::move(next);
    play_.Start(current_.get(), current_->loop());
    playing_ = true;
    ++epoch_;
}

bool Animation::Play() {
    if (!clip) {
        Log::Warning(Describe() + ": no default clip to play");
        return false;
    }
    Begin(clip);
    return true;
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    if (clip && clip->name() == name) return clip.get();
    for (const auto& c : clips)
        if (c && c->name() == name) return c.get();
    return nullptr;
}

bool Animation::Play(std::string_view name) {
    if (clip && clip->name() == name) {
        Begin(clip);
        return true;
    }
    for (const auto& c : clips) {
        if (c && c->name() == name) {
            Begin(c);
            return true;
        }
    }
    Log::Warning(Str(Describe(), ": no clip '", name, "' to play"));
    return false;
}

void Animation::Stop() {
    playing_ = false;
    ++epoch_;
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ && current_ && current_->name() == name;
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> extra) {
    if (!extra || GetClip(extra->name())) return;
    clips.push_back(std::move(extra));
}

void Animation::Advance(float deltaTime) {
    if (!playing_) return;
    const auto hold = current_;  // an event handler may start another clip
    const uint64_t epoch = epoch_;
    play_.Advance(deltaTime, [&](const AnimationEvent& event) {
        SendEvent(*hold, event);
        return epoch_ == epoch;
    });
    if (!playing_ || !current_) return;
    BindingFor(current_).Apply(play_.sampleTime());
    // Cleared after Apply, so the end pose is still written.
    if (play_.finished()) playing_ = false;
}

}  // namespace engine
