#include "game/creatures/gaitstride_nav_mesh_agent.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/quaternion.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh_system.h"
#include "game/core/game_const.h"
#include "game/creatures/ground_plane.h"

namespace game {

namespace {

using engine::Vector3;

// Above this margin the approach distance counts as beyond the stopping distance.
constexpr float kApproachMargin = 0.00001f;
// A direction whose ground part is shorter than this gives no facing.
constexpr float kNoDirection = 1e-5f;

std::string Point(const Vector3& p) {
    return engine::Str("(", p.x, ", ", p.y, ", ", p.z, ")");
}

// Takes the callback out of its slot before calling it, so the call may start the next move.
void Report(GaitstrideNavMeshAgent::StopCallback& slot, bool result) {
    GaitstrideNavMeshAgent::StopCallback callback = std::move(slot);
    slot = nullptr;
    if (callback) callback(result);
}

}  // namespace

GaitstrideNavMeshAgent::GaitstrideNavMeshAgent()
    : _animationLocomotionParam(GameConst::kAniLocomotion) {}

void GaitstrideNavMeshAgent::Awake() {
    if (!animator) animator.Reset(GetComponent<engine::Animator>());
    if (!agent) agent.Reset(GetComponent<engine::NavMeshAgent>());
    locomotionParamHash = engine::Animator::StringToHash(_animationLocomotionParam);
    if (engine::NavMeshAgent* a = Agent()) {
        // The root motion moves the character and this component turns it.
        a->updatePosition = false;
        a->updateRotation = false;
    } else {
        engine::Log::Error("GaitstrideNavMeshAgent on '" + gameObject()->name() +
                           "': no NavMeshAgent on the object, it cannot move");
    }
    if (!animator)
        engine::Log::Error("GaitstrideNavMeshAgent on '" + gameObject()->name() +
                           "': no Animator on the object, nothing will walk it");
    // The settings are edited in templates, so they are put right once they are all read: the
    // lowest moving value is never below standing, and the approach distance lies beyond the
    // stopping distance so that the damping band is never inverted.
    _animationMovingMinValue = std::max(_animationMovingMinValue, _animationStandingValue);
    if (_approachDistance < StoppingDistance())
        _approachDistance = StoppingDistance() + kApproachMargin;
}

void GaitstrideNavMeshAgent::SetAnimationLocomotionParam(const std::string& name) {
    _animationLocomotionParam = name;
    locomotionParamHash = engine::Animator::StringToHash(name);
}

float GaitstrideNavMeshAgent::StoppingDistance() const {
    const engine::NavMeshAgent* a = Agent();
    return a ? a->stoppingDistance : 0;
}

void GaitstrideNavMeshAgent::SetStoppingDistance(float distance) {
    if (engine::NavMeshAgent* a = Agent()) a->stoppingDistance = distance;
}

float GaitstrideNavMeshAgent::AngularSpeed() const {
    const engine::NavMeshAgent* a = Agent();
    return a ? a->angularSpeed : 0;
}

void GaitstrideNavMeshAgent::SetAngularSpeed(float degreesPerSecond) {
    if (engine::NavMeshAgent* a = Agent()) a->angularSpeed = degreesPerSecond;
}

std::vector<Vector3> GaitstrideNavMeshAgent::NavPathCorners() const {
    const engine::NavMeshAgent* a = Agent();
    return a ? a->pathCorners() : std::vector<Vector3>{};
}

void GaitstrideNavMeshAgent::OnDisable() {
    StopMoving();
}

void GaitstrideNavMeshAgent::EndUnderWay(bool moves, bool turns) {
    const auto underWay = [&] { return (moves && destination_) || (turns && targetForward_); };
    for (int round = 0; round < kEndRounds && underWay(); ++round) {
        if (moves && destination_)
            StopMoving();
        else
            StopRotating();
    }
    if (!underWay()) return;
    engine::Log::Error(engine::Str("GaitstrideNavMeshAgent on '", gameObject()->name(),
                                   "': its callbacks started a new move or turn ", kEndRounds,
                                   " times in a row as each ended; the last ends unreported"));
    if (moves && destination_) {
        onMovingStop = nullptr;
        StopMoving();
    }
    if (turns && targetForward_) {
        onRotateStop = nullptr;
        StopRotating();
    }
}

bool GaitstrideNavMeshAgent::SetDestination(Vector3 destination, StopCallback onStop) {
    EndUnderWay(true, false);
    engine::NavMeshAgent* a = Agent();
    if (!a || !a->SetDestination(destination)) {
        if (onStop) onStop(false);
        return false;
    }
    destination_ = a->destination();
    onMovingStop = std::move(onStop);
    return true;
}

void GaitstrideNavMeshAgent::SetPath(std::vector<Vector3> points, StopCallback onStop) {
    EndUnderWay(true, false);
    const size_t count = points.size();
    wayPoints = std::move(points);
    if (wayPoints.empty()) {
        if (onStop) onStop(true);
        return;
    }
    if (TakeNextWayPoint()) {
        onMovingStop = std::move(onStop);
        return;
    }
    engine::Log::Error(engine::Str("GaitstrideNavMeshAgent on '", gameObject()->name(),
                                   "': none of the ", count,
                                   " waypoints of the path can be reached"));
    destination_.reset();
    if (onStop) onStop(false);
}

bool GaitstrideNavMeshAgent::TakeNextWayPoint() {
    engine::NavMeshAgent* a = Agent();
    while (!wayPoints.empty()) {
        destination_ = wayPoints.front();
        wayPoints.erase(wayPoints.begin());
        if (a && a->SetDestination(*destination_)) {
            destination_ = a->destination();
            return true;
        }
        engine::Log::Error("GaitstrideNavMeshAgent on '" + gameObject()->name() +
                           "': no path to waypoint " + Point(*destination_) + ", skipping it");
    }
    return false;
}

bool GaitstrideNavMeshAgent::SetForward(Vector3 forward, bool stopMoving, StopCallback onStop) {
    EndUnderWay(false, true);
    const Vector3 flat = Flat(forward);
    if (flat.Magnitude() < kNoDirection) {
        engine::Log::Error("GaitstrideNavMeshAgent on '" + gameObject()->name() + "': facing " +
                           Point(forward) + " has no ground direction to turn to");
        if (onStop) onStop(true);
        return false;
    }
    if (destination_) {
        if (!stopMoving) {
            engine::Log::Error("GaitstrideNavMeshAgent on '" + gameObject()->name() +
                               "': cannot turn in place while moving");
            if (onStop) onStop(false);
            return false;
        }
        // The move's report may start a turn or another move: those end too.
        EndUnderWay(true, true);
    }
    targetForward_ = flat.Normalized();
    onRotateStop = std::move(onStop);
    return true;
}

void GaitstrideNavMeshAgent::StopMoving() {
    if (!destination_) return;
    engine::NavMeshAgent* a = Agent();
    if (!onMovingStop) {
        destination_.reset();
        wayPoints.clear();
        if (a) a->ResetPath();
        return;
    }
    StopCallback callback = std::move(onMovingStop);
    onMovingStop = nullptr;
    if (a) a->ResetPath();
    const float left = GetRemainingLinearSqrDistance(RemainingDistanceType::PathEnd);
    const float stop = StoppingDistance();
    destination_.reset();
    wayPoints.clear();
    callback(left <= stop * stop);
}

void GaitstrideNavMeshAgent::StopRotating() {
    if (!targetForward_) return;
    if (!onRotateStop) {
        targetForward_.reset();
        return;
    }
    const float angle = FacingAngle(*targetForward_);
    StopCallback callback = std::move(onRotateStop);
    onRotateStop = nullptr;
    targetForward_.reset();
    callback(angle < RotateStopAngle);
}

bool GaitstrideNavMeshAgent::MoveCharacter(const Vector3& targetPosition, bool stopMoving) {
    engine::Scene* scene = this->scene();
    const engine::NavMeshSystem* system =
        scene ? scene->FindSystem<engine::NavMeshSystem>() : nullptr;
    const engine::NavMesh* mesh = system ? system->navMesh() : nullptr;
    engine::NavMeshHit hit;
    if (!mesh ||
        !mesh->SamplePosition(targetPosition, _maxNavMeshSampleDistance, _navMeshAreaMask, hit))
        return false;
    transform()->SetPosition(hit.position);
    // The path agent goes along even when idle, or the next move would plan from where it was.
    engine::NavMeshAgent* a = Agent();
    if (a) a->Warp(hit.position);
    if (stopMoving) {
        StopMoving();
    } else if (destination_ && a) {
        if (!a->SetDestination(*destination_)) {
            // Without a path the character would walk on blindly: the move ends here.
            engine::Log::Error("GaitstrideNavMeshAgent on '" + gameObject()->name() +
                               "': no path from " + Point(hit.position) + " to " +
                               Point(*destination_) + ", the move ends");
            StopMoving();
        }
    }
    return true;
}

float GaitstrideNavMeshAgent::GetRemainingLinearSqrDistance(
    RemainingDistanceType distanceType) const {
    Vector3 to;
    switch (distanceType) {
        case RemainingDistanceType::PathEnd:
            if (destination_) to = wayPoints.empty() ? *destination_ : wayPoints.back();
            break;
        case RemainingDistanceType::WayPoint:
            if (destination_) to = *destination_;
            break;
        case RemainingDistanceType::SteeringPoint:
            if (destination_) {
                const engine::NavMeshAgent* a = Agent();
                to = a ? a->steeringTarget() : *destination_;
            }
            break;
        default:
            throw std::out_of_range(
                engine::Str("distanceType: ", static_cast<int>(distanceType),
                            " is none of PathEnd (0), WayPoint (1) and SteeringPoint (2)"));
    }
    if (!destination_) return 0;
    return (to - transform()->position()).SqrMagnitude();
}

float GaitstrideNavMeshAgent::GetRemainingLinearDistance(RemainingDistanceType distanceType) const {
    return std::sqrt(GetRemainingLinearSqrDistance(distanceType));
}

void GaitstrideNavMeshAgent::SetStopDistance(float distance) {
    SetStoppingDistance(distance);
    _approachDistance = distance;
}

void GaitstrideNavMeshAgent::SetIsLife(bool islife) {
    isLife = islife;
    if (engine::NavMeshAgent* a = Agent()) a->SetEnabled(false);
}

void GaitstrideNavMeshAgent::SetCanUpDatePosition(bool canUpDate) {
    if (engine::NavMeshAgent* a = Agent()) a->updatePosition = canUpDate;
}

void GaitstrideNavMeshAgent::CleanCallBack() {
    onMovingStop = nullptr;
}

float GaitstrideNavMeshAgent::DampMovingSpeedByRemainingDistance() const {
    const float stop = StoppingDistance();
    if (_approachDistance < stop)
        engine::Log::Error(engine::Str("GaitstrideNavMeshAgent on '", gameObject()->name(),
                                       "': approach distance ", _approachDistance,
                                       " is below the stopping distance ", stop));
    const float s = GetRemainingLinearSqrDistance(RemainingDistanceType::WayPoint);
    if (s < stop * stop) return 0;
    // Without an approach band there is nothing to slow down over (and no share to work out).
    if (_approachDistance <= 0 || s > _approachDistance * _approachDistance)
        return _animationMovingValue;
    const float t = std::sqrt(s) / _approachDistance;
    // Twice the distance share minus a quartic ease-in-out: a slow-down toward the middle of the
    // band that picks up again near its outer edge.
    const float f =
        t < 0.5f ? 2 * t - 8 * std::pow(t, 4.0f) : 2 * t - (1 - 0.5f * std::pow(2 - 2 * t, 4.0f));
    return std::max(f * _animationMovingValue, _animationMovingMinValue);
}

float GaitstrideNavMeshAgent::DampMovingSpeedByDeflection(float deflection) const {
    return _animationMovingValue * (1 - std::fabs(deflection) / 180);
}

float GaitstrideNavMeshAgent::FacingAngle(const Vector3& direction) const {
    return Vector3::Angle(Flat(transform()->forward()), direction);
}

float GaitstrideNavMeshAgent::RotateCharacter(float dt) {
    Vector3 wanted;
    if (destination_) {
        const engine::NavMeshAgent* a = Agent();
        if (!a) return 0;
        wanted = Flat(a->steeringTarget() - transform()->position());
        if (wanted.Magnitude() < kNoDirection) return 0;  // on the steering point itself
        wanted = wanted.Normalized();
    } else if (targetForward_) {
        wanted = *targetForward_;
    } else {
        return 0;
    }
    // Turn about the up axis only, by at most the agent's turning speed.
    engine::Transform* t = transform();
    const float angle = Vector3::SignedAngle(Flat(t->forward()), wanted, Vector3::Up());
    const float step = std::max(0.0f, dt * AngularSpeed());
    const float turn = engine::Mathf::Clamp(angle, -step, step);
    if (turn != 0)
        t->SetRotation(engine::Quaternion::AngleAxis(turn, Vector3::Up()) * t->rotation());
    const float left = FacingAngle(wanted);
    if (!destination_ && left < RotateStopAngle) {
        targetForward_.reset();
        Report(onRotateStop, true);
    }
    return left;
}

void GaitstrideNavMeshAgent::Update() {
    if (!isLife) return;
    const float dt = engine::Time::deltaTime();
    const float deflection = RotateCharacter(dt);
    float wanted = _animationStandingValue;
    if (destination_) {
        const float s = GetRemainingLinearSqrDistance(RemainingDistanceType::WayPoint);
        if (wayPoints.empty()) {
            const float stop = StoppingDistance();
            if (s < stop * stop) {
                StopMoving();
                return;
            }
        } else if (s < _approachDistance * _approachDistance) {
            if (!TakeNextWayPoint()) {
                StopMoving();
                return;
            }
        }
        wanted =
            std::min(DampMovingSpeedByDeflection(deflection), DampMovingSpeedByRemainingDistance());
    }
    locomotionValue = engine::Mathf::SmoothDamp(locomotionValue, wanted, locomotionVelocity,
                                                _animationLocomotionValueDampTime, dt);
    if (engine::Animator* a = animator.get()) a->SetFloat(locomotionParamHash, locomotionValue);
}

void GaitstrideNavMeshAgent::OnAnimatorMove() {
    engine::Animator* a = animator.get();
    if (!a) return;
    const Vector3 root = a->rootPosition();
    engine::Transform* t = transform();
    float height = root.y;
    if (isLife) {
        if (engine::NavMeshAgent* nav = Agent()) {
            height = nav->nextPosition().y;
            nav->SetNextPosition(t->position());
            nav->SetVelocity(a->velocity());
        }
    } else {
        t->SetRotation(a->rootRotation());
    }
    t->SetPosition({root.x, height, root.z});
}

}  // namespace game
