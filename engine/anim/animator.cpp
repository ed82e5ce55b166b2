/*
 * Runs a controller's layers of states on one object and moves the object by the clips' root
 * motion. Setters write parameters into slots_; Advance then, layer by layer, lets TryTransition
 * choose a change of state and AdvanceLayer move the clips and send their events. After that
 * Sample writes the curves, and MoveRoot offers the motion to handlers or applies it. Events may
 * call back into the animator, so generation_ counts resets and each layer's epoch counts state
 * changes, and the running code compares them before it goes on.
 */
#include "engine/anim/animator.h"

#include <functional>

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_library.h"
#include "engine/anim/animator_move_handler.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/transform.h"

namespace engine {

namespace {

// Equals and NotEqual split at this distance: for a threshold of 1, the value 1.00005 is equal and
// 1.001 is not.
constexpr float kEqualsTolerance = 1e-4f;

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "";
}

// Seconds of its clip that `play` runs through in `delta`: a non-looping clip stops at its end.
double ClipSeconds(const ClipPlayback& play, double delta) {
    if (!play.clip() || delta <= 0) return 0;
    if (play.loop()) return delta;
    const double length = play.length();
    // Both ends are cut to the length: a step of 0.3 from 0.9 in a 1 s clip counts 0.1 s, and one
    // that starts past the end counts 0.
    return std::max(0.0,
                    std::min(play.elapsed() + delta, length) - std::min(play.elapsed(), length));
}

}  // namespace

// Skipped when a setter or SetController has already built the state for this controller, as a
// second Reset would lose parameters set before Awake.
void Animator::Awake() {
    AnimatedComponent::Awake();
    if (initializedFor_ != controller_.get()) Reset();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Reset();
}

bool Animator::SetController(const std::string& name) {
    std::string error;
    auto controller = AnimationLibrary::LoadController(name, &error);
    if (!controller) {
        Log::Error(Describe() + ": " + error);
        return false;
    }
    SetController(std::move(controller));
    return true;
}

// Raises generation_ so that an Advance or Step on the stack sees the change. The epochs cannot
// show it, because layers_ is rebuilt with new LayerRuns that count afresh. Slots and layers
// follow the order of the controller's lists, so one index serves for both.
void Animator::Reset() {
    ++generation_;
    initializedFor_ = controller_.get();
    ClearBindings();
    slots_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters())
        slots_.push_back({p.defaultFloat, p.defaultBool});
    layers_.resize(controller_->layers().size());
    for (size_t i = 0; i < layers_.size(); ++i) Enter(i, controller_->layers()[i].defaultState, 0);
}

// ---- parameters

void Animator::WarnOnce(const std::string& what) const {
    if (std::find(warned_.begin(), warned_.end(), what) != warned_.end()) return;
    warned_.push_back(what);
    Log::Warning(Describe() + ": " + what);
}

// Gives back `index` when it fits the request, or -1 after a warning. The missing controller is
// tested first because it makes the index -1 too.
int Animator::Check(int index, const std::function<std::string()>& label,
                    AnimatorParameterType type, const char* use) const {
    // The label is only made for a warning: parameters are set every step by name.
    if (!controller_) {
        WarnOnce(Str("no controller to ", use, " ", label()));
        return -1;
    }
    if (index < 0) {
        WarnOnce(Str("controller '", controller_->name(), "' has no parameter ", label()));
        return -1;
    }
    const AnimatorParameterType actual = controller_->parameters()[index].type;
    if (actual != type) {
        WarnOnce(Str("cannot ", use, " ", label(), ": it is a ", TypeName(actual), " parameter"));
        return -1;
    }
    return index;
}

int Animator::Lookup(std::string_view name, AnimatorParameterType type, const char* use) const {
    const int index = controller_ ? controller_->FindParameter(name) : -1;
    return Check(
        index, [name] { return Str("'", name, "'"); }, type, use);
}

