#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/vector3.h"
#include "engine/nav/nav_mesh.h"

namespace engine {

// Walks its object over the scene's navigation mesh (NavMeshSystem) toward a destination: it plans
// a path of corners, steers for the next one, speeds up with `acceleration` up to `speed`, brakes
// to stop `stoppingDistance` short of the end, and turns to face where it goes at `angularSpeed`.
// With updatePosition off it only tracks where the object should be (nextPosition) and leaves the
// transform to the caller, who may feed positions back through SetNextPosition; updateRotation off
// leaves the rotation alone. Distances are measured on the ground (x-z) plane. Steps in its Update,
// on scaled time.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;           // units per second
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;    // units per second squared
    float stoppingDistance = 0;
    bool autoBraking = true;  // slow down to stop at the end rather than overshoot
    bool updatePosition = true;
    bool updateRotation = true;
    int areaMask = kNavAllAreas;

    // Plans a path to the mesh point nearest `target`; false when the agent is off the mesh, the
    // target is too far from it, or no path joins them (the current path is kept then).
    bool SetDestination(const Vector3& target);
    // The destination adopted (on the mesh), or the agent's position without a path.
    Vector3 destination() const;
    bool hasPath() const { return hasPath_; }
    // Paths are computed at once.
    bool pathPending() const { return false; }
    NavMeshPathStatus pathStatus() const {
        return hasPath_ ? status_ : NavMeshPathStatus::PathInvalid;
    }
    // The agent's position, then the corners still ahead; empty without a path.
    std::vector<Vector3> pathCorners() const;
    // The corner it is heading for (its position without a path).
    Vector3 steeringTarget() const;
    // Along the path still ahead; 0 without a path.
    float remainingDistance() const;
    // The path is over once the agent is within the stopping distance of its end.
    bool arrived() const { return hasPath_ && arrived_; }
    void ResetPath();
    // A path to `target` from where the agent stands, without following it.
    bool CalculatePath(const Vector3& target, NavMeshPath& path) const;

    // Moves the agent to the mesh point nearest `position` (the transform too when updatePosition
    // is on) and drops its path; false when there is no mesh point near it.
    bool Warp(const Vector3& position);
    bool isOnNavMesh() const { return static_cast<bool>(location_); }

    bool isStopped() const { return isStopped_; }
    // A stopped agent keeps its path but does not move.
    void SetIsStopped(bool stopped);

    Vector3 velocity() const { return velocity_; }
    void SetVelocity(const Vector3& velocity);
    // Where it would go at full speed: toward the steering target, 0 when not moving.
    Vector3 desiredVelocity() const;
    // The simulated position (the transform's when updatePosition is on).
    Vector3 nextPosition() const;
    // Slides the simulated position toward `position` along the mesh and, while following a path,
    // plans the way on again from there (a corner the caller passed wide is dropped, not walked
    // back to).
    void SetNextPosition(const Vector3& position);

    void OnEnable() override;
    void Update() override;

private:
    const NavMesh* Mesh();
    bool Place(const Vector3& position);
    bool Plan(const NavLocation& goal);
    void Steer(const NavMesh& mesh, float dt);
    void Turn(float dt);
    void WriteTransform();
    void Stop();

    NavLocation location_;
    unsigned generation_ = 0;
    bool meshSeen_ = false;
    std::vector<Vector3> corners_;
    size_t nextCorner_ = 0;
    NavLocation goal_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
    bool hasPath_ = false;
    bool arrived_ = false;
    bool isStopped_ = false;
    Vector3 velocity_;
    float currentSpeed_ = 0;
    Vector3 written_;
    bool hasWritten_ = false;
};

}  // namespace engine
