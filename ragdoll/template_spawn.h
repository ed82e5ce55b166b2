#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/quaternion.h"
#include "engine/core/ref.h"
#include "engine/core/vector3.h"

namespace engine {
class Scene;
}

namespace ragdoll {

// Makes an instance of the template `scene` knows as `name` (at the template's own place, or at
// `position` and `rotation`). Null when it cannot, and `error` says why: "template 'X' not found",
// or the scene's reason for a broken template (which the scene has logged already).
engine::Ref<engine::GameObject> SpawnTemplate(engine::Scene& scene, const std::string& name,
                                              std::string* error);
engine::Ref<engine::GameObject> SpawnTemplate(engine::Scene& scene, const std::string& name,
                                              const engine::Vector3& position,
                                              const engine::Quaternion& rotation,
                                              std::string* error);

}  // namespace ragdoll
