/*
 * Turns mouse and key input into requests to one walker and draws the path it is following. Each
 * frame the input is handled first, then the path is drawn from the walker's current corners.
 * Requests return at once; their outcome arrives later or immediately through a logging callback.
 * Start and OnDestroy bracket a change to the global debug-line switch.
 */
#include "game/creatures/nav_demo_driver.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/input/key_code.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/creatures/pointer_hit.h"

namespace game {

namespace {

constexpr float kClickReach = 100.0f;
// Each frame's path lines outlive the frame a little, so a screenshot taken between two frames
// (as scripts take them) still shows the path.
constexpr float kPathLineSeconds = 0.1f;

// Logs how a move or a turn of the demo walker ended.
GaitstrideNavMeshAgent::StopCallback Report(std::string what) {
    // The callback owns its text, because it may run long after Report has returned.
    return [what = std::move(what)](bool done) {
        engine::Log::Info("nav-demo: " + what + (done ? " done" : " cut short"));
    };
}

}  // namespace

void NavDemoDriver::Start() {
    // Read before the switch is turned on; afterwards the earlier setting would be lost.
    linesWereShown_ = engine::DebugDraw::shown();
    engine::DebugDraw::SetShown(true);
    showingLines_ = true;
    if (!walker)
        engine::Log::Error("NavDemoDriver on '" + gameObject()->name() +
                           "': no walker (GaitstrideNavMeshAgent) to drive");
    if (!patrol)
        engine::Log::Error("NavDemoDriver on '" + gameObject()->name() +
                           "': no patrol object, P does nothing");
}

void NavDemoDriver::OnDestroy() {
    // Without a prior Start, linesWereShown_ holds only its default, and restoring it could switch
    // lines on.
    if (showingLines_) engine::DebugDraw::SetShown(linesWereShown_);
}

void NavDemoDriver::Update() {
    if (walker) {
        if (engine::Input::GetMouseButtonDown(static_cast<int>(engine::MouseButton::Left)))
            WalkToPointer();
        if (engine::Input::GetKeyDown(engine::KeyCode::P)) Patrol();
        if (engine::Input::GetKeyDown(engine::KeyCode::F)) FaceTheCamera();
    }
    DrawPath();
}

void NavDemoDriver::WalkToPointer() {
    // A miss leaves the current move alone.
    if (const std::optional<engine::RaycastHit> hit = PointerHit(kClickReach))
        walker->SetDestination(hit->point, Report("walk"));
}

void NavDemoDriver::Patrol() {
    engine::Transform* loop = patrol.get();
    if (!loop || loop->children().empty()) return;
    std::vector<engine::Vector3> points;
    for (engine::Transform* point : loop->children()) points.push_back(point->position());
    // Children A, B, C become A, B, C, A; the empty check above keeps front() valid.
    points.push_back(points.front());
    walker->SetPath(points, Report("patrol"));
}

void NavDemoDriver::FaceTheCamera() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // Passing true lets the turn interrupt a move, which would otherwise make SetForward refuse.
    walker->SetForward(camera->transform()->position() - walker->transform()->position(), true,
                       Report("turn"));
}

void NavDemoDriver::DrawPath() const {
    const GaitstrideNavMeshAgent* agent = walker.get();
    if (!agent || !agent->Destination()) return;
    const std::vector<engine::Vector3> corners = agent->NavPathCorners();
    const engine::Vector3 lift(0, pathLift, 0);
    // Starting at 1 pairs each corner with the one before: four corners give three lines, none or
    // one give nothing.
    for (size_t i = 1; i < corners.size(); ++i)
        engine::DebugDraw::Line(corners[i - 1] + lift, corners[i] + lift, pathColor,
                                kPathLineSeconds);
}

}  // namespace game
