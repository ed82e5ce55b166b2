#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/vector2.h"

namespace ragdoll {

// How a limb IK finds its number of segments.
enum class ChainLengthResolver {
    Automatic = 0,  // count the segments from `firstLimb` to `lastLimb`
    Manually = 1    // use `chainLength` as set
};

// Makes a chain of limbs reach for a target. It never moves bodies: after the frame's updates it
// solves the chain's points (forward-and-backward reaching, root end fixed), turns each solved
// segment into a world angle and writes it into the limb's muscle; the limbs' own physics steps
// turn the bodies. The chain runs from `firstLimb` (the reaching end) toward the root along each
// object's first anchored joint to its connected body.
class RagdollLimbIK : public engine::Component {
public:
    engine::Ref<engine::Transform> ikTarget;
    engine::Ref<engine::Transform> firstLimb;
    engine::Ref<engine::Transform> lastLimb;  // optional root-side end
    ChainLengthResolver chainLengthResolver = ChainLengthResolver::Manually;
    int chainLength = 0;  // segments
    bool isActive = false;
    int iterations = 10;
    bool isUseIKForce = true;
    float ikMuscleForce = 1;
    bool forceLimbToBeActive = true;
    float angleOffset = 0;  // degrees, added to every written angle
    // Editor drawing only.
    bool drawGizmos = false;
    float gizmoSize = 0.075f;
    engine::Color gizmoColor = engine::Color::Blue();

    void Awake() override;
    void LateUpdate() override;

    // The chain as last built and solved: index 0 is the root end, the last is `firstLimb`.
    const std::vector<engine::Ref<engine::Transform>>& chainTransforms() const {
        return chainTransforms_;
    }
    const std::vector<engine::Vector2>& chainPoints() const { return chainPoints_; }
    const std::vector<float>& boneLengths() const { return boneLengths_; }
    ChainLengthResolver appliedChainLengthResolver() const { return appliedChainLengthResolver_; }

private:
    void initialize();
    bool needsRebuild() const;
    void inverseKinematic();
    void writeMuscles(const engine::Vector2& target);
    // The body that `current`'s first anchored joint holds on to, or null (end of the chain).
    engine::Transform* getNextLimb(engine::Transform* current) const;
    // true: objects to the end of the chain (`firstLimb` included); false: segments from
    // `firstLimb` to `lastLimb`. An object reached a second time ends the walk.
    int calculateChainLength(bool calculateMaxLength) const;
    float calculateCompleteLimbLength() const;

    ChainLengthResolver appliedChainLengthResolver_ = ChainLengthResolver::Automatic;
    std::vector<engine::Ref<engine::Transform>> chainTransforms_;
    std::vector<engine::Vector2> chainPoints_;
    std::vector<float> boneLengths_;
    bool built_ = false;
};

}  // namespace ragdoll
