#include "engine/nav/register_nav_components.h"

#include "engine/core/type_builder.h"
#include "engine/nav/nav_mesh_agent.h"

namespace engine {

void RegisterNavComponents() {
    RegisterComponent<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("autoBraking", &NavMeshAgent::autoBraking)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Field("areaMask", &NavMeshAgent::areaMask)
        .Method("ResetPath", &NavMeshAgent::ResetPath);
}

}  // namespace engine
