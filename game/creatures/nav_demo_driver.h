#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/creatures/gaitstride_nav_mesh_agent.h"

namespace game {

// Drives the nav-demo scene's full walker from the mouse and keys: a left click on a collider
// sends it there, P walks it once round the patrol loop (the patrol object's children in order,
// back to the first), F turns it in place toward the camera. It draws the walker's current path.
// Each move's and turn's end is logged, so runs can be read back. Showing the path is what the
// sample is for, so it shows development lines while it lives, whatever the game chose.
class NavDemoDriver : public engine::Component {
public:
    engine::Ref<GaitstrideNavMeshAgent> walker;
    engine::Ref<engine::Transform> patrol;
    engine::Color pathColor = engine::Color(1.0f, 0.85f, 0.1f, 1.0f);
    // The path is drawn this far above the corners, so the floor does not hide it.
    float pathLift = 0.05f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void WalkToPointer();
    void Patrol();
    void FaceTheCamera();
    void DrawPath() const;

    bool linesWereShown_ = true;
    bool showingLines_ = false;
};

}  // namespace game
