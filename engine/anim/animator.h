#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animated_component.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/clip_playback.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector3.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    int nameHash = 0;
    float normalizedTime = 0;  // loops count: 1.5 is halfway through the second loop
    float length = 0;          // seconds of the state's clip (0 without one)
    float speed = 1;
    bool loop = false;

    bool IsName(std::string_view state) const { return name == state; }
};

// Runs an AnimatorController on its object: parameters, one state machine per layer, the states'
// clips driving float fields of components below it and sending their events to this object.
//
// Each frame, per layer: the "any state" transitions, then the current state's, are tried in order
// and the first whose conditions hold (and whose exit time has come) fires, consuming its triggers;
// a trigger stays set until a transition consumes it or ResetTrigger clears it. Then time advances
// and events fire. A transition with a duration crossfades: both states play, the new one's values
// blend in linearly over the duration, and no other transition fires until it ends. Layers are
// applied in order, each over the ones before by its weight.
//
// Root motion: the base layer's playing clips move the object by their "rootMotion" (a crossfade
// blends both states' motion by the same weight as their curves; each state's speed scales it; a
// non-looping clip stops moving at its end). After each advance, enabled IAnimatorMoveHandler
// components on this object get OnAnimatorMove and the animator moves nothing (one added this
// frame, not yet started, is called from the next frame on, yet still keeps the animator from
// moving the object); without one, the motion is put on the transform when applyRootMotion is on.
class Animator : public AnimatedComponent {
public:
    // Multiplies every state's speed; below 0 counts as 0.
    float speed = 1;
    // Puts the root motion on the transform (unless a move handler takes it).
    bool applyRootMotion = false;

    // This frame's root motion, valid after each advance (zero while paused or without a
    // controller). World space: the clips' local velocity turned by the object's rotation.
    Vector3 deltaPosition() const { return deltaPosition_; }
    // A turn about the world up axis.
    Quaternion deltaRotation() const { return deltaRotation_; }
    // deltaPosition per second of the frame; zero for a frame of no time.
    Vector3 velocity() const;
    // World up axis times radians per second; zero for a frame of no time.
    Vector3 angularVelocity() const;
    // Where the motion takes the object: its world pose at the advance, moved and turned.
    Vector3 rootPosition() const { return rootPosition_; }
    Quaternion rootRotation() const { return rootRotation_; }

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // Parameters go back to their defaults and every layer to its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // Through AnimationLibrary; false (with an error logged) when it cannot be loaded.
    bool SetController(const std::string& name);

    static int StringToHash(std::string_view name) { return AnimatorHash(name); }

    // Unknown parameters, or ones of another type, are warned about once and ignored.
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    bool IsTriggerSet(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Jumps to a state at once (no crossfade), `normalizedTime` into it. False for an unknown
    // state.
    bool Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    // Starts a crossfade of `seconds` to a state.
    bool CrossFade(std::string_view state, float seconds, int layer = 0);
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    // The state being faded in; empty name when none.
    AnimatorStateInfo GetNextStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }
    // Finds the curves' components again (after the object tree changed).
    void Rebind() { ClearBindings(); }

    void Awake() override;
    void Advance(float deltaTime) override;

protected:
    const char* KindName() const override { return "Animator"; }

private:
    friend void RegisterAnimComponents();

    struct Slot {
        float value = 0;
        bool flag = false;
    };
    struct LayerRun {
        int state = 0;
        ClipPlayback play;
        // Normalized window of the last advance, for exit times of looping states.
        double lastFrom = 0;
        double lastTo = 0;
        int next = -1;
        ClipPlayback nextPlay;
        double fade = 0;
        double fadeDuration = 0;
        uint64_t epoch = 0;  // bumped whenever what plays changes
    };

    void Reset();
    // Index of the parameter, or -1 after a warning.
    int Lookup(std::string_view name, AnimatorParameterType type, const char* use) const;
    int Lookup(int id, AnimatorParameterType type, const char* use) const;
    int Check(int index, const std::function<std::string()>& label, AnimatorParameterType type,
              const char* use) const;
    void WarnOnce(const std::string& what) const;
    // Lookup for a change: makes the parameters first when the animator has not started.
    int LookupToWrite(std::string_view name, AnimatorParameterType type, const char* use);
    int LookupToWrite(int id, AnimatorParameterType type, const char* use);
    // Whether parameter `index` has a value yet (false before the animator first starts).
    bool Started(int index) const;
    // What parameter `index` reads before the animator starts: the controller's default.
    float DefaultFloat(int index) const;
    bool DefaultBool(int index) const;
    const AnimatorLayer* LayerDef(int layer, const char* use) const;

    void Enter(size_t layer, int state, double normalizedTime);
    void StartCrossFade(size_t layer, int state, double seconds);
    void TryTransition(size_t layer);
    bool Holds(const AnimatorTransition& t) const;
    bool ExitReached(const LayerRun& run, float exitTime) const;
    void Fire(size_t layer, const AnimatorTransition& t);
    void AdvanceLayer(size_t layer, double delta);
    bool Step(size_t layer, ClipPlayback& play, double delta);
    float StateSpeed(const AnimatorState& state) const;
    // Adds what `play` moves the root in `delta` seconds of its clip, times `weight`.
    void AddRootMotion(const ClipPlayback& play, double delta, double weight);
    // Turns the frame's root motion into world terms, then hands it to the move handlers or puts
    // it on the transform.
    void MoveRoot(float deltaTime);
    // Calls OnAnimatorMove on the object's enabled, started handlers; false when there was no
    // enabled handler.
    bool SendAnimatorMove();
    AnimatorStateInfo Info(const AnimatorState& state, const ClipPlayback& play) const;
    void Sample();

    std::shared_ptr<const AnimatorController> controller_;
    const AnimatorController* initializedFor_ = nullptr;
    uint64_t generation_ = 0;  // bumped by every controller change
    std::vector<Slot> slots_;
    std::vector<LayerRun> layers_;
    mutable std::vector<std::string> warned_;

    // Root motion of the current advance, in the object's axes (shift) and degrees (turn).
    Vector3 rootShift_;
    double rootTurn_ = 0;
    float frameSeconds_ = 0;
    float turnDegrees_ = 0;
    Vector3 deltaPosition_;
    Quaternion deltaRotation_ = Quaternion::Identity();
    Vector3 rootPosition_;
    Quaternion rootRotation_ = Quaternion::Identity();
    // Whether the object had a move handler when its components were last looked through, and
    // which version of its component list that was (most animators have none; a cast per
    // component every frame would be wasted).
    const GameObject* handlersSeenOn_ = nullptr;
    uint64_t handlersSeenVersion_ = 0;
    bool hasHandlers_ = false;
};

}  // namespace engine
