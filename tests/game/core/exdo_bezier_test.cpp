/*
 * Runs EXDOBezier::DOBezier on a transform in a bare runtime, stepping frames by hand. One test
 * follows the mover along a four-point path to its end, and the other checks that three points
 * give an empty tween and leave the mover where it was.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/runtime.h"
#include "game/core/exdo_bezier.h"

using namespace game;
using engine::Vector3;

namespace {

TEST(EXDOBezier, MovesAlongTheCurveToItsLastPoint) {
    engine::Runtime runtime;
    engine::Transform* mover = runtime.scene().CreateGameObject("mover")->transform();
    const std::vector<Vector3> path = {Vector3(0, 0, 0), Vector3(0, 4, 0), Vector3(3, 4, 0),
                                       Vector3(3, 0, 1)};
    engine::Tween tween = EXDOBezier::DOBezier(*mover, path, 1.0f);
    ASSERT_TRUE(tween);
    EXPECT_FLOAT_EQ(tween.Duration(), 1.0f);
    float highest = 0;
    // 55 frames of 0.02 s make 1.1 s, a little more than the tween's 1 s, so the mover has arrived
    // when the loop ends.
    for (int frame = 0; frame < 55; ++frame) {
        runtime.RunFrames(1, 0.02f);
        highest = std::max(highest, mover->position().y);
    }
    // The curve's apex is at y = 3 (t = 0.5); the chord between the ends stays at y = 0.
    EXPECT_NEAR(highest, 3.0f, 0.05f) << "it follows the curve, not the chord";
    EXPECT_LT((mover->position() - path.back()).Magnitude(), 1e-4f);
    EXPECT_TRUE(tween.IsComplete());
}

TEST(EXDOBezier, FewerThanFourPointsMakeNoTween) {
    engine::Runtime runtime;
    engine::Transform* mover = runtime.scene().CreateGameObject("mover")->transform();
    const std::vector<Vector3> path = {Vector3(0, 0, 0), Vector3(1, 1, 0), Vector3(2, 0, 0)};
    engine::Tween tween = EXDOBezier::DOBezier(*mover, path, 1.0f);
    EXPECT_FALSE(tween);
    // Running the full duration shows that no hidden movement was started either.
    runtime.RunSeconds(1.0f, 0.02f);
    EXPECT_EQ(mover->position(), Vector3(0, 0, 0));
}

}  // namespace