int Animator::Lookup(int id, AnimatorParameterType type, const char* use) const {
    const int index = controller_ ? controller_->FindParameter(id) : -1;
    return Check(
        index, [id] { return Str("#", id); }, type, use);
}

int Animator::LookupToWrite(std::string_view name, AnimatorParameterType type, const char* use) {
    // An animator on an object that was never active has not made its parameters yet.
    if (initializedFor_ != controller_.get()) Reset();
    // A valid index now has its slot, so the setters use slots_ without a further check.
    return Lookup(name, type, use);
}

int Animator::LookupToWrite(int id, AnimatorParameterType type, const char* use) {
    if (initializedFor_ != controller_.get()) Reset();
    return Lookup(id, type, use);
}

// False for a failed lookup and before the first Reset, when slots_ is empty. Getters are const
// and cannot build the slots, so they fall back to the controller's default, or to 0 or false for
// index -1.
bool Animator::Started(int index) const {
    return index >= 0 && static_cast<size_t>(index) < slots_.size();
}

float Animator::DefaultFloat(int index) const {
    return index >= 0 && controller_ ? controller_->parameters()[index].defaultFloat : 0;
}

bool Animator::DefaultBool(int index) const {
    return index >= 0 && controller_ && controller_->parameters()[index].defaultBool;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = LookupToWrite(name, AnimatorParameterType::Float, "set float"); i >= 0)
        slots_[i].value = value;
}
void Animator::SetFloat(int id, float value) {
    if (int i = LookupToWrite(id, AnimatorParameterType::Float, "set float"); i >= 0)
        slots_[i].value = value;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = Lookup(name, AnimatorParameterType::Float, "get float");
    return Started(i) ? slots_[i].value : DefaultFloat(i);
}
float Animator::GetFloat(int id) const {
    const int i = Lookup(id, AnimatorParameterType::Float, "get float");
    return Started(i) ? slots_[i].value : DefaultFloat(i);
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = LookupToWrite(name, AnimatorParameterType::Bool, "set bool"); i >= 0)
        slots_[i].flag = value;
}
void Animator::SetBool(int id, bool value) {
    if (int i = LookupToWrite(id, AnimatorParameterType::Bool, "set bool"); i >= 0)
        slots_[i].flag = value;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = Lookup(name, AnimatorParameterType::Bool, "get bool");
    return Started(i) ? slots_[i].flag : DefaultBool(i);
}
bool Animator::GetBool(int id) const {
    const int i = Lookup(id, AnimatorParameterType::Bool, "get bool");
    return Started(i) ? slots_[i].flag : DefaultBool(i);
}
// The flag stays up until Fire takes a transition that asks for it, ResetTrigger lowers it or
// Reset restores the defaults. Setting it twice before that counts once.
void Animator::SetTrigger(std::string_view name) {
    if (int i = LookupToWrite(name, AnimatorParameterType::Trigger, "set trigger"); i >= 0)
        slots_[i].flag = true;
}
void Animator::SetTrigger(int id) {
    if (int i = LookupToWrite(id, AnimatorParameterType::Trigger, "set trigger"); i >= 0)
        slots_[i].flag = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = LookupToWrite(name, AnimatorParameterType::Trigger, "reset trigger"); i >= 0)
        slots_[i].flag = false;
}
void Animator::ResetTrigger(int id) {
    if (int i = LookupToWrite(id, AnimatorParameterType::Trigger, "reset trigger"); i >= 0)
        slots_[i].flag = false;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const int i = Lookup(name, AnimatorParameterType::Trigger, "read trigger");
    return Started(i) ? slots_[i].flag : DefaultBool(i);
}
bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

// ---- states

const AnimatorLayer* Animator::LayerDef(int layer, const char* use) const {
    if (!controller_) {
        WarnOnce(Str("no controller to ", use));
        return nullptr;
    }
    // Tests the running layers, since callers go on to index layers_ with the same number.
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        WarnOnce(
            Str("cannot ", use, ": controller '", controller_->name(), "' has no layer ", layer));
        return nullptr;
    }
    return &controller_->layers()[layer];
}

