#pragma once

namespace engine {
class Scene;
}

namespace game {

// The game's named layers and which of them collide.
class GameLayers {
public:
    // Names the layers (process-wide): templates may name them before any scene runs.
    static void InstallNames();
    // Names the layers and sets the collision matrix of the scene's physics world: limbs pass
    // through limbs (fighters and creatures never bump), and the solid part of a pick-up rests on
    // the ground without pushing limbs.
    static void Install(engine::Scene& scene);
};

}  // namespace game
