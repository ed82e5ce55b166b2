#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {
class PlayerInput;
}

namespace ragdoll {

// Places a joining player's ragdoll at a random spawn point and tints its limbs with a random
// colour, so local players start apart and can tell their bodies from each other. Bound to the
// player manager's player-joined event.
class PlayerInputPosition : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> spawnPositions;
    std::vector<engine::Color> colors;

    void OnPlayerJoined(engine::PlayerInput* player);

private:
    void MoveToSpawnPoint(engine::GameObject& playerObject);
    void Tint(engine::GameObject& playerObject);
    // Logs a skipped placement or tint; `what` follows this spawner's name.
    void Warn(const std::string& what) const;
};

}  // namespace ragdoll