void Animator::Enter(size_t layer, int state, double normalizedTime) {
    LayerRun& run = layers_[layer];
    const AnimatorState& def = controller_->layers()[layer].states[state];
    const double length = def.clip ? def.clip->length() : 0;
    run.state = state;
    // Normalized time becomes seconds: 0.25 in a 2 s clip starts at 0.5 s. Without a length the
    // number is passed on as it is.
    run.play.Start(def.clip.get(), def.loop, length > 0 ? normalizedTime * length : normalizedTime);
    // An empty range, so no looping exit time counts as passed before the next advance.
    run.lastFrom = run.lastTo = run.play.normalizedTime();
    run.next = -1;
    run.fade = run.fadeDuration = 0;
    ++run.epoch;
}

// The current state keeps playing during the fade. A crossfade already under way loses its target:
// a call for Run while Idle fades to Walk makes it Idle to Run, with the fade back at 0.
void Animator::StartCrossFade(size_t layer, int state, double seconds) {
    LayerRun& run = layers_[layer];
    const AnimatorState& def = controller_->layers()[layer].states[state];
    run.next = state;
    run.nextPlay.Start(def.clip.get(), def.loop);
    run.fade = 0;
    run.fadeDuration = seconds;
    ++run.epoch;
}

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const AnimatorLayer* def = LayerDef(layer, "play a state");
    if (!def) return false;
    const int index = def->FindState(state);
    if (index < 0) {
        WarnOnce(Str("cannot play unknown state '", state, "'"));
        return false;
    }
    Enter(layer, index, std::max(0.0f, normalizedTime));
    return true;
}

bool Animator::CrossFade(std::string_view state, float seconds, int layer) {
    const AnimatorLayer* def = LayerDef(layer, "crossfade");
    if (!def) return false;
    const int index = def->FindState(state);
    if (index < 0) {
        WarnOnce(Str("cannot crossfade to unknown state '", state, "'"));
        return false;
    }
    // Zero or negative seconds switch at once, which keeps fadeDuration above 0 for a real fade.
    if (seconds <= 0) {
        Enter(layer, index, 0);
    } else {
        StartCrossFade(layer, index, seconds);
    }
    return true;
}

// The parameter multiplies the fixed speed, and a negative product is raised to 0: speed 1.5 with
// a parameter of -1 holds the clip still and does not run it backwards.
float Animator::StateSpeed(const AnimatorState& state) const {
    float s = state.speed;
    if (state.speedParameter >= 0) s *= slots_[state.speedParameter].value;
    return std::max(0.0f, s);
}

AnimatorStateInfo Animator::Info(const AnimatorState& state, const ClipPlayback& play) const {
    AnimatorStateInfo info;
    info.name = state.name;
    info.nameHash = state.hash;
    info.normalizedTime = static_cast<float>(play.normalizedTime());
    info.length = static_cast<float>(play.length());
    info.speed = StateSpeed(state);
    info.loop = play.loop();
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    const AnimatorLayer* def = LayerDef(layer, "read the state");
    if (!def) return {};
    const LayerRun& run = layers_[layer];
    return Info(def->states[run.state], run.play);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    const AnimatorLayer* def = LayerDef(layer, "read the next state");
    if (!def || layers_[layer].next < 0) return {};
    const LayerRun& run = layers_[layer];
    return Info(def->states[run.next], run.nextPlay);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[layer].next >= 0;
}

// ---- transitions

