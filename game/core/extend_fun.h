#pragma once

#include <functional>
#include <map>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace game {

// Delayed actions hosted by a component (they die with it: a destroyed or deactivated host never
// runs them), and small object helpers.
class ExtendFun {
public:
    // Runs `fun` `delay` seconds of scaled game time later, always on a later frame (even for 0);
    // it stands still while the time scale is 0.
    static void DelayDoSecond(engine::Component* host, float delay, std::function<void()> fun);
    // Runs `fun` `delay` frames later; 0 or less runs it at once, inside the call.
    static void DelayDoFrame(engine::Component* host, int delay, std::function<void()> fun);

    // A copy of `go` under its parent, at its world position and rotation, with its local scale.
    static engine::GameObject* Clone(engine::GameObject* go);
    template <class T>
    static T* Clone(engine::GameObject* go) {
        engine::GameObject* copy = Clone(go);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    // Moves `tf` under `parent` keeping its world placement; `init` then resets its local pose.
    static void SetParent(engine::Transform* tf, engine::Transform* parent, bool init);

    template <class T>
    static T* Get2AddCompont(engine::GameObject* go) {
        if (T* existing = go->GetComponent<T>()) return existing;
        return go->AddComponent<T>();
    }

    // Number of distinct delays seen so far (one reusable wait each).
    static size_t CachedWaitCount() { return waitCache.size(); }

private:
    static engine::Routine WaitSeconds(engine::Seconds wait, std::function<void()> fun);
    static engine::Routine WaitFrames(int delay, std::function<void()> fun);

    static inline std::map<float, engine::Seconds> waitCache;
};

}  // namespace game
