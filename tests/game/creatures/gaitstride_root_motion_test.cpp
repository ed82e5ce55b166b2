#include <cmath>
#include <optional>
#include <vector>

#include "tests/game/creatures/nav_walker_fixture.h"

namespace game::test {
namespace {

using engine::Vector3;

// The full walker moved only by its animation's root motion, over the real mesh.
class GaitstrideRootMotionTest : public NavWalkerFixture {
protected:
    static bool InBlock(const Vector3& p, float margin) {
        return p.x > 8 - margin && p.x < 12 + margin && p.z > 4 - margin && p.z < 16 + margin;
    }
};

const Vector3 kLeft(3, 0, 10);
const Vector3 kRight(17, 0, 10);

TEST_F(GaitstrideRootMotionTest, WalksRoundTheBlockAndArrivesWithinTheStoppingDistance) {
    GaitstrideNavMeshAgent* walker = MakeWalker(kLeft, 0.2f);
    std::optional<bool> heard;
    Vector3 endedAt;
    ASSERT_TRUE(walker->SetDestination(kRight, [&](bool arrived) {
        heard = arrived;
        endedAt = walker->transform()->position();
    }));
    const Vector3 goal = *walker->Destination();
    float walked = 0, fastest = 0;
    Vector3 last = walker->transform()->position();
    for (int i = 0; i < 60 * 20 && !heard; ++i) {
        Frames(1);
        const Vector3 now = walker->transform()->position();
        ASSERT_FALSE(InBlock(now, 0)) << "walked into the block at " << now.x << ", " << now.z;
        const float step = Ground(now, last);
        walked += step;
        fastest = std::max(fastest, step / kDt);
        last = now;
    }
    ASSERT_TRUE(heard.has_value()) << "never arrived; at " << last.x << ", " << last.z;
    EXPECT_TRUE(*heard);
    EXPECT_LE(Ground(endedAt, goal), 0.2f);
    EXPECT_GT(walked, 16.0f) << "round the block, not through it";
    EXPECT_LE(fastest, kWalkSpeed * 1.01f) << "the clip's speed at the full locomotion value";
    EXPECT_GT(fastest, kWalkSpeed * 0.9f);
    // It comes to rest: the locomotion value returns to standing and the root motion with it.
    Frames(60);
    const Vector3 rest = walker->transform()->position();
    Frames(30);
    EXPECT_LT(Ground(walker->transform()->position(), rest), 1e-3f);
    EXPECT_LT(walker->locomotionValue, 1e-3f);
    EXPECT_LT(Ground(rest, goal), 0.5f);
    // The path agent followed the character, not the other way round.
    EXPECT_LT(Ground(walker->agent->nextPosition(), rest), 0.05f);
}

TEST_F(GaitstrideRootMotionTest, WalksAPathOfWaypointsToItsEnd) {
    GaitstrideNavMeshAgent* walker = MakeWalker(kLeft, 0.2f);
    const std::vector<Vector3> points = {{5, 0, 2}, {15, 0, 2}, {17, 0, 17}};
    std::vector<bool> heard;
    std::vector<float> passed(points.size(), 1e9f);
    walker->SetPath(points, [&](bool arrived) { heard.push_back(arrived); });
    for (int i = 0; i < 60 * 30 && heard.empty(); ++i) {
        Frames(1);
        for (size_t p = 0; p < points.size(); ++p)
            passed[p] = std::min(passed[p], Ground(walker->transform()->position(), points[p]));
    }
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_LT(passed[0], walker->ApproachDistance() + 0.1f);
    EXPECT_LT(passed[1], walker->ApproachDistance() + 0.1f);
    EXPECT_LE(passed[2], 0.2f);
}

// While alive the height comes from the mesh (through the path agent) and the component turns
// the character; a dead one follows the animation's root entirely.
TEST_F(GaitstrideRootMotionTest, RootMotionSyncByLife) {
    for (bool alive : {true, false}) {
        SCOPED_TRACE(alive);
        GaitstrideNavMeshAgent* walker = MakeWalker({3, 0, 3});
        walker->SetIsLife(alive);
        // Above the floor, at a height only the root motion keeps.
        Place(walker, {3, 0.6f, 3}, Vector3::Forward());
        walker->animator->SetFloat(GameConst::kAniLocomotion, 1);
        walker->SetAnimationStandingValue(1);  // the alive walker keeps walking without a goal
        walker->SetAnimationMovingMinValue(1);
        walker->locomotionValue = 1;
        Frames(60);
        const Vector3 at = walker->transform()->position();
        EXPECT_NEAR(at.z - 3, kWalkSpeed, 0.1f) << "a second of walking forward";
        EXPECT_NEAR(at.x, 3, 1e-3f);
        if (alive) {
            EXPECT_NEAR(at.y, 0, 0.05f) << "on the mesh";
            EXPECT_LT(Ground(walker->agent->nextPosition(), at), kWalkSpeed * kDt * 1.5f);
        } else {
            EXPECT_NEAR(at.y, 0.6f, 1e-3f) << "the root's own height";
        }
        scene().DestroyImmediate(walker->gameObject());
    }
}

// A dead walker takes the rotation of the animation's root too; a living one keeps its own (the
// steering turns it), however its clip turns.
TEST_F(GaitstrideRootMotionTest, OnlyADeadWalkerTakesTheRootsRotation) {
    engine::AnimationLibrary::Register("TestNavSpinner_Spin", R"({"length": 1, "loop": true,
        "rootMotion": {"velocity": [0, 0, 0], "angularSpeed": 90}})");
    engine::AnimationLibrary::Register("TestNavSpinner", R"({"defaultState": "Spin",
        "states": [{"name": "Spin", "clip": "TestNavSpinner_Spin"}]})");
    for (bool alive : {true, false}) {
        SCOPED_TRACE(alive);
        GaitstrideNavMeshAgent* walker = MakeWalker({3, 0, 3}, 0.1f, "TestNavSpinner");
        walker->SetIsLife(alive);
        Frames(60);  // a second: a quarter turn of the clip
        const Vector3 wanted =
            alive ? Vector3::Forward()
                  : engine::Quaternion::AngleAxis(90, Vector3::Up()) * Vector3::Forward();
        EXPECT_LT(Vector3::Angle(walker->transform()->forward(), wanted), 2.0f);
        scene().DestroyImmediate(walker->gameObject());
    }
}

}  // namespace
}  // namespace game::test
