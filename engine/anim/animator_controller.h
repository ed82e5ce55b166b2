#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClip;

enum class AnimatorParameterType { Float, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    bool defaultBool = false;  // bools; triggers start unset
};

enum class AnimatorConditionMode { Greater, Less, Equals, NotEqual, True, False, Trigger };

struct AnimatorCondition {
    int parameter = -1;
    AnimatorConditionMode mode = AnimatorConditionMode::Trigger;
    float threshold = 0;
};

struct AnimatorTransition {
    int target = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;                // normalized time of the source state
    float duration = 0;                // seconds of crossfade
    bool canTransitionToSelf = false;  // "any state" transitions only
};

struct AnimatorState {
    std::string name;
    int hash = 0;
    std::shared_ptr<const AnimationClip> clip;  // null: the state only waits
    float speed = 1;
    int speedParameter = -1;  // a float parameter that multiplies speed
    bool loop = false;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;  // the first layer always counts fully
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;

    int FindState(std::string_view name) const;
};

// Parameters and layered state machines, read from JSON:
//   {"parameters": [{"name": "walk", "type": "float", "default": 0},
//                   {"name": "attack", "type": "trigger"}, {"name": "riding", "type": "bool"}],
//    "layers": [{"name": "Base", "weight": 1, "defaultState": "Idle",
//       "states": [{"name": "Idle", "clip": "Fighter_Idle", "speed": 1, "speedParameter":
//       "walkSpeed",
//                   "loop": true,
//                   "transitions": [{"to": "Walk", "conditions": [{"parameter": "walk",
//                                     "mode": "Greater", "threshold": 0.5}], "duration": 0.1}]}],
//       "anyState": [{"to": "Attack", "conditions": [{"parameter": "attack"}]}]}]}
// Without "layers", "defaultState", "states" and "anyState" at the top form the one layer. Modes:
// Greater, Less, Equals, NotEqual (floats), True, False (bools; True when left out), Trigger.
// A transition has conditions, an exit time ("exitTime" implies "hasExitTime"), or both. Exit times
// are normalized (1: the end of the state's clip; a state without a clip counts seconds) and
// durations are seconds. "any state" transitions skip the current state unless canTransitionToSelf.
class AnimatorController {
public:
    // Clips named by states; an empty `error` with a null clip means "not found".
    using ClipLoader = std::function<std::shared_ptr<const AnimationClip>(const std::string& name,
                                                                          std::string& error)>;

    // Null with `error` ("animator controller 'Fighter': layers[0].states[1].clip: ...") when the
    // text is not a valid controller or names a clip that cannot be loaded.
    static std::shared_ptr<AnimatorController> Parse(std::string name, std::string_view json,
                                                     const ClipLoader& loadClip,
                                                     std::string* error);

    const std::string& name() const { return name_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorLayer>& layers() const { return layers_; }
    int FindParameter(std::string_view name) const;
    int FindParameter(int hash) const;

private:
    AnimatorController() = default;
    friend class AnimatorControllerReader;

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorLayer> layers_;
};

// Parameter and state ids, as Animator::StringToHash gives them.
int AnimatorHash(std::string_view name);

}  // namespace engine
