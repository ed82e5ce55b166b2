#pragma once

#include "engine/anim/animator.h"
#include "engine/anim/animator_move_handler.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector3.h"
#include "engine/nav/nav_mesh_agent.h"
#include "game/creatures/nav_components.h"

namespace game {

// Click-to-move walking over the navigation mesh: a right click on a collider sends the character
// there. The path agent plans the route and turns the character; the animation's root motion, at a
// speed the distance left chooses, moves it.
class GaitstrideNav : public engine::Component, public engine::IAnimatorMoveHandler {
public:
    void Start() override;
    void Update() override;
    void OnAnimatorMove() override;

private:
    friend void RegisterNavAgentComponents();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::NavMeshAgent> agent;
    // The last destination clicked; the object's own position until then.
    engine::Vector3 targetPoint;
};

}  // namespace game
