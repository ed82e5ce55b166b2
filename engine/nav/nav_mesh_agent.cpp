/*
 * Moves a scene object over the navigation mesh along a planned path. The agent's real position is
 * its location on the mesh; the transform is written from it and read back only to place the agent
 * or notice outside moves. Planning stores corners and an index to the next one, and each Update
 * spends a distance budget along them, then writes position and rotation. Methods that change the
 * location go through Mesh() first, because it discards locations and paths belonging to a
 * replaced mesh.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/quaternion.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh_system.h"

namespace engine {

namespace {

constexpr float kCornerReach = 1e-3f;  // closer than this, a corner counts as reached
// Compared with the position last written, so that the agent does not mistake its own writes for
// outside moves.
constexpr float kMoved = 1e-4f;  // a transform moved further than this was moved by someone else

// Height is left out because path corners and surface points can differ in height at the same
// spot, which would keep a corner from ever counting as reached.
float GroundDistance(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

Vector3 Flat(const Vector3& v) {
    return {v.x, 0, v.z};
}

// For const methods and for code that already called Mesh(): it does not check whether the mesh
// was replaced.
const NavMesh* SceneMesh(const Component& c) {
    Scene* scene = c.scene();
    const NavMeshSystem* system = scene ? scene->FindSystem<NavMeshSystem>() : nullptr;
    return system ? system->navMesh() : nullptr;
}

}  // namespace

const NavMesh* NavMeshAgent::Mesh() {
    Scene* scene = this->scene();
    const NavMeshSystem* system = scene ? scene->FindSystem<NavMeshSystem>() : nullptr;
    if (!system || !system->navMesh()) return nullptr;
    // The flag covers the first mesh, when the stored generation has no meaning yet.
    if (!meshSeen_ || system->generation() != generation_) {
        // A new mesh: polygons of the old one mean nothing on it.
        meshSeen_ = true;
        generation_ = system->generation();
        location_ = {};
        ResetPath();
    }
    return system->navMesh();
}

// If no mesh point is near, the previous location on the same mesh is kept.
bool NavMeshAgent::Place(const Vector3& position) {
    const NavMesh* mesh = Mesh();
    if (!mesh) return false;
    const NavLocation found = mesh->Locate(position, areaMask);
    if (!found) return false;
    location_ = found;
    return true;
}

void NavMeshAgent::OnEnable() {
    if (!location_) Place(transform()->position());
}

// A target that cannot be located or planned returns false and leaves a current path running.
bool NavMeshAgent::SetDestination(const Vector3& target) {
    const NavMesh* mesh = Mesh();
    if (!mesh) return false;
    if (!location_ && !Place(transform()->position())) return false;
    const NavLocation goal = mesh->Locate(target, areaMask);
    return goal && Plan(goal);
}

// Callers must have a mesh and a valid location already, as the mesh is used unchecked. The old
// path is replaced only once the new one is known to be valid.
bool NavMeshAgent::Plan(const NavLocation& goal) {
    const NavMesh* mesh = SceneMesh(*this);
    NavMeshPath path = mesh->FindPath(location_, goal, areaMask);
    if (path.status == NavMeshPathStatus::PathInvalid) return false;
    corners_ = std::move(path.corners);
    nextCorner_ = 0;
    // The first corner is where the agent stands, so it is skipped. If the goal is there too, no
    // corner remains and the next Steer stops at once.
    while (nextCorner_ < corners_.size() &&
           GroundDistance(corners_[nextCorner_], location_.point) <= kCornerReach)
        ++nextCorner_;
    // Keeps the requested goal even when the path is partial, so replanning aims for it again.
    goal_ = goal;
    status_ = path.status;
    hasPath_ = true;
    arrived_ = false;
    return true;
}

Vector3 NavMeshAgent::destination() const {
    return hasPath_ ? goal_.point : nextPosition();
}

std::vector<Vector3> NavMeshAgent::pathCorners() const {
    if (!hasPath_) return {};
    std::vector<Vector3> out{location_.point};
    out.insert(out.end(), corners_.begin() + static_cast<std::ptrdiff_t>(nextCorner_),
               corners_.end());
    return out;
}

Vector3 NavMeshAgent::steeringTarget() const {
    if (!hasPath_ || corners_.empty()) return nextPosition();
    return nextCorner_ < corners_.size() ? corners_[nextCorner_] : corners_.back();
}

// Measured on the ground through the remaining corners: from (0,0,0) via (3,0,4) to (3,0,10) gives
// 5 + 6 = 11. A partial path is measured to its own end, not to the goal.
float NavMeshAgent::remainingDistance() const {
    if (!hasPath_) return 0;
    float total = 0;
    Vector3 from = location_.point;
    for (size_t i = nextCorner_; i < corners_.size(); ++i) {
        total += GroundDistance(from, corners_[i]);
        from = corners_[i];
    }
    return total;
}

// The location stays, so the agent remains on the mesh without a path.
void NavMeshAgent::ResetPath() {
    corners_.clear();
    nextCorner_ = 0;
    hasPath_ = false;
    arrived_ = false;
    status_ = NavMeshPathStatus::PathInvalid;
    velocity_ = Vector3::Zero();
    currentSpeed_ = 0;
}

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) const {
    path = {};
    const NavMesh* mesh = SceneMesh(*this);
    if (!mesh) return false;
    const NavLocation from =
        location_ ? location_ : mesh->Locate(transform()->position(), areaMask);
    path = mesh->FindPath(from, mesh->Locate(target, areaMask), areaMask);
    return path.status != NavMeshPathStatus::PathInvalid;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    // Placing comes first so that a failed warp keeps the current path.
    if (!Place(position)) return false;
    ResetPath();
    if (updatePosition) WriteTransform();
    return true;
}

// The path survives a stop; on resuming, the agent accelerates from zero.
void NavMeshAgent::SetIsStopped(bool stopped) {
    isStopped_ = stopped;
    if (stopped) {
        velocity_ = Vector3::Zero();
        currentSpeed_ = 0;
    }
}

void NavMeshAgent::SetVelocity(const Vector3& velocity) {
    velocity_ = velocity;
    currentSpeed_ = Flat(velocity).Magnitude();
}

// Full speed straight toward the next corner, without regard to acceleration or braking.
Vector3 NavMeshAgent::desiredVelocity() const {
    if (!hasPath_ || arrived_ || isStopped_) return Vector3::Zero();
    return Flat(steeringTarget() - location_.point).Normalized() * speed;
}

Vector3 NavMeshAgent::nextPosition() const {
    return location_ ? location_.point : transform()->position();
}

void NavMeshAgent::SetNextPosition(const Vector3& position) {
    const NavMesh* mesh = Mesh();
    if (!mesh) return;
    if (!location_ && !Place(position)) return;
    location_ = mesh->MoveAlongSurface(location_, position, areaMask);
    // The caller walks its own line: a corner it passed wide would stay ahead and pull it back
    // round, so the way on is planned again from where it is now.
    if (hasPath_ && !arrived_) Plan(goal_);
    if (updatePosition) WriteTransform();
}

void NavMeshAgent::Update() {
    const NavMesh* mesh = Mesh();
    if (!mesh) return;
    if (!location_ && !Place(transform()->position())) return;
    // Until something has been written there is no position to compare with. If the new place is
    // off the mesh, the old location stays and WriteTransform below puts the object back.
    if (updatePosition && hasWritten_ &&
        Vector3::Distance(transform()->position(), written_) > kMoved) {
        // Game code moved the object: carry on from where it is now.
        if (Place(transform()->position()) && hasPath_ && !arrived_) Plan(goal_);
    }
    const float dt = Time::deltaTime();
    // A zero time step is skipped because Steer divides by it.
    if (hasPath_ && !arrived_ && !isStopped_ && dt > 0) Steer(*mesh, dt);
    if (updatePosition) WriteTransform();
    if (updateRotation && dt > 0) Turn(dt);
}

void NavMeshAgent::Steer(const NavMesh& mesh, float dt) {
    const float stopAt = std::max(0.0f, stoppingDistance);
    float left = remainingDistance() - stopAt;
    if (left <= kCornerReach) {
        Stop();
        return;
    }
    // Speed up at `acceleration`; with auto-braking, never faster than what can still stop in time.
    float wanted = speed;
    // From v² = 2ad: with an acceleration of 8 and 1 unit left, the cap is 4 units per second. It
    // shrinks as the agent nears the stop point.
    if (autoBraking && acceleration > 0)
        wanted = std::min(wanted, std::sqrt(2 * acceleration * left));
    currentSpeed_ = acceleration > 0 ? std::min(wanted, currentSpeed_ + acceleration * dt) : wanted;
    // Capping at the distance left keeps a long frame from overshooting the stopping distance.
    float budget = std::min(currentSpeed_ * dt, left);
    const Vector3 start = location_.point;
    // One frame may pass several corners, with the leftover budget going to the next. Only ground
    // actually covered is deducted.
    while (budget > 0 && nextCorner_ < corners_.size()) {
        const Vector3 corner = corners_[nextCorner_];
        const float d = GroundDistance(location_.point, corner);
        const bool reaches = d <= budget;
        // When the corner is out of reach, d exceeds a positive budget, so the division is valid:
        // budget 1 and corner 4 away goes a quarter of the way.
        const Vector3 goal =
            reaches ? corner : location_.point + (corner - location_.point) * (budget / d);
        const NavLocation moved = mesh.MoveAlongSurface(location_, goal, areaMask);
        budget -= GroundDistance(location_.point, moved.point);
        location_ = moved;
        if (!reaches || GroundDistance(moved.point, corner) > kCornerReach)
            break;  // partway or blocked
        ++nextCorner_;
    }
    // Taken from the real displacement, so a blocked agent reports less than its current speed.
    velocity_ = (location_.point - start) * (1 / dt);
    if (remainingDistance() - stopAt <= kCornerReach) Stop();
}

void NavMeshAgent::Stop() {
    // The path is kept, so destination() still returns the goal after arrival.
    arrived_ = true;
    velocity_ = Vector3::Zero();
    currentSpeed_ = 0;
}

void NavMeshAgent::Turn(float dt) {
    // While following a path the agent faces the next corner; otherwise it faces its velocity,
    // which SetVelocity can supply.
    const Vector3 heading =
        Flat(hasPath_ && !arrived_ && !isStopped_ ? desiredVelocity() : velocity_);
    if (heading.SqrMagnitude() < 1e-8f) return;
    Transform* t = transform();
    const Quaternion facing = Quaternion::LookRotation(heading.Normalized(), Vector3::Up());
    t->SetRotation(Quaternion::RotateTowards(t->rotation(), facing, angularSpeed * dt));
}

void NavMeshAgent::WriteTransform() {
    if (!location_) return;
    transform()->SetPosition(location_.point);
    // Read back rather than copied from the location, so rounding inside the transform does not
    // look like an outside move.
    written_ = transform()->position();
    hasWritten_ = true;
}

}  // namespace engine
