/*
 * Forwards each call to the scene's Renderer system, so that tests can open an offscreen target,
 * take screenshots and read pixels without including the renderer's headers. No state is kept
 * here; results and error text pass straight through.
 */
#include "tests/ragdoll/offscreen.h"

#include "engine/render/renderer.h"

namespace ragdoll::test {

bool OpenOffscreen(engine::Scene& scene, int width, int height, std::string* error) {
    return scene.GetSystem<engine::Renderer>().OpenOffscreen(width, height, error);
}

bool Screenshot(engine::Scene& scene, const std::string& path, std::string* error) {
    return scene.GetSystem<engine::Renderer>().Screenshot(path, error);
}

void DrawOnlyForScreenshots(engine::Scene& scene) {
    scene.GetSystem<engine::Renderer>().SetDrawEveryFrame(false);
}

engine::Color ReadPixel(engine::Scene& scene, int x, int y) {
    return scene.GetSystem<engine::Renderer>().ReadPixel(x, y);
}

}  // namespace ragdoll::test
