#pragma once

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/vector2.h"
#include "tests/ragdoll/ragdoll_scene.h"

namespace ragdoll::test {

constexpr int kLimbLayer = 8;

// A headless scene that builds the shipped fighter templates with the real physics world,
// animator and sprites: the limb and ground layers named as the game names them, limbs passing
// through each other, a ground box whose top is at y = 0.
class FighterScene : public RagdollScene {
public:
    FighterScene();

    // Instantiates assets/templates/fighters/<name>.json with its feet at `feet`. The fighter's
    // own components (the battle world's, not built here) are left out of the template.
    engine::GameObject* Fighter(const std::string& name, engine::Vector2 feet);
    // Turns the fighter as the battle world does, through the animator's facing float.
    static void Face(engine::GameObject* fighter, bool right);
    static void Walk(engine::GameObject* fighter, bool walking);

    static engine::Vector2 Pos(engine::GameObject* fighter, const char* limb);
    // Largest gap, in degrees, between a limb's angle and its muscle's target.
    static float StandingError(engine::GameObject* fighter);

    static std::string AssetPath(const std::string& relative);
};

}  // namespace ragdoll::test
