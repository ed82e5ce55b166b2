#include "game/creatures/gaitstride_nav.h"

#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "game/core/game_const.h"
#include "game/creatures/pointer_hit.h"

namespace game {

namespace {

// Within this of the clicked point the character stands; up to kSlowUntil it slows down.
constexpr float kStandWithin = 0.3f;
constexpr float kSlowUntil = 2.0f;
constexpr float kSlowRate = 0.25f;
constexpr float kCruise = 0.5f;
constexpr float kClickReach = 100.0f;

}  // namespace

void GaitstrideNav::Start() {
    if (!animator) animator.Reset(GetComponent<engine::Animator>());
    if (!agent) agent.Reset(GetComponent<engine::NavMeshAgent>());
    targetPoint = transform()->position();
    if (engine::NavMeshAgent* a = agent.get()) {
        a->ResetPath();
        // The root motion moves the character; the agent only turns it.
        a->updatePosition = false;
    } else {
        engine::Log::Error("GaitstrideNav on '" + gameObject()->name() +
                           "': no NavMeshAgent on the object, it cannot walk");
    }
    if (!animator)
        engine::Log::Error("GaitstrideNav on '" + gameObject()->name() +
                           "': no Animator on the object, nothing will walk it");
}

void GaitstrideNav::Update() {
    const float d = engine::Vector3::Distance(transform()->position(), targetPoint);
    const float locomotion = d < kStandWithin ? 0 : (d < kSlowUntil ? d * kSlowRate : kCruise);
    if (engine::Animator* a = animator.get()) a->SetFloat(GameConst::kAniLocomotion, locomotion);

    if (!engine::Input::GetMouseButtonDown(static_cast<int>(engine::MouseButton::Right))) return;
    const std::optional<engine::RaycastHit> hit = PointerHit(kClickReach);
    if (!hit) return;
    targetPoint = hit->point;
    if (engine::NavMeshAgent* a = agent.get()) a->SetDestination(targetPoint);
}

void GaitstrideNav::OnAnimatorMove() {
    engine::Animator* a = animator.get();
    engine::NavMeshAgent* nav = agent.get();
    if (!a || !nav) return;
    const engine::Vector3 root = a->rootPosition();
    const engine::Vector3 next(root.x, nav->nextPosition().y, root.z);
    nav->SetNextPosition(next);
    transform()->SetPosition(next);
}

}  // namespace game
