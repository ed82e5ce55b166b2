/*
 * Gives each test a Runtime of its own, so tweens and time scale don't carry over, with shortcuts
 * to its scene, player and clock. Tests advance time themselves through runtime.RunFrames.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_player.h"

// Stands in for an alpha group: one float that fades.
class Fader : public engine::Component {
public:
    float alpha = 1;
};

class TweenTest : public ::testing::Test {
protected:
    engine::Scene& scene() { return runtime.scene(); }
    engine::GameObject* Make(const char* name) { return scene().CreateGameObject(name); }
    engine::TweenPlayer& player() { return scene().GetSystem<engine::TweenPlayer>(); }
    void SetTimeScale(float scale) { scene().clock().timeScale = scale; }

    engine::Runtime runtime;
};
