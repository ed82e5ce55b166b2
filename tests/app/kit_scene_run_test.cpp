#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/player_input.h"
#include "engine/input/player_input_manager.h"
#include "engine/physics/joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/game_set.h"
#include "ragdoll/grab.h"
#include "ragdoll/health.h"
#include "ragdoll/input_system_switcher.h"
#include "ragdoll/interact.h"
#include "ragdoll/ragdoll_creature.h"
#include "ragdoll/ragdoll_limb.h"
#include "ragdoll/sniper.h"
#include "ragdoll/sword.h"
#include "tests/app/scene_run_fixture.h"
#include "tests/app/test_output_folder.h"

namespace {

namespace fs = std::filesystem;

using app::test::ShotFolder;

// Screen pixels of a world point with the sample scenes' camera (90 px a metre, centred on
// (0, 2.8)), as a script writes them.
std::string Pixel(float x, float y) {
    return std::to_string(static_cast<int>(std::lround(640 + 90 * x))) + " " +
           std::to_string(static_cast<int>(std::lround(360 + 90 * (y - 2.8f))));
}

engine::GameObject* Find(engine::Scene& scene, const std::string& path) {
    for (engine::Transform* root : scene.roots()) {
        const std::string name = root->gameObject()->name();
        if (path == name) return root->gameObject();
        if (path.rfind(name + "/", 0) == 0)
            if (engine::Transform* t = root->Find(path.substr(name.size() + 1)))
                return t->gameObject();
    }
    return nullptr;
}

// One sample scene played by a script on one input path, then looked at.
struct KitRun {
    const char* scene;
    std::string script;
    std::function<void(engine::Scene&)> check;
};

class KitSceneRunTest : public app::test::SceneRunFixture<::testing::TestWithParam<const char*>> {
protected:
    void TearDown() override {
        SceneRunFixture::TearDown();
        // The app's choice is process-wide: the next test starts on the default path.
        ragdoll::InputSystemSwitcher::UseNewInputSystem = false;
    }

