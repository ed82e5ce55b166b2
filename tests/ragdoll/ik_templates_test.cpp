/*
 * Loads an arm with an IK component and three further components from one template and compares
 * each field with its text, then checks the values of an IK component added in code with no
 * template. Paths in the template must resolve to objects of the built arm, and the automatic
 * chain must already be worked out when the build returns. No frame is stepped in either test, so
 * what they see is the state right after creation.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/template.h"
#include "ragdoll/follow_mouse.h"
#include "ragdoll/moving_platform.h"
#include "ragdoll/player_input_position.h"
#include "ragdoll/ragdoll_limb_ik.h"
#include "tests/ragdoll/ragdoll_scene.h"

using namespace engine;
using namespace ragdoll;

namespace {

class IkTemplatesTest : public ::testing::Test, protected ragdoll::test::RagdollScene {
protected:
    // Parses and builds in one go. A parse error returns null early, since there is nothing to
    // instantiate, and a failed build gives null as well, so the caller has to check. The raw
    // pointer stays usable after the local reference ends because the object lives on in the
    // scene.
    GameObject* Build(const char* text) {
        std::string error;
        auto tpl = Template::Parse("test", text, &error);
        EXPECT_TRUE(tpl) << error;
        if (!tpl) return nullptr;
        Ref<GameObject> go = scene().Instantiate(*tpl, nullptr, &error);
        EXPECT_TRUE(go) << error;
        return go.get();
    }
};

// An arm with its IK on the root; the chain is found as the template is built.
constexpr const char* kArm = R"({"name": "Arm", "components": [
  {"type": "RagdollLimbIK", "ikTarget": "Target", "firstLimb": "Upper/Fore/Hand",
   "lastLimb": "Upper", "chainLengthResolver": "Automatic", "chainLength": 7, "isActive": true,
   "iterations": 4, "isUseIKForce": false, "ikMuscleForce": 2.5, "forceLimbToBeActive": false,
   "angleOffset": -10, "drawGizmos": true, "gizmoSize": 0.2, "gizmoColor": [1, 0, 0, 1]},
  {"type": "FollowMouse", "useNewInputSystem": true},
  {"type": "MovingPlatform", "targetPosition": [1, 2, 3], "speed": 1.5},
  {"type": "PlayerInputPosition", "spawnPositions": ["Target", "Upper"],
   "colors": ["#ff0000", [0, 1, 0, 1]]}],
 "children": [
  {"name": "Target", "transform": {"position": [0.5, -0.5, 0]}},
  {"name": "Upper", "components": [
     {"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [0.1, 0.5], "offset": [0, -0.25]},
     {"type": "HingeJoint2D"}, {"type": "RagdollLimb"}],
   "children": [
    {"name": "Fore", "transform": {"position": [0, -0.5, 0]}, "components": [
       {"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [0.1, 0.5], "offset": [0, -0.25]},
       {"type": "HingeJoint2D", "connectedBody": "Upper"}, {"type": "RagdollLimb"}],
     "children": [
      {"name": "Hand", "transform": {"position": [0, -0.5, 0]}, "components": [
         {"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [0.1, 0.2], "offset": [0, -0.1]},
         {"type": "HingeJoint2D", "connectedBody": "Upper/Fore"}, {"type": "RagdollLimb"}]}]}]}]})";

// Many of the template's values differ from the defaults that the next test lists, such as 4
// iterations against 10 and an offset of -10 against 0, so a field that was skipped while loading
// shows up.
TEST_F(IkTemplatesTest, EveryFieldLoadsFromATemplate) {
    GameObject* arm = Build(kArm);
    ASSERT_TRUE(arm);
    auto* ik = arm->GetComponent<RagdollLimbIK>();
    Transform* upper = arm->transform()->Find("Upper");
    Transform* hand = arm->transform()->Find("Upper/Fore/Hand");
    // Paths are read from the arm's root, so Upper/Fore/Hand walks down three levels.
    EXPECT_EQ(ik->ikTarget.get(), arm->transform()->Find("Target"));
    EXPECT_EQ(ik->firstLimb.get(), hand);
    EXPECT_EQ(ik->lastLimb.get(), upper);
    EXPECT_EQ(ik->chainLengthResolver, ChainLengthResolver::Automatic);
    EXPECT_TRUE(ik->isActive);
    EXPECT_EQ(ik->iterations, 4);
    EXPECT_FALSE(ik->isUseIKForce);
    EXPECT_FLOAT_EQ(ik->ikMuscleForce, 2.5f);
    EXPECT_FALSE(ik->forceLimbToBeActive);
    EXPECT_FLOAT_EQ(ik->angleOffset, -10);
    EXPECT_TRUE(ik->drawGizmos);
    EXPECT_FLOAT_EQ(ik->gizmoSize, 0.2f);
    EXPECT_EQ(ik->gizmoColor.g, 0);
    // Built at creation: the template's 7 became the two segments from the hand to the upper arm.
    EXPECT_EQ(ik->chainLength, 2);
    // Three transforms make two segments, hence the length of 2. The list runs from the last limb
    // to the first: the upper arm at index 0, the forearm at 1 and the hand at 2.
    ASSERT_EQ(ik->chainTransforms().size(), 3u);
    EXPECT_EQ(ik->chainTransforms()[0].get(), upper);
    EXPECT_EQ(ik->chainTransforms()[2].get(), hand);

    auto* follow = arm->GetComponent<FollowMouse>();
    EXPECT_TRUE(follow->useNewInputSystem);
    auto* platform = arm->GetComponent<MovingPlatform>();
    EXPECT_EQ(platform->targetPosition, (Vector3{1, 2, 3}));
    EXPECT_FLOAT_EQ(platform->speed, 1.5f);
    auto* spawner = arm->GetComponent<PlayerInputPosition>();
    // The sizes are asserted before the elements are read, so a list that failed to load ends the
    // test instead of reading past its end.
    ASSERT_EQ(spawner->spawnPositions.size(), 2u);
    EXPECT_EQ(spawner->spawnPositions[1].get(), upper);
    ASSERT_EQ(spawner->colors.size(), 2u);
    // The two colours use the two accepted notations: the hex text #ff0000 gives a red of 1, and
    // the array [0, 1, 0, 1] a green of 1.
    EXPECT_EQ(spawner->colors[0].r, 1);
    EXPECT_EQ(spawner->colors[1].g, 1);
}

// Fixes the defaults that a template gets for any field it leaves out. Changing one here changes
// the behaviour of templates that do not name that field.
TEST_F(IkTemplatesTest, DefaultsOfANewLimbIK) {
    auto* ik = scene().CreateGameObject("IK")->AddComponent<RagdollLimbIK>();
    EXPECT_EQ(ik->chainLengthResolver, ChainLengthResolver::Manually);
    // The applied resolver is kept apart from the requested one. With no limbs set there is no
    // chain to measure, so the length stays 0 and the list of transforms stays empty.
    EXPECT_EQ(ik->appliedChainLengthResolver(), ChainLengthResolver::Manually)
        << "no first limb: only the resolver is taken";
    EXPECT_EQ(ik->chainLength, 0);
    EXPECT_FALSE(ik->isActive);
    EXPECT_EQ(ik->iterations, 10);
    EXPECT_TRUE(ik->isUseIKForce);
    EXPECT_FLOAT_EQ(ik->ikMuscleForce, 1);
    EXPECT_TRUE(ik->forceLimbToBeActive);
    EXPECT_FLOAT_EQ(ik->angleOffset, 0);
    EXPECT_FALSE(ik->drawGizmos);
    EXPECT_FLOAT_EQ(ik->gizmoSize, 0.075f);
    EXPECT_EQ(ik->gizmoColor, Color::Blue());
    EXPECT_TRUE(ik->chainTransforms().empty());
}

}  // namespace
