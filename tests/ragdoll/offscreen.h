#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/scene.h"

namespace ragdoll::test {

// The scene's offscreen renderer, kept behind plain functions: its headers and the physics
// headers cannot meet in one translation unit yet (both define engine::Affine2D).
bool OpenOffscreen(engine::Scene& scene, int width, int height, std::string* error);
bool Screenshot(engine::Scene& scene, const std::string& path, std::string* error);
// Draws only the frames that take a screenshot (a queued shot is written by the next frame).
void DrawOnlyForScreenshots(engine::Scene& scene);
engine::Color ReadPixel(engine::Scene& scene, int x, int y);

}  // namespace ragdoll::test