    // Runs the scene for 10 s of 0.02 s frames with the script, writes a screenshot of its last
    // frame and checks the scene; no error may be logged.
    void Play(const KitRun& run) {
        const std::string input = GetParam();
        SCOPED_TRACE(std::string(run.scene) + " on " + input);
        const fs::path script = data / "run.script";
        std::ofstream(script) << run.script;
        app::AppOptions options;
        options.headless = true;
        options.scene = run.scene;
        options.fixedDt = 0.02f;
        options.seconds = 10;
        options.dataDir = (data / "data").string();
        options.scriptFile = script.string();
        options.input = input;
        const fs::path shot =
            ShotFolder("kit-scenes") / (std::string(run.scene) + "-" + input + ".png");
        options.screenshotFile = shot.string();
        // Each run is a new process for the game's registry.
        game::GameSet::ResetInstance();
        engine::LogCapture log;
        app::GameApp game(options);
        ASSERT_EQ(game.Run(), 0);
        EXPECT_EQ(ragdoll::InputSystemSwitcher::UseNewInputSystem, input == "actions");
        for (const engine::LogRecord& record : log.Records())
            EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
        EXPECT_TRUE(fs::exists(shot));
        run.check(game.runtime().scene());
    }
};

float Y(engine::Scene& scene, const std::string& path) {
    engine::GameObject* o = Find(scene, path);
    return o ? o->transform()->position().y : NAN;
}

float X(engine::Scene& scene, const std::string& path) {
    engine::GameObject* o = Find(scene, path);
    return o ? o->transform()->position().x : NAN;
}

engine::Vector2 At(engine::Scene& scene, const std::string& path) {
    engine::GameObject* o = Find(scene, path);
    if (!o) return {NAN, NAN};
    const engine::Vector3 p = o->transform()->position();
    return {p.x, p.y};
}

ragdoll::RagdollLimb* Limb(engine::Scene& scene, const std::string& path) {
    engine::GameObject* o = Find(scene, path);
    return o ? o->GetComponent<ragdoll::RagdollLimb>() : nullptr;
}

// D walks the ragdoll from x = 0 to the step, W with D held jumps it up there, where it stands.
TEST_P(KitSceneRunTest, WalkSceneRagdollWalksAndJumpsOntoTheStep) {
    Play({"ragdoll-walk", "wait 0.5\nhold d 2.2\nwait 1.4\nhold w 0.3\nwait 4\n",
          [](engine::Scene& scene) {
              // The step spans x 2.25 to 5.25 with its top at 0.45; the chest stands 1.4 above
              // the feet.
              EXPECT_GT(X(scene, "Ragdoll/Body"), 2.5f);
              EXPECT_LT(X(scene, "Ragdoll/Body"), 5.25f);
              EXPECT_GT(Y(scene, "Ragdoll/Body"), 0.45f + 1.2f);
          }});
}

// A left click blasts the bodies near the pointer away from it (the walk control, easing the
// body back to a stand, cuts the slide short). The blast follows the pointer in the frame's
// update, after the action callbacks: the first click of a pointer that jumps there goes off
// where it was, the second where it is.
TEST_P(KitSceneRunTest, WalkSceneLeftClickBlastsTheRagdollAwayFromThePointer) {
    const std::string at = Pixel(-0.8f, 1.4f);
    Play({"ragdoll-walk", "wait 1\ntap " + at + "\nwait 0.5\ntap " + at + "\nwait 2\n",
          [](engine::Scene& scene) {
              EXPECT_LT((At(scene, "Blast") - engine::Vector2(-0.8f, 1.4f)).Magnitude(), 0.05f);
              EXPECT_GT(X(scene, "Ragdoll/Body"), 0.3f);
          }});
}

// Without input the ragdoll stays where it stands. R switches every muscle off: the dummies, whose
// template keeps them limp once down, fall; the ragdoll, whose muscles come back on while it is
// on its feet, stays up.
TEST_P(KitSceneRunTest, RSwitchesTheMusclesOffAndBodiesOnTheirFeetTenseAgain) {
    Play({"ragdoll-weapons", "wait 3\nkey r\nwait 2\n", [](engine::Scene& scene) {
              EXPECT_NEAR(X(scene, "Ragdoll/Body"), 0, 0.3f);
              EXPECT_GT(Y(scene, "Ragdoll/Body"), 1.2f);
              for (const char* dummy : {"Dummy1/Body", "Dummy2/Body"}) {
                  SCOPED_TRACE(dummy);
                  ragdoll::RagdollLimb* chest = Limb(scene, dummy);
                  ASSERT_NE(chest, nullptr);
                  EXPECT_FALSE(chest->isMuscleActive);
                  EXPECT_LT(Y(scene, dummy), 1.0f) << "a body without muscles falls";
              }
          }});
}

// The angle in degrees between a limb's own downward axis and the way from it to `to`.
float AimError(engine::Scene& scene, const std::string& limb, engine::Vector2 to) {
    engine::GameObject* o = Find(scene, limb);
    if (!o) return NAN;
    const float a = o->transform()->eulerAngles().z * 3.14159265f / 180;
    const engine::Vector2 down(std::sin(a), -std::cos(a));
    const engine::Vector2 way = (to - At(scene, limb)).Normalized();
    return std::acos(std::clamp(down.x * way.x + down.y * way.y, -1.0f, 1.0f)) * 180 / 3.14159265f;
}

// The pointer is dragged to a point the hanging arm can reach: the target follows it, the arm's
// hand comes to it, and the standing ragdoll's forearm points at it.
TEST_P(KitSceneRunTest, IkSceneHandsReachForThePointer) {
    const engine::Vector2 goal(-2.8f, 3.9f);
    Play({"ragdoll-ik", "drag " + Pixel(2, 5) + " " + Pixel(goal.x, goal.y) + " 1\nwait 4\n",
          [goal](engine::Scene& scene) {
              EXPECT_LT((At(scene, "Target") - goal).Magnitude(), 0.05f);
              EXPECT_LT((At(scene, "Arm/Hand") - goal).Magnitude(), 0.3f);
              EXPECT_LT(AimError(scene, "Ragdoll/LowArm_R", goal), 25.0f);
              EXPECT_GT(Y(scene, "Ragdoll/Body"), 1.2f);
          }});
}

// Walking into the crates with the right button held, a hand grabs one; walking back drags it
// along.
TEST_P(KitSceneRunTest, GrabSceneHandsHoldACrateAndDragItBack) {
    Play({"ragdoll-grab",
          "hold mouseright 20\nwait 0.5\nhold d 1.2\nwait 1.5\nhold a 1.5\nwait 3\n",
          [](engine::Scene& scene) {
              engine::GameObject* held = nullptr;
              for (const char* hand : {"Ragdoll/LowArm_L", "Ragdoll/LowArm_R"}) {
                  engine::GameObject* o = Find(scene, hand);
                  ASSERT_NE(o, nullptr);
                  auto* grab = o->GetComponent<ragdoll::Grab>();
                  ASSERT_NE(grab, nullptr);
                  EXPECT_TRUE(grab->isGrabbing());
                  if (grab->grabJoint() && grab->grabJoint()->connectedBody())
                      held = grab->grabJoint()->connectedBody()->gameObject();
              }
              ASSERT_NE(held, nullptr) << "no hand holds anything";
              EXPECT_EQ(held->name().rfind("Crate", 0), 0u) << held->name();
              EXPECT_LT(held->transform()->position().x, 0.9f) << "dragged back past its start";
          }});
}

template <class T>
T* ComponentAt(engine::Scene& scene, const std::string& path) {
    engine::GameObject* o = Find(scene, path);
    return o ? o->GetComponent<T>() : nullptr;
}

// E takes the rifle from its stand and the left button fires it twice at the first dummy; the
// ragdoll walks to the sword, E drops the rifle for it, and the left button swings it.
const char* const kWeaponsScript =
    "wait 0.5\nkey e\nwait 0.5\ntap 640 300\nwait 1.2\ntap 640 300\nwait 1.5\n"
    "hold a 0.7\nwait 1.5\nkey e\nwait 0.5\ntap 640 300\nwait 1\n";

TEST_P(KitSceneRunTest, WeaponsSceneRagdollShootsTheRifleThenSwingsTheSword) {
    Play({"ragdoll-weapons", kWeaponsScript, [](engine::Scene& scene) {
              auto* rifle = ComponentAt<ragdoll::Sniper>(scene, "Rifle");
              auto* sword = ComponentAt<ragdoll::Sword>(scene, "Ragdoll/LowArm_R/Hand/Sword");
              auto* hands = ComponentAt<ragdoll::Interact>(scene, "Ragdoll/Hip/Reach");
              ASSERT_NE(rifle, nullptr) << "the rifle is back at the root of the scene";
              ASSERT_NE(sword, nullptr) << "the sword is held in the hand";
              ASSERT_NE(hands, nullptr);
              EXPECT_EQ(hands->heldItem(), sword->gameObject());
              // Two shots a second apart: the last at about 2.2 s.
              EXPECT_GT(rifle->lastShotTime(), 2.0f);
              EXPECT_GT(sword->lastHitTime(), rifle->lastShotTime()) << "swung after the shots";
              EXPECT_LT(X(scene, "Ragdoll/Body"), -1.0f);
              // Two bullets of 25 kill the first dummy (40); the second stands.
              auto* first = ComponentAt<ragdoll::RagdollCreature>(scene, "Dummy1");
              auto* second = ComponentAt<ragdoll::RagdollCreature>(scene, "Dummy2");
              ASSERT_NE(first, nullptr);
              ASSERT_NE(second, nullptr);
              EXPECT_TRUE(first->isDead);
              EXPECT_EQ(ComponentAt<ragdoll::Health>(scene, "Dummy1")->health, 0);
              EXPECT_FALSE(second->isDead);
              EXPECT_GT(ComponentAt<ragdoll::Health>(scene, "Dummy2")->health, 0);
              // The hits left paint on the ground.
              EXPECT_FALSE(scene.FindAllByName("KitSplat", false).empty());
          }});
}

// Enter and right shift bring in two players; D walks player 1 (and, on the polling path, where
// the keys are shared, player 2 as well) onto the spikes, and the dead are gone 2 s later.
TEST_P(KitSceneRunTest, PlayersSceneJoinsTwoPlayersAndRemovesTheDead) {
    const bool shared = std::string(GetParam()) == "polling";
    Play({"ragdoll-players", "key enter\nwait 0.5\nkey rightshift\nwait 0.5\nhold d 5\nwait 8\n",
          [shared](engine::Scene& scene) {
              auto* manager = ComponentAt<engine::PlayerInputManager>(scene, "Players");
              ASSERT_NE(manager, nullptr);
              const std::vector<engine::PlayerInput*> players = manager->players();
              std::vector<engine::GameObject*> bodies = scene.FindAllByName("KitPlayer", false);
              std::erase_if(bodies, [](engine::GameObject* o) { return o->IsBeingDestroyed(); });
              if (shared) {
                  EXPECT_TRUE(players.empty());
                  EXPECT_TRUE(bodies.empty());
                  return;
              }
              ASSERT_EQ(players.size(), 1u);
              EXPECT_EQ(players[0]->device, 1) << "the one who joined with right shift is left";
              ASSERT_EQ(bodies.size(), 1u);
              auto* creature = bodies[0]->GetComponent<ragdoll::RagdollCreature>();
              ASSERT_NE(creature, nullptr);
              EXPECT_FALSE(creature->isDead);
              EXPECT_LT(bodies[0]->transform()->Find("Body")->position().x, 2.5f)
                  << "player 2 stayed at its spawn point";
              // Its white limbs took one of the scene's tints.
              auto* chest = bodies[0]->transform()->Find("Body")->gameObject();
              const engine::Color tint = chest->GetComponent<engine::SpriteRenderer>()->color;
              EXPECT_LT(std::min({tint.r, tint.g, tint.b}), 0.9f);
          }});
}

INSTANTIATE_TEST_SUITE_P(InputPaths, KitSceneRunTest, ::testing::Values("polling", "actions"));

}  // namespace
