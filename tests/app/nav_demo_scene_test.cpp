#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/game_app.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/creatures/ground_plane.h"
#include "tests/app/pitched_view.h"
#include "tests/app/scene_run_fixture.h"
#include "tests/app/test_output_folder.h"

namespace {

namespace fs = std::filesystem;
using app::test::ShotFolder;
using app::test::Words;
using engine::Vector3;
using game::GroundDistance;

// The scene's camera: at (0, 13, 12.5), looking toward -z (as cameras do) pitched 50 degrees
// down, 40 degrees of vertical view on a 1280 x 720 screen.
const app::test::PitchedView kView{Vector3(0, 13, 12.5f), 50, 40};

engine::GameObject* Root(engine::Scene& scene, const std::string& name) {
    for (engine::Transform* root : scene.roots())
        if (root->gameObject()->name() == name) return root->gameObject();
    return nullptr;
}

using NavDemoSceneTest = app::test::SceneRunFixture<>;

// A left click sends the orange walker round the long block to the point; P walks it once round
// the patrol loop (back to its first point); a right click at the same point sends the blue walker
// there while the orange one patrols; back at its first point, F turns it in place to face the
// camera. A shot mid-way shows both walkers, the blocks and the path.
TEST_F(NavDemoSceneTest, WalkersReachWhatTheyAreSentTo) {
    const Vector3 target(2.5f, 0, 3.5f);
    const Vector3 patrolStart(1, 0, -4);
    const fs::path walking = ShotFolder("nav-demo") / "nav-demo-walking.png";
    const fs::path last = ShotFolder("nav-demo") / "nav-demo-end.png";
    fs::remove(walking);
    fs::remove(last);
    std::ostringstream script;
    script << "wait 0.5\n"
           << "tap " << Words(kView.Pixel(target)) << "\n"
           << "wait 6\n"
           << "key p\n"
           << "wait 0.3\n"
           << "hold mouseright 0.05\n"
           << "wait 1.2\n"
           << "screenshot \"" << walking.string() << "\"\n"
           << "wait 12\n"
           << "key f\n";
    engine::LogCapture log;
    app::GameApp game(HeadlessRun("nav-demo", script.str(), 24, last));
    ASSERT_EQ(game.Run(), 0);
    for (const engine::LogRecord& record : log.Records())
        EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "nav-demo: walk done"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "nav-demo: patrol done"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "nav-demo: turn done"));
    EXPECT_FALSE(log.Contains("cut short"));
    EXPECT_TRUE(fs::exists(walking));
    EXPECT_TRUE(fs::exists(last));

    engine::Scene& scene = game.runtime().scene();
    engine::GameObject* eye = Root(scene, "Main Camera");
    ASSERT_NE(eye, nullptr);
    const Vector3 seen = eye->GetComponent<engine::Camera>()->WorldToScreenPoint(target);
    EXPECT_NEAR(seen.x, kView.Pixel(target).x, 1) << "the script clicked where the camera shows it";
    EXPECT_NEAR(seen.y, kView.Pixel(target).y, 1);
    engine::GameObject* walker = Root(scene, "Walker");
    engine::GameObject* clicker = Root(scene, "Clicker");
    ASSERT_TRUE(walker && clicker);
    const Vector3 at = walker->transform()->position();
    EXPECT_LT(GroundDistance(at, patrolStart), 0.4f);
    const Vector3 facing = walker->transform()->forward();
    const Vector3 toCamera = eye->transform()->position() - at;
    EXPECT_LT(Vector3::Angle({facing.x, 0, facing.z}, {toCamera.x, 0, toCamera.z}), 1.0f);
    // It stands within 0.3 of the point hit, which the pixel grid puts a few hundredths off.
    EXPECT_LT(GroundDistance(clicker->transform()->position(), target), 0.35f);
}

}  // namespace
