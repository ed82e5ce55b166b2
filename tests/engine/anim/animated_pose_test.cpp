/*
 * Checks that AnimatedPose turns and shifts its object from a rest pose, the transform its
 * template gave it. Objects are built from template text. Either a clip played on the parent
 * drives the pose's angle and offsets, or the template or the test sets those fields directly;
 * running frames carries the values into the Transform, which is then read back.
 */
#include "engine/anim/animated_pose.h"
#include "anim_fixture.h"
#include "engine/anim/animation.h"
#include "engine/core/template.h"

using namespace anim_test;

namespace {

class AnimatedPoseTest : public AnimFixture {
protected:
    void SetUp() override {
        // The base set-up must come first: it clears the AnimationLibrary, so a clip registered
        // before it would be lost.
        AnimFixture::SetUp();
        // An arm that swings from 0 to 90 degrees and shifts 0.5 right and 0.25 down over 1 s.
        AnimationLibrary::Register("Swing", R"({"length": 1,
            "curves": [
              {"path": "Arm", "type": "AnimatedPose", "field": "angle", "keys": [[0, 0], [1, 90]]},
              {"path": "Arm", "type": "AnimatedPose", "field": "offsetX", "keys": [[0, 0], [1, 0.5]]},
              {"path": "Arm", "type": "AnimatedPose", "field": "offsetY", "keys": [[0, 0], [1, -0.25]]}]})");
    }

    // "Cart" with the clip player, and "Cart/Arm" at (1, 2) turned 30 degrees, posed by clips.
    Ref<GameObject> Load(bool play) {
        std::string error;
        auto tpl = Template::Parse(
            "Cart",
            std::string(R"({"name": "Cart", "components": [{"type": "Animation", "clip": "Swing",
                "playAutomatically": )") +
                (play ? "true" : "false") + R"(}],
              "children": [{"name": "Arm", "transform": {"position": [1, 2, 0], "rotation": [0, 0, 30]},
                            "components": [{"type": "AnimatedPose"}]}]})",
            &error);
        EXPECT_TRUE(tpl) << error;
        Ref<GameObject> go = runtime.scene().Instantiate(*tpl, nullptr, &error);
        EXPECT_TRUE(go) << error;
        return go;
    }
    static Transform* Arm(const Ref<GameObject>& cart) { return cart->transform()->Find("Arm"); }
};

TEST_F(AnimatedPoseTest, ClipsTurnAndShiftTheObjectFromItsRestPose) {
    Ref<GameObject> cart = Load(true);
    Transform* arm = Arm(cart);
    runtime.RunFrames(5, 0.1f);
    // Five frames of 0.1 s reach the middle of the clip, so half of each curve is added to the
    // rest pose: x = 1 + 0.25 and y = 2 - 0.125.
    EXPECT_NEAR(arm->localEulerAngles().z, 30 + 45, 1e-3);
    EXPECT_NEAR(arm->localPosition().x, 1.25f, 1e-5);
    EXPECT_NEAR(arm->localPosition().y, 1.875f, 1e-5);
    runtime.RunFrames(10, 0.1f);
    EXPECT_NEAR(arm->localEulerAngles().z, 120, 1e-3) << "the clip's end holds";
    EXPECT_NEAR(arm->localPosition().x, 1.5f, 1e-5);
    EXPECT_NEAR(arm->localPosition().y, 1.75f, 1e-5);
}

TEST_F(AnimatedPoseTest, AnObjectMovedWhileNoClipChangesItsValuesStaysWhereItWasPut) {
    Ref<GameObject> cart = Load(false);
    Transform* arm = Arm(cart);
    runtime.RunFrames(3, 0.1f);
    EXPECT_EQ(arm->localPosition(), Vector3(1, 2, 0)) << "all-zero values are the rest pose";
    // The pose may write the Transform only when its values change; writing it in every frame
    // would pull the arm back to (1, 2).
    arm->SetLocalPosition({4, 5, 0});
    runtime.RunFrames(3, 0.1f);
    EXPECT_EQ(arm->localPosition(), Vector3(4, 5, 0));
    auto* pose = arm->gameObject()->GetComponent<AnimatedPose>();
    // The result is rest plus offset, (1 + 1, 2 + 0), so the move to (4, 5) is dropped, not added
    // to.
    pose->offsetX = 1;
    runtime.RunFrames(1, 0.1f);
    EXPECT_NEAR(arm->localPosition().x, 2, 1e-5) << "a new value poses from the rest pose again";
    EXPECT_NEAR(arm->localPosition().y, 2, 1e-5);
}

TEST_F(AnimatedPoseTest, ValuesATemplateStartsWithArePutOnAtTheFirstFrame) {
    std::string error;
    auto tpl = Template::Parse("Flag", R"({"name": "Flag", "transform": {"position": [0, 1, 0]},
        "components": [{"type": "AnimatedPose", "angle": -90, "offsetY": 0.5}]})",
                               &error);
    ASSERT_TRUE(tpl) << error;
    Ref<GameObject> flag = runtime.scene().Instantiate(*tpl, nullptr, &error);
    ASSERT_TRUE(flag) << error;
    runtime.RunFrames(1, 0.1f);
    // The turn of -90 degrees reads back as 270, because the Euler angle comes out as its positive
    // equivalent.
    EXPECT_NEAR(flag->transform()->localEulerAngles().z, 270, 1e-3);
    EXPECT_NEAR(flag->transform()->localPosition().y, 1.5f, 1e-5);
}

}  // namespace
