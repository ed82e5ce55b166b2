#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/value.h"
#include "engine/core/vector3.h"

namespace engine {

// A float field of a component on the animated object ("" ) or on a descendant ("Arm/Hand").
struct ClipCurve {
    std::string path;
    std::string type;   // registered name of the component's own type (not a base type)
    std::string field;  // a float field of that type
    AnimationCurve curve;
};

// A method called by name on the components of the animated object when playback passes `time`.
struct AnimationEvent {
    float time = 0;
    std::string function;
    Value argument;  // monostate: none
};

// Keyframed curves on component fields plus timed events, read from JSON:
//   {"length": 1.0, "loop": true,
//    "curves": [{"path": "Thigh_L", "type": "RagdollLimb", "field": "targetAngle",
//                "interpolation": "linear" | "step" | "smooth",
//                "keys": [[0, 0], [0.5, 20, 0, 0], {"time": 1, "value": 0, "inTangent": 0,
//                          "outTangent": 0, "interpolation": "step"}]}],
//    "events": [{"time": 0.4, "function": "Atk", "argument": 1}],
//    "rootMotion": {"velocity": [0, 0, 1.5], "angularSpeed": 90}}
// Keys are [time, value] or [time, value, inTangent, outTangent] or objects; smooth keys without
// tangents get the neighbours' average slope. Component types and fields are checked against the
// component registry. "rootMotion" (optional) is how the clip moves the animated object itself
// while it plays: a velocity in the object's own axes (units per second at speed 1) and a turn
// about the world up axis (degrees per second, the sense of Quaternion::AngleAxis(+deg, Up)).
class AnimationClip {
public:
    // Null with `error` ("animation clip 'Walk': curves[2].field: ...") when the text is not a
    // valid clip.
    static std::shared_ptr<AnimationClip> Parse(std::string name, std::string_view json,
                                                std::string* error);

    const std::string& name() const { return name_; }
    // Seconds.
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<ClipCurve>& curves() const { return curves_; }
    // Sorted by time; equal times keep their order in the document.
    const std::vector<AnimationEvent>& events() const { return events_; }
    // The document has a "rootMotion" member.
    bool hasRootMotion() const { return hasRootMotion_; }
    // Local space, units per second at speed 1; zero without root motion.
    const Vector3& rootVelocity() const { return rootVelocity_; }
    // Degrees per second about the world up axis; zero without root motion.
    float rootAngularSpeed() const { return rootAngularSpeed_; }

private:
    AnimationClip() = default;
    friend class AnimationClipReader;

    std::string name_;
    float length_ = 0;
    bool loop_ = false;
    std::vector<ClipCurve> curves_;
    std::vector<AnimationEvent> events_;
    bool hasRootMotion_ = false;
    Vector3 rootVelocity_;
    float rootAngularSpeed_ = 0;
};

}  // namespace engine
