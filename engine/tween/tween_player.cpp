/*
 * Keeps a scene's tweens in two lists and advances them once per Tweens pass. Play adds to
 * playing_, except during the pass, when new tweens wait in added_ and join at its end. The kill
 * and count methods therefore look at both lists. Tweens that have an owner are skipped throughout
 * and dropped at the next pass.
 */
#include "engine/tween/tween_player.h"

#include <utility>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

TweenPlayer::~TweenPlayer() {
    // The scene is going away: no callback may run into it now.
    for (auto& t : playing_) t->Abandon();
    for (auto& t : added_) t->Abandon();
}

TweenPlayer* TweenPlayer::For(const Object* context) {
    Scene* scene = nullptr;
    if (auto* component = dynamic_cast<const Component*>(context)) {
        scene = component->scene();
    } else if (auto* go = dynamic_cast<const GameObject*>(context)) {
        scene = go->scene();
    }
    // Reached for a null context, for an object of another kind, and for one whose scene() is
    // null.
    if (!scene) scene = Scene::Current();
    return scene ? &scene->GetSystem<TweenPlayer>() : nullptr;
}

void TweenPlayer::Play(std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    (updating_ ? added_ : playing_).push_back(std::move(tween));
}

int TweenPlayer::KillTarget(const Object* target, bool complete) {
    // Killing leaves the lists as they are; Tweens sweeps out the inactive entries later.
    int killed = 0;
    // Copies: completing a tween may start new ones.
    for (auto list : {playing_, added_})
        for (auto& t : list)
            if (!t->owner && t->KillIfTarget(target, complete)) ++killed;
    return killed;
}

void TweenPlayer::KillAll(bool complete) {
    for (auto list : {playing_, added_})
        for (auto& t : list)
            if (!t->owner) t->Kill(complete);
}

size_t TweenPlayer::ActiveCount() const {
    size_t n = 0;
    for (const auto* list : {&playing_, &added_})
        for (const auto& t : *list)
            if (!t->owner && t->IsActive()) ++n;
    return n;
}

void TweenPlayer::Tweens(Scene& scene) {
    const Clock& clock = scene.clock();
    const Ticks scaled = SecondsToTicks(clock.deltaTime);
    const Ticks unscaled = SecondsToTicks(clock.unscaledDeltaTime);
    updating_ = true;
    // By index: callbacks may add tweens (they go to added_) but never shrink this list.
    for (size_t i = 0; i < playing_.size(); ++i) {
        std::shared_ptr<TweenCore> t = playing_[i];
        // A callback earlier in this pass may have killed this tween or given it an owner.
        if (t->owner || !t->IsActive()) continue;
        t->Advance(t->unscaled ? unscaled : scaled);
    }
    updating_ = false;
    std::erase_if(playing_, [](const auto& t) { return t->owner || !t->IsActive(); });
    // Joins after the sweep, so a tween killed before its first frame stays listed until the next
    // pass skips and erases it.
    for (auto& t : added_) playing_.push_back(std::move(t));
    added_.clear();
}

}  // namespace engine
