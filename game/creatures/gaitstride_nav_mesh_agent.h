#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_move_handler.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector3.h"
#include "engine/nav/nav_mesh_agent.h"

namespace game {

// Steers a character over the navigation mesh while its animation's root motion moves it. The
// path agent on the same object plans the route and tracks where the character should be; this
// component turns the character toward the agent's next corner, sends the animator a locomotion
// value (standing to moving, damped by the turn and by the distance left) and lets the root motion
// do the walking. It moves to one destination or along a queue of waypoints, turns in place to a
// given facing, and reports the end of each move and each turn once through its callbacks.
class GaitstrideNavMeshAgent : public engine::Component, public engine::IAnimatorMoveHandler {
public:
    enum class RemainingDistanceType { PathEnd = 0, WayPoint = 1, SteeringPoint = 2 };
    using StopCallback = std::function<void(bool)>;

    // A turn in place is done once the facing is this close to the wanted one (degrees).
    static constexpr float RotateStopAngle = 1.0f;

    std::string _animationLocomotionParam;
    float _animationStandingValue = 0;
    float _animationMovingValue = 1;
    float _animationMovingMinValue = 0.3f;
    float _animationLocomotionValueDampTime = 0.1f;  // seconds
    float _maxNavMeshSampleDistance = 0.5f;
    int _navMeshAreaMask = -1;
    // A waypoint counts as reached this close; inside it the speed is damped.
    float _approachDistance = 0.8f;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::NavMeshAgent> agent;
    // Waypoints still to visit after the current destination, the next one first.
    std::vector<engine::Vector3> wayPoints;
    StopCallback onRotateStop;
    StopCallback onMovingStop;
    int locomotionParamHash = 0;
    float locomotionValue = 0;
    float locomotionVelocity = 0;
    // Steering and root-motion syncing run only while the character is alive.
    bool isLife = true;

    GaitstrideNavMeshAgent();

    const std::optional<engine::Vector3>& TargetForward() const { return targetForward_; }
    const std::optional<engine::Vector3>& Destination() const { return destination_; }

    const std::string& AnimationLocomotionParam() const { return _animationLocomotionParam; }
    void SetAnimationLocomotionParam(const std::string& name);
    float AnimationStandingValue() const { return _animationStandingValue; }
    void SetAnimationStandingValue(float v) { _animationStandingValue = v; }
    float AnimationMovingValue() const { return _animationMovingValue; }
    void SetAnimationMovingValue(float v) { _animationMovingValue = v; }
    float AnimationMovingMinValue() const { return _animationMovingMinValue; }
    void SetAnimationMovingMinValue(float v) { _animationMovingMinValue = v; }
    float AnimationLocomotionValueDampTime() const { return _animationLocomotionValueDampTime; }
    void SetAnimationLocomotionValueDampTime(float v) { _animationLocomotionValueDampTime = v; }
    float MaxNavMeshSampleDistance() const { return _maxNavMeshSampleDistance; }
    void SetMaxNavMeshSampleDistance(float v) { _maxNavMeshSampleDistance = v; }
    int NavMeshAreaMask() const { return _navMeshAreaMask; }
    void SetNavMeshAreaMask(int v) { _navMeshAreaMask = v; }
    float ApproachDistance() const { return _approachDistance; }
    void SetApproachDistance(float v) { _approachDistance = v; }
    // The path agent's stopping distance and turning speed (degrees per second); 0 without one.
    float StoppingDistance() const;
    void SetStoppingDistance(float distance);
    float AngularSpeed() const;
    void SetAngularSpeed(float degreesPerSecond);
    // The corners of the agent's current path.
    std::vector<engine::Vector3> NavPathCorners() const;
    // The waypoints still queued.
    const std::vector<engine::Vector3>& MovingPath() const { return wayPoints; }
    bool Enabled() const { return enabled(); }

    // Starts a move to `destination`; false (reported to `onStop` too) when the agent finds no
    // path. A move under way ends first and reports to its own callback. The arguments are taken
    // by value, so the walker's own Destination() or MovingPath() may be passed.
    bool SetDestination(engine::Vector3 destination, StopCallback onStop = nullptr);
    // Starts a move along the waypoints in order. Unreachable waypoints are logged and skipped;
    // when none can be reached the move is reported failed.
    void SetPath(std::vector<engine::Vector3> points, StopCallback onStop = nullptr);
    // Starts a turn in place to face `forward` (its ground part). False when that is no direction
    // (reported as done) or when moving without `stopMoving` (reported failed).
    bool SetForward(engine::Vector3 forward, bool stopMoving = false,
                    StopCallback onStop = nullptr);
    // Ends the move; its callback hears whether the character is within the stopping distance.
    void StopMoving();
    // Ends the turn; its callback hears whether the facing is within RotateStopAngle.
    void StopRotating();
    // Places the character at the mesh point nearest `targetPosition`; false when there is none
    // within MaxNavMeshSampleDistance.
    bool MoveCharacter(const engine::Vector3& targetPosition, bool stopMoving);
    // Straight-line distance (squared) from the character to the point of that kind; 0 when not
    // moving. Throws std::out_of_range for a value outside the three kinds.
    float GetRemainingLinearSqrDistance(RemainingDistanceType distanceType) const;
    float GetRemainingLinearDistance(RemainingDistanceType distanceType) const;
    // Both the stopping and the approach distance: no damping band is left.
    void SetStopDistance(float distance);
    // The path agent stays off either way: a dead character no longer walks the mesh, and a
    // revived one is placed again by whoever revives it.
    void SetIsLife(bool islife);
    void SetCanUpDatePosition(bool canUpDate);
    // Drops the move's callback without calling it.
    void CleanCallBack();

    // The locomotion value wanted at the current distance to the waypoint: 0 inside the stopping
    // distance, the moving value beyond the approach distance, a curve between.
    float DampMovingSpeedByRemainingDistance() const;
    // The moving value scaled down by how far the character still has to turn (degrees).
    float DampMovingSpeedByDeflection(float deflection) const;

    void Awake() override;
    void Update() override;
    void OnAnimatorMove() override;
    // However it is disabled (this component or its object), the move under way ends, reported.
    void OnDisable() override;

private:
    // A report may start the next move or turn at once; so many are ended in a row before the
    // walker gives up on the callbacks.
    static constexpr int kEndRounds = 8;

    // Ends the moves (with `moves`) and the turns (with `turns`) under way, each reporting to its
    // callback, so that a new one never overwrites one unreported. One that the callbacks keep
    // restarting is dropped unreported after kEndRounds, with an error.
    void EndUnderWay(bool moves, bool turns);
    // One turning step; returns the angle still to turn (0 when neither moving nor turning).
    float RotateCharacter(float dt);
    // Angle between the character's ground facing and `direction` (degrees).
    float FacingAngle(const engine::Vector3& direction) const;
    // Takes waypoints from the queue until the agent accepts one; false when the queue runs out.
    bool TakeNextWayPoint();
    engine::NavMeshAgent* Agent() const { return agent.get(); }

    std::optional<engine::Vector3> targetForward_;
    std::optional<engine::Vector3> destination_;
};

}  // namespace game
