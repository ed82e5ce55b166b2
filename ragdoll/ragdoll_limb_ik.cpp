#include "ragdoll/ragdoll_limb_ik.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/anchored_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "ragdoll/ragdoll_limb.h"

namespace ragdoll {

namespace {

// The chain lives in the x/y play field: depth never counts toward reach or bone length, so a
// target at another z (one that follows the pointer sits on the camera's plane) is reached alike.
engine::Vector2 PlanarPosition(const engine::Transform& t) {
    const engine::Vector3 p = t.position();
    return {p.x, p.y};
}

// Below this the end limb has arrived: the direction to the target is only noise, and following
// it would make the hand spin on the spot.
constexpr float kArrivedDistance = 1e-4f;

}  // namespace

void RagdollLimbIK::Awake() {
    initialize();
}

void RagdollLimbIK::LateUpdate() {
    if (!isActive || !ikTarget || !firstLimb) return;
    if (needsRebuild()) initialize();
    if (!built_) return;
    inverseKinematic();
}

bool RagdollLimbIK::needsRebuild() const {
    if (!built_ || chainLength != static_cast<int>(boneLengths_.size()) ||
        chainLengthResolver != appliedChainLengthResolver_)
        return true;
    // A limb of the chain was destroyed: walk the joints again rather than read a lost object.
    return std::any_of(chainTransforms_.begin(), chainTransforms_.end(),
                       [](const engine::Ref<engine::Transform>& t) { return !t; });
}

engine::Transform* RagdollLimbIK::getNextLimb(engine::Transform* current) const {
    if (!current) return nullptr;
    auto* joint = current->gameObject()->GetComponent<engine::AnchoredJoint2D>();
    if (!joint) return nullptr;
    engine::Rigidbody2D* body = joint->connectedBody();
    return body ? body->transform() : nullptr;
}

int RagdollLimbIK::calculateChainLength(bool calculateMaxLength) const {
    std::vector<engine::Transform*> visited;
    engine::Transform* current = firstLimb.get();
    int count = 0;
    while (current && (calculateMaxLength || current != lastLimb.get())) {
        visited.push_back(current);
        current = getNextLimb(current);
        ++count;
        // Joints that lead back to a limb already counted close a loop: the chain ends there.
        if (std::find(visited.begin(), visited.end(), current) != visited.end()) break;
    }
    return count;
}

float RagdollLimbIK::calculateCompleteLimbLength() const {
    float total = 0;
    for (float length : boneLengths_) total += length;
    return total;
}

void RagdollLimbIK::initialize() {
    appliedChainLengthResolver_ = chainLengthResolver;
    if (!firstLimb) {
        built_ = false;
        return;
    }
    const int objects = calculateChainLength(true);
    if (!lastLimb)
        appliedChainLengthResolver_ = ChainLengthResolver::Manually;
    else if (appliedChainLengthResolver_ == ChainLengthResolver::Automatic)
        chainLength = calculateChainLength(false);
    // A negative length asks for no segments; the chain never holds more limbs than it has.
    chainLength = std::clamp(chainLength, 0, objects - 1);

    // Walk from the reaching end toward the root, then store root first. The walk stops at a loop
    // like the count does, so it always finds the limbs the count promised.
    std::vector<engine::Transform*> walk{firstLimb.get()};
    while (static_cast<int>(walk.size()) < chainLength + 1) {
        engine::Transform* next = getNextLimb(walk.back());
        if (!next || std::find(walk.begin(), walk.end(), next) != walk.end()) break;
        walk.push_back(next);
    }
    chainLength = static_cast<int>(walk.size()) - 1;
    std::reverse(walk.begin(), walk.end());

    chainTransforms_.assign(walk.begin(), walk.end());
    chainPoints_.assign(walk.size(), engine::Vector2::Zero());
    boneLengths_.assign(chainLength, 0.0f);
    for (int k = 0; k < chainLength; ++k) {
        boneLengths_[k] =
            engine::Vector2::Distance(PlanarPosition(*walk[k + 1]), PlanarPosition(*walk[k]));
    }
    built_ = true;
}

void RagdollLimbIK::inverseKinematic() {
    const int n = chainLength;
    const engine::Vector2 target = PlanarPosition(*ikTarget);
    if (!std::isfinite(target.x) || !std::isfinite(target.y)) return;
    for (int i = 0; i <= n; ++i) chainPoints_[i] = PlanarPosition(*chainTransforms_[i]);

    const float reach = engine::Vector2::Distance(chainPoints_[0], target);
    if (reach >= calculateCompleteLimbLength()) {
        const engine::Vector2 d = (target - chainPoints_[0]).Normalized();
        for (int i = 1; i <= n; ++i)
            chainPoints_[i] = chainPoints_[i - 1] + d * boneLengths_[i - 1];
    } else {
        for (int iteration = 0; iteration < iterations; ++iteration) {
            chainPoints_[n] = target;
            for (int k = n - 1; k >= 1; --k) {
                chainPoints_[k] =
                    chainPoints_[k + 1] +
                    (chainPoints_[k] - chainPoints_[k + 1]).Normalized() * boneLengths_[k];
            }
            for (int k = 1; k <= n; ++k) {
                chainPoints_[k] =
                    chainPoints_[k - 1] +
                    (chainPoints_[k] - chainPoints_[k - 1]).Normalized() * boneLengths_[k - 1];
            }
        }
    }
    writeMuscles(target);
}

void RagdollLimbIK::writeMuscles(const engine::Vector2& target) {
    const int n = chainLength;
    for (int i = 0; i <= n; ++i) {
        RagdollLimb* limb = chainTransforms_[i]->gameObject()->GetComponent<RagdollLimb>();
        if (!limb) continue;
        if (forceLimbToBeActive) limb->isMuscleActive = true;
        if (isUseIKForce) limb->muscleForce = ikMuscleForce;
        engine::Vector2 dir;
        if (i < n) {
            dir = (chainPoints_[i + 1] - chainPoints_[i]).Normalized();
        } else if (engine::Vector2::Distance(target, chainPoints_[n]) >= kArrivedDistance) {
            dir = (target - chainPoints_[n]).Normalized();
        } else if (n > 0) {
            dir = (chainPoints_[n] - chainPoints_[n - 1]).Normalized();
        } else {
            continue;  // a lone limb on its target has no direction to take: it keeps its angle
        }
        limb->muscleRotation =
            engine::Vector2::SignedAngle(engine::Vector2::Down(), dir) + angleOffset;
    }
}

}  // namespace ragdoll
