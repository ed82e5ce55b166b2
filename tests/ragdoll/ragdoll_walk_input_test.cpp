/*
 * Drives a walker through polled axes and through move-action callbacks, and checks the movement
 * input that its controller's logic reports and the chest velocity that follows. Which of the two
 * paths is in use is a flag in the movement record, so controllers that share a record switch
 * together. New controllers copy the process-wide InputSystemSwitcher flag into their record, and
 * a switcher component in the scene passes on later changes. Templates with PlayerInput actions
 * cover the same route from key to callback. Tests that check exact velocities let the walker
 * settle first, then set input, run frames and compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/input/input.h"
#include "engine/input/register_input_components.h"
#include "ragdoll/abstract_ragdoll_creature_controller.h"
#include "ragdoll/input_polling.h"
#include "tests/ragdoll/walk_scene.h"

using namespace engine;
using namespace ragdoll;
using ragdoll::test::Walker;

namespace {

// The WalkScene base gives every test a scene of its own and, in its destructor, puts the
// process-wide polling switch and UseNewInputSystem back. A test may therefore leave either one
// changed, but a new static switch would need a reset there too.
class RagdollWalkInputTest : public ::testing::Test, protected ragdoll::test::WalkScene {
protected:
    // Exposes the logic object behind the controller component, where the input getters and the
    // movement record are reached. The cast is to a reference, so a logic object of another type
    // throws std::bad_cast instead of giving a null pointer.
    static AbstractRagdollCreatureController& Logic(const Walker& w) {
        return dynamic_cast<AbstractRagdollCreatureController&>(*w.controller->controller);
    }
    ScriptedInput& script() { return input().script(); }

    // Template text of a walker at x whose PlayerInput's move action calls OnMove on `self` (its
    // own path: "" in a template of its own, its name among a scene's roots).
    static std::string WalkerJson(const std::string& name, float x, const std::string& movement,
                                  const std::string& self = "") {
        // The movement text is spliced in as raw JSON, so callers pass null or a name with its own
        // quotes, while self lands between quotes already written here. The foot at 9.4 sits 0.6
        // below the chest at 10, as in MakeWalker.
        return R"({"name": ")" + name + R"(", "components": [
            {"type": "RagdollCreature", "deactivateMusclesInAir": false},
            {"type": "RagdollCreatureController", "movement": )" +
               movement + R"(, "playWalkEffect": true, "walkParticleSystem": null,
             "playJumpEffect": true, "jumpParticleSystem": null},
            {"type": "PlayerInput", "actions": [{"name": "Move", "bindings": ["keys2d/wasd"],
                "onAction": [{"target": ")" +
               self + R"(", "method": "OnMove"}]}]}],
          "children": [
            {"name": "Chest", "transform": {"position": [)" +
               std::to_string(x) + R"(, 10]},
             "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [0.4, 0.6]},
                            {"type": "RagdollLimb", "isCenterOfRagdoll": true}]},
            {"name": "Foot", "transform": {"position": [)" +
               std::to_string(x) + R"(, 9.4]},
             "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [0.1, 0.3]},
                            {"type": "RagdollLimb"}]}]})";
    }
};

TEST_F(RagdollWalkInputTest, PollingReadsTheNamedAxes) {
    Walker w = MakeWalker("Walker", {0, 10}, true);
    ASSERT_FALSE(w.controller->UseNewInputSystem());
    Settle();
    // Points left while the keys below point right, so a callback that did count would show as a
    // wrong sign.
    w.controller->OnMove(Move({-1, 0}));  // callbacks do not count on the polling path
    script().KeyDown(KeyCode::D).KeyDown(KeyCode::W);
    Frames(10);
    // The expectation is read from the same axes after the frames have run, so it holds whatever
    // value the axes have reached by then.
    const Vector2 polled(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical"));
    ASSERT_GT(polled.x, 0);
    EXPECT_EQ(Logic(w).GetMovementInput(), polled);
    EXPECT_EQ(Logic(w).GetHorizontalMovementInput(), Vector2(polled.x, 0));
    EXPECT_EQ(Logic(w).GetVertivalMovementInput(), Vector2(0, polled.y));
    EXPECT_FLOAT_EQ(Logic(w).GetJumpMovementInput(), polled.y);
    EXPECT_GT(w.com().velocity().x, 0) << "walks right";
}

TEST_F(RagdollWalkInputTest, TheActionPathTakesTheLastCallbackAndIgnoresKeys) {
    Walker w = MakeWalker("Walker", {0, 10}, true);
    Settle();
    // The switch comes before the key goes down, so no frame polls D and the velocity can be
    // expected to be exactly zero.
    w.controller->SetUseNewInputSystem(true);
    script().KeyDown(KeyCode::D);
    Frames(10);
    EXPECT_EQ(Logic(w).GetMovementInput(), Vector2());
    EXPECT_FLOAT_EQ(w.com().velocity().x, 0);

    InputActionContext canceled = Move({0, 0});
    canceled.phase = InputActionPhase::Canceled;
    w.controller->OnMove(Move({-0.5f, 0.25f}));
    EXPECT_EQ(Logic(w).GetMovementInput(), Vector2(-0.5f, 0.25f));
    EXPECT_FLOAT_EQ(Logic(w).GetJumpMovementInput(), 0.25f);
    Frames(1);
    // Input -0.5 times the default speed 18 gives a target of -9, and one frame covers half the
    // way from rest: -4.5. The half matches the default lerp factor 25 times the 0.02 s step.
    EXPECT_NEAR(w.com().velocity().x, -0.5f * 18 * 0.5f, 1e-4f);
    w.controller->OnMove(canceled);
    EXPECT_EQ(Logic(w).GetMovementInput(), Vector2()) << "every phase is taken";
}

TEST_F(RagdollWalkInputTest, WithPollingOffTheKitReadsNothing) {
    Walker w = MakeWalker("Walker", {0, 10}, true);
    Settle();
    script().KeyDown(KeyCode::D).KeyDown(KeyCode::W).MouseDown(MouseButton::Left, {10, 20});
    Frames(1);
    // These three must hold first; otherwise the zeros expected below could come from input that
    // never arrived.
    ASSERT_TRUE(InputPolling::KeyDown(KeyCode::D));
    ASSERT_TRUE(InputPolling::MouseButtonDown(0));
    ASSERT_NE(InputPolling::MousePosition(), Vector2());
    // Process-wide and takes effect at once, with no frame in between; the keys and the button are
    // still held down in the script.
    Input::SetPollingEnabled(false);
    EXPECT_FALSE(InputPolling::KeyDown(KeyCode::D));
    EXPECT_FALSE(InputPolling::MouseButtonDown(0));
    EXPECT_FALSE(InputPolling::MouseButtonUp(0));
    EXPECT_EQ(InputPolling::Axis("Horizontal"), 0);
    EXPECT_EQ(InputPolling::MousePosition(), Vector2());
    // Taken before the next frame as the reference for the slowdown: with a target of 0, one frame
    // halves it.
    const float vx = w.com().velocity().x;
    ASSERT_GT(vx, 0) << "walked while polling was on";
    Frames(1);
    EXPECT_EQ(Logic(w).GetMovementInput(), Vector2());
    EXPECT_NEAR(w.com().velocity().x, vx / 2, 1e-5f) << "no input: slows down half-way";
}

TEST_F(RagdollWalkInputTest, AMoveActionBoundInATemplateDrivesTheWalker) {
    RegisterInputComponents();
    // Set before the template is instantiated, because a controller takes its path from this flag
    // when it is created.
    InputSystemSwitcher::UseNewInputSystem = true;
    Ground({0, 7}, {40, 0.5f});
    std::string error;
    // A null movement leaves the controller on its default record, and the empty self makes the
    // action target the walker that holds the PlayerInput.
    auto tpl = Template::Parse("Walker", WalkerJson("Walker", 0, "null"), &error);
    ASSERT_TRUE(tpl) << error;
    Ref<GameObject> root = scene().Instantiate(*tpl, nullptr, &error);
    ASSERT_TRUE(root) << error;
    auto* controller = root->GetComponent<RagdollCreatureController>();
    ASSERT_TRUE(controller->UseNewInputSystem());
    EXPECT_TRUE(controller->playWalkEffect);
    EXPECT_TRUE(controller->playJumpEffect);
    auto& logic = dynamic_cast<AbstractRagdollCreatureController&>(*controller->controller);
    script().KeyDown(KeyCode::D);
    Frames(2);
    EXPECT_EQ(logic.GetMovementInput(), Vector2(1, 0));
    auto* chest = root->transform()->Find("Chest")->gameObject()->GetComponent<Rigidbody2D>();
    EXPECT_GT(chest->velocity().x, 0);
    // Release and press fall in the same frame, and the input must end at the new direction,
    // neither stuck at the old one nor left at zero.
    script().KeyUp(KeyCode::D).KeyDown(KeyCode::A);
    Frames(1);
    EXPECT_EQ(logic.GetMovementInput(), Vector2(-1, 0));
    script().KeyUp(KeyCode::A);
    Frames(1);
    EXPECT_EQ(logic.GetMovementInput(), Vector2()) << "released: the canceled callback's zero";
}

TEST_F(RagdollWalkInputTest, CreaturesNamingOneRecordShareItAndItsInputPath) {
    RegisterInputComponents();
    std::string error;
    // In a scene the callback target is a root's name, hence "A" and "B". With one name for both,
    // a single walker would get both sets of callbacks.
    auto tpl = Template::Parse("Walkers",
                               R"({"scene": "Walkers", "roots": [
        {"name": "Tuning", "components": [{"type": "RagdollCreatureMovement", "movementSpeed": 10}]},
        )" + WalkerJson("A", 0, R"("Tuning")", "A") +
                                   ",\n" + WalkerJson("B", 50, R"("Tuning")", "B") + "]}",
                               &error);
    ASSERT_TRUE(tpl) << error;
    ASSERT_TRUE(scene().LoadScene(tpl, &error)) << error;
    Frames(1);
    auto* tuning = scene().Find("Tuning")->GetComponent<RagdollCreatureMovement>();
    auto* a = scene().Find("A")->GetComponent<RagdollCreatureController>();
    auto* b = scene().Find("B")->GetComponent<RagdollCreatureController>();
    ASSERT_EQ(a->movement.get(), tuning);
    ASSERT_EQ(b->movement.get(), tuning);
    auto& logicA = dynamic_cast<AbstractRagdollCreatureController&>(*a->controller);
    // Compares addresses, since a copy of the record would hold equal values; the speed 10 differs
    // from the default 18 and so shows that the template's value was loaded.
    EXPECT_EQ(&logicA.movement(), tuning);
    EXPECT_EQ(logicA.movement().movementSpeed, 10);

    a->SetUseNewInputSystem(true);
    EXPECT_TRUE(tuning->useNewInputSystem);
    EXPECT_TRUE(b->UseNewInputSystem()) << "one record, one path";
    // Switching back through the other controller shows that the flag is shared in both
    // directions.
    b->SetUseNewInputSystem(false);
    EXPECT_FALSE(a->UseNewInputSystem());

    // A copy of a walker keeps naming the shared record.
    Ref<GameObject> copy = scene().Instantiate(*a->gameObject(), nullptr, &error);
    ASSERT_TRUE(copy) << error;
    // The record sits on a root outside the copied hierarchy, so the reference must still point at
    // the original.
    EXPECT_EQ(copy->GetComponent<RagdollCreatureController>()->movement.get(), tuning);
}

TEST_F(RagdollWalkInputTest, ANewControllerWritesTheProcessWidePathIntoItsRecord) {
    auto* tuning = scene().CreateGameObject("Tuning")->AddComponent<RagdollCreatureMovement>();
    Walker a = MakeWalker("A", {0, 10}, true, tuning);
    EXPECT_FALSE(a.controller->UseNewInputSystem());
    // Changed between the two walkers, so A was created under the old value and can change path
    // only through the record that B writes to.
    InputSystemSwitcher::UseNewInputSystem = true;
    Walker b = MakeWalker("B", {50, 10}, true, tuning);
    EXPECT_TRUE(b.controller->UseNewInputSystem());
    EXPECT_TRUE(a.controller->UseNewInputSystem()) << "written into the shared record";
}

TEST_F(RagdollWalkInputTest, WithoutARecordEachControllerHasItsOwnDefaults) {
    Walker a = MakeWalker("A", {0, 10}, true);
    // At 50 apart the 40-wide ground boxes span -20 to 20 and 30 to 70, so the walkers do not
    // share ground.
    Walker b = MakeWalker("B", {50, 10}, true);
    const RagdollCreatureMovement& m = Logic(a).movement();
    EXPECT_NE(&m, &Logic(b).movement());
    EXPECT_EQ(m.movementSpeed, 18);
    EXPECT_EQ(m.movementLerpFactor, 25);
    EXPECT_EQ(m.jumpMovementSpeed, 8);
    EXPECT_FLOAT_EQ(m.jumpDelay, 0.75f);
    EXPECT_EQ(m.jumpForce, 200);
    EXPECT_FLOAT_EQ(m.jumpGravityScale, 2);
    EXPECT_FLOAT_EQ(m.fallGravityScale, 2);
    EXPECT_FLOAT_EQ(m.groundGravityScale, 0.5f);
    EXPECT_TRUE(m.isRemoveYVelocityBeforeJumping);
    EXPECT_TRUE(m.isRemoveXVelocityBeforeDirectionSwitch);
    EXPECT_FALSE(m.isSmootherWalking);
    // With a record of its own, a switch on one controller must not reach the other.
    a.controller->SetUseNewInputSystem(true);
    EXPECT_FALSE(b.controller->UseNewInputSystem());
}

TEST_F(RagdollWalkInputTest, TheSwitcherPushesAPathChangeToTheController) {
    auto* tuning = scene().CreateGameObject("Tuning")->AddComponent<RagdollCreatureMovement>();
    Walker w = MakeWalker("Walker", {0, 10}, true, tuning);
    scene().CreateGameObject("Switcher")->AddComponent<InputSystemSwitcher>();
    // Lets a frame pass under the old value, so that the assignment below is a change made while
    // the switcher is already running.
    Frames(1);
    ASSERT_FALSE(w.controller->UseNewInputSystem());
    InputSystemSwitcher::UseNewInputSystem = true;
    Frames(1);
    EXPECT_TRUE(w.controller->UseNewInputSystem());
    EXPECT_TRUE(tuning->useNewInputSystem);
    const auto found = InputSystemSwitcher::Find<IInputSystem>();
    EXPECT_NE(std::find(found.begin(), found.end(), static_cast<IInputSystem*>(w.controller)),
              found.end());
}

TEST_F(RagdollWalkInputTest, ALostRecordLeavesTheDefaultsOnTheSamePath) {
    GameObject* holder = scene().CreateGameObject("Tuning");
    auto* tuning = holder->AddComponent<RagdollCreatureMovement>();
    // Unlike the default 18, so the final speed tells which record was used: 18 gives 9 after one
    // frame, 4 would give 2.
    tuning->movementSpeed = 4;
    Walker w = MakeWalker("Walker", {0, 10}, true, tuning);
    Settle();
    // Written into the record that is about to be destroyed, so the controller must carry the path
    // over to its defaults. Had it fallen back to polling, the OnMove below would be ignored.
    w.controller->SetUseNewInputSystem(true);
    scene().DestroyImmediate(holder);
    w.controller->OnMove(Move({1, 0}));
    Frames(1);
    EXPECT_TRUE(w.controller->UseNewInputSystem());
    EXPECT_EQ(Logic(w).movement().movementSpeed, 18);
    EXPECT_NEAR(w.com().velocity().x, 9, 1e-4f);
}

TEST_F(RagdollWalkInputTest, ASwitchActionBoundInATemplateTogglesTheMuscles) {
    RegisterInputComponents();
    InputSystemSwitcher::UseNewInputSystem = true;
    Walker w = MakeWalker("Walker", {0, 10}, true);
    std::string error;
    auto tpl = Template::Parse("Switch", R"({"name": "Switch", "components": [
        {"type": "RagdollSwitcher", "useNewInputSystem": true},
        {"type": "PlayerInput", "actions": [{"name": "Switch", "type": "Button",
            "bindings": ["key/r"], "onAction": [{"target": "", "method": "OnRagdollSwitch"}]}]}]})",
                               &error);
    ASSERT_TRUE(tpl) << error;
    ASSERT_TRUE(scene().Instantiate(*tpl, nullptr, &error)) << error;
    script().KeyPress(KeyCode::R);
    Frames(2);
    // One press must flip the muscles once; a second flip within the same press would leave them
    // on here.
    EXPECT_FALSE(w.chest->isMuscleActive) << "first press: off";
    script().KeyPress(KeyCode::R);
    Frames(2);
    EXPECT_TRUE(w.chest->isMuscleActive) << "second press: on";
}

}  // namespace
