/*
 * Describes three navigation components to the engine's type registry, tying a string name to each
 * listed member through a member pointer. Only the walking agent also lists methods by name; the
 * other two expose fields alone. Members absent from a chain, such as the agent's
 * locomotionParamHash, are unknown to the registration.
 */
#include "game/creatures/nav_components.h"

#include "engine/core/type_builder.h"
#include "game/creatures/gaitstride_nav.h"
#include "game/creatures/gaitstride_nav_mesh_agent.h"
#include "game/creatures/nav_demo_driver.h"

namespace game {

// The compiler checks the member pointers but not the strings beside them: renaming a member
// breaks the build here, while a misspelt string still compiles. A new field needs its own line in
// the chain to be registered.
void RegisterNavAgentComponents() {
    using engine::RegisterComponent;
    using Agent = GaitstrideNavMeshAgent;
    // The parameter's id, the callbacks and the move under way are made at run time.
    RegisterComponent<Agent>("GaitstrideNavMeshAgent")
        .Field("_animationLocomotionParam", &Agent::_animationLocomotionParam)
        .Field("_animationStandingValue", &Agent::_animationStandingValue)
        .Field("_animationMovingValue", &Agent::_animationMovingValue)
        .Field("_animationMovingMinValue", &Agent::_animationMovingMinValue)
        .Field("_animationLocomotionValueDampTime", &Agent::_animationLocomotionValueDampTime)
        .Field("_maxNavMeshSampleDistance", &Agent::_maxNavMeshSampleDistance)
        .Field("_navMeshAreaMask", &Agent::_navMeshAreaMask)
        .Field("_approachDistance", &Agent::_approachDistance)
        .Field("animator", &Agent::animator)
        .Field("agent", &Agent::agent)
        .Field("wayPoints", &Agent::wayPoints)
        .Field("locomotionValue", &Agent::locomotionValue)
        .Field("locomotionVelocity", &Agent::locomotionVelocity)
        .Field("isLife", &Agent::isLife)
        .Method("StopMoving", &Agent::StopMoving)
        .Method("StopRotating", &Agent::StopRotating)
        .Method("SetStopDistance", &Agent::SetStopDistance)
        .Method("SetIsLife", &Agent::SetIsLife)
        .Method("SetCanUpDatePosition", &Agent::SetCanUpDatePosition)
        .Method("CleanCallBack", &Agent::CleanCallBack);
    RegisterComponent<GaitstrideNav>("GaitstrideNav")
        .Field("animator", &GaitstrideNav::animator)
        .Field("agent", &GaitstrideNav::agent)
        .Field("targetPoint", &GaitstrideNav::targetPoint);
    // The driver's two private flags stay out, since Start sets them from the line-drawing state
    // it finds.
    RegisterComponent<NavDemoDriver>("NavDemoDriver")
        .Field("walker", &NavDemoDriver::walker)
        .Field("patrol", &NavDemoDriver::patrol)
        .Field("pathColor", &NavDemoDriver::pathColor)
        .Field("pathLift", &NavDemoDriver::pathLift);
}

}  // namespace game