bool Animator::Holds(const AnimatorTransition& t) const {
    using Mode = AnimatorConditionMode;
    // All conditions must hold, and an empty list holds at once, which lets a transition depend on
    // its exit time alone. Triggers are only read here; Fire lowers them once the transition is
    // taken.
    for (const AnimatorCondition& c : t.conditions) {
        const Slot& s = slots_[c.parameter];
        bool ok = false;
        switch (c.mode) {
            case Mode::Greater:
                ok = s.value > c.threshold;
                break;
            case Mode::Less:
                ok = s.value < c.threshold;
                break;
            case Mode::Equals:
                ok = std::abs(s.value - c.threshold) <= kEqualsTolerance;
                break;
            case Mode::NotEqual:
                ok = std::abs(s.value - c.threshold) > kEqualsTolerance;
                break;
            case Mode::True:
            case Mode::Trigger:
                ok = s.flag;
                break;
            case Mode::False:
                ok = !s.flag;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// A non-looping state has reached its exit time once its normalized time is there. A looping one
// passes it once per loop (when exitTime < 1; later exit times once), during the last advance.
bool Animator::ExitReached(const LayerRun& run, float exitTime) const {
    if (!run.play.loop()) return run.play.normalizedTime() >= exitTime;
    if (exitTime >= 1) return run.lastFrom < exitTime && exitTime <= run.lastTo;
    // Counts how often the exit time lies at or before x. With exitTime 0.75, a step from 1.7 to
    // 1.8 goes from 1 to 2 and has passed it; a step from 0.8 to 1.2 stays at 1 and has not.
    auto passes = [exitTime](double x) {
        return x >= exitTime ? std::floor(x - exitTime) + 1 : 0.0;
    };
    return passes(run.lastTo) > passes(run.lastFrom);
}

// Lowers just the triggers this transition asked for. Layers are tried in order, so a trigger used
// here is gone for later layers in the same advance.
void Animator::Fire(size_t layer, const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (c.mode == AnimatorConditionMode::Trigger) slots_[c.parameter].flag = false;
    if (t.duration > 0) {
        StartCrossFade(layer, t.target, t.duration);
    } else {
        Enter(layer, t.target, 0);
    }
}

// Takes at most one transition per call: any-state ones first, then the state's own, the first
// that holds in list order. A crossfade blocks them all until it ends, and triggers set meanwhile
// wait in their slots.
void Animator::TryTransition(size_t layer) {
    LayerRun& run = layers_[layer];
    if (run.next >= 0) return;
    const AnimatorLayer& def = controller_->layers()[layer];
    for (const AnimatorTransition& t : def.anyState) {
        if (t.target == run.state && !t.canTransitionToSelf) continue;
        if (Holds(t)) return Fire(layer, t);
    }
    for (const AnimatorTransition& t : def.states[run.state].transitions) {
        // Reads the range left by the last advance. In a looping state, conditions met later have
        // missed that pass.
        if (t.hasExitTime && !ExitReached(run, t.exitTime)) continue;
        if (Holds(t)) return Fire(layer, t);
    }
}

// ---- playing

// Advances `play` and sends its events; false when an event changed what plays on this layer (or
// the controller), so the caller must not go on with it.
bool Animator::Step(size_t layer, ClipPlayback& play, double delta) {
    const AnimationClip* clip = play.clip();
    const uint64_t generation = generation_;
    const uint64_t epoch = layers_[layer].epoch;
    bool intact = true;
    play.Advance(delta, [&](const AnimationEvent& event) {
        SendEvent(*clip, event);
        // The generation is compared first: after a Reset, layers_ may no longer have this layer,
        // and && then leaves it unread.
        intact = generation_ == generation && layers_[layer].epoch == epoch;
        return intact;
    });
    return intact;
}

// Must run before Step, as ClipSeconds needs the elapsed time from before the advance. A step of
// 0.1 s at weight 0.5 with velocity z 1.5 and angular speed 90 adds 0.075 units and 4.5 degrees.
void Animator::AddRootMotion(const ClipPlayback& play, double delta, double weight) {
    const AnimationClip* clip = play.clip();
    if (!clip || !clip->hasRootMotion() || weight <= 0) return;
    const double seconds = ClipSeconds(play, delta) * weight;
    rootShift_ += clip->rootVelocity() * static_cast<float>(seconds);
    rootTurn_ += clip->rootAngularSpeed() * seconds;
}

// Advances the current state, then the next one of a crossfade, and makes that one current when
// the fade is full. A false Step ends the work at once, since an event has already set the layer
// up anew.
void Animator::AdvanceLayer(size_t layer, double delta) {
    const AnimatorLayer& def = controller_->layers()[layer];
    // Only the base layer moves the root. During a crossfade each state's motion counts by the
    // weight its curves get when sampled after this advance.
    double nextWeight = 0;
    {
        const LayerRun& run = layers_[layer];
        // A fade at 0.05 of 0.2 s with a delta of 0.05 gives the next state 0.5 and leaves the
        // current one 0.5.
        if (run.next >= 0)
            nextWeight =
                run.fadeDuration > 0 ? std::min(1.0, (run.fade + delta) / run.fadeDuration) : 1.0;
    }
    {
        LayerRun& run = layers_[layer];
        const double from = run.play.normalizedTime();
        const double step = delta * StateSpeed(def.states[run.state]);
        // The step's motion counts before its events run, whatever they do to the animator.
        if (layer == 0) AddRootMotion(run.play, step, 1 - nextWeight);
        if (!Step(layer, run.play, step)) return;
        LayerRun& after = layers_[layer];
        after.lastFrom = from;
        after.lastTo = after.play.normalizedTime();
        if (after.next < 0) return;
    }
    LayerRun& run = layers_[layer];
    const double from = run.nextPlay.normalizedTime();
    const double step = delta * StateSpeed(def.states[run.next]);
    if (layer == 0) AddRootMotion(run.nextPlay, step, nextWeight);
    if (!Step(layer, run.nextPlay, step)) return;
    LayerRun& after = layers_[layer];
    // The fade runs on the animator's time, not scaled by either state's speed, so a state at
    // speed 0 still fades.
    after.fade += delta;
    if (after.fade < after.fadeDuration) return;
    // The next state takes over with its playback position, so its clip does not start again. Its
    // last range is kept too, so an exit time passed in this step still counts.
    after.state = after.next;
    after.play = after.nextPlay;
    after.next = -1;
    after.fade = after.fadeDuration = 0;
    after.lastFrom = from;
    after.lastTo = after.play.normalizedTime();
    ++after.epoch;
}

// The base layer is applied at full weight whatever its definition says, and later layers follow
// in order. In a crossfade the current state gets the layer's weight and the next one, applied
// after it, weight times fade: a weight of 0.5 halfway through the fade gives 0.25.
void Animator::Sample() {
    const auto& defs = controller_->layers();
    for (size_t i = 0; i < layers_.size(); ++i) {
        const AnimatorLayer& def = defs[i];
        const LayerRun& run = layers_[i];
        const float weight = i == 0 ? 1.0f : def.weight;
        if (weight <= 0) continue;
        if (const auto& clip = def.states[run.state].clip)
            BindingFor(clip).Apply(run.play.sampleTime(), weight);
        if (run.next < 0) continue;
        const float fade = run.fadeDuration > 0
                               ? static_cast<float>(std::min(1.0, run.fade / run.fadeDuration))
                               : 1;
        if (const auto& clip = def.states[run.next].clip)
            BindingFor(clip).Apply(run.nextPlay.sampleTime(), weight * fade);
    }
}

void Animator::Advance(float deltaTime) {
    rootShift_ = Vector3();
    rootTurn_ = 0;
    const auto hold = controller_;  // an event handler may replace it
    const double delta = static_cast<double>(deltaTime) * std::max(0.0f, speed);
    if (controller_ && delta <= 0) {
        // Paused (time scale 0, speed 0): states hold, transitions wait.
        Sample();
    } else if (controller_) {
        const uint64_t generation = generation_;
        bool intact = true;
        // `intact` ends the loop once an event has replaced the controller; the new states are
        // then left for the next call to advance and sample.
        for (size_t i = 0; i < layers_.size() && intact; ++i) {
            TryTransition(i);
            AdvanceLayer(i, delta);
            intact = generation_ == generation;
        }
        if (intact) Sample();
    }
    // Called in each case, so the deltas are renewed and handlers are called even without a
    // controller.
    MoveRoot(deltaTime);
}

Vector3 Animator::velocity() const {
    return frameSeconds_ > 0 ? deltaPosition_ / frameSeconds_ : Vector3();
}

Vector3 Animator::angularVelocity() const {
    if (frameSeconds_ <= 0) return Vector3();
    // In radians: 9 degrees in 0.1 s is 90 degrees, or about 1.57 radians, per second.
    return Vector3::Up() * (turnDegrees_ * Mathf::Deg2Rad / frameSeconds_);
}

void Animator::MoveRoot(float deltaTime) {
    Transform* t = transform();
    const Quaternion rotation = t->rotation();
    frameSeconds_ = std::max(0.0f, deltaTime);
    // The shift was summed in the object's own axes; the rotation from before this step's turn
    // brings it into world axes.
    deltaPosition_ = rotation * rootShift_;
    turnDegrees_ = static_cast<float>(rootTurn_);
    deltaRotation_ = rootTurn_ != 0 ? Quaternion::AngleAxis(turnDegrees_, Vector3::Up())
                                    : Quaternion::Identity();
    rootPosition_ = t->position() + deltaPosition_;
    // The turn goes on the left because its axis is the world's up, not the object's. Normalizing
    // keeps rounding from building up over many frames.
    rootRotation_ = (deltaRotation_ * rotation).Normalized();
    // An event of this advance may have stopped the animator or destroyed its object.
    if (IsBeingDestroyed() || !isActiveAndEnabled()) return;
    // Handlers are called before applyRootMotion is looked at, so they get the motion even when it
    // is off. If one takes it, the transform is left to that handler.
    if (SendAnimatorMove() || !applyRootMotion) return;
    // Nothing to move: leave the transform (and any body on it) untouched.
    if (rootShift_ == Vector3() && rootTurn_ == 0) return;
    t->SetPositionAndRotation(rootPosition_, rootRotation_);
}

// Calls the move handlers on this object and tells whether one owns the motion. A pass that found
// no handler is remembered, which saves the casts over all components until the list changes.
bool Animator::SendAnimatorMove() {
    GameObject* object = gameObject();
    if (handlersSeenOn_ == object && handlersSeenVersion_ == object->componentsVersion() &&
        !hasHandlers_)
        return false;
    // Read before the loop: if a handler adds a component, the stored version is already old and
    // the next call looks again.
    const uint64_t version = object->componentsVersion();
    bool anyHandler = false;
    bool handled = false;
    // By index: a handler may add components to this object, or disable and destroy them.
    for (size_t i = 0; i < object->components().size(); ++i) {
        // Tested before each component, because a handler may have ended this animator. Returning
        // true keeps MoveRoot from touching the transform afterwards.
        if (IsBeingDestroyed() || !isActiveAndEnabled()) {
            handlersSeenOn_ = nullptr;  // not looked through to the end
            return true;
        }
        Component* c = object->components()[i].get();
        auto* handler = dynamic_cast<IAnimatorMoveHandler*>(c);
        if (!handler) continue;
        anyHandler = true;
        if (!c->IsAlive() || c->IsBeingDestroyed() || !c->isActiveAndEnabled()) continue;
        handled = true;
        // One added this frame has not started yet: it owns the motion but is called from the
        // next frame on, after its Start.
        if (c->hasStarted()) handler->OnAnimatorMove();
    }
    // A handler disabled now may be enabled later without the list changing: remember that there
    // is one at all, not whether it is enabled.
    handlersSeenOn_ = object;
    handlersSeenVersion_ = version;
    hasHandlers_ = anyHandler;
    return handled;
}

}  // namespace engine
