#include <cmath>
#include <string>

#include "engine/core/mathf.h"
#include "tests/game/creatures/nav_walker_fixture.h"

namespace game::test {
namespace {

using engine::Vector3;
using Kind = GaitstrideNavMeshAgent::RemainingDistanceType;

// Turning, in place and on the way, and the locomotion value the animator gets.
class GaitstrideNavMeshAgentSteeringTest : public NavWalkerFixture {
protected:
    static float Yaw(const GaitstrideNavMeshAgent* walker) {
        const Vector3 f = walker->transform()->forward();
        return std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg;
    }
    static float Locomotion(const GaitstrideNavMeshAgent* walker) {
        return walker->animator->GetFloat(GameConst::kAniLocomotion);
    }
};

const Vector3 kLeft(3, 0, 10);
const Vector3 kRight(17, 0, 10);

TEST_F(GaitstrideNavMeshAgentSteeringTest, SetForwardCases) {
    enum class Start { Idle, Moving };
    struct Case {
        const char* name;
        Start start;
        Vector3 forward;
        bool stopMoving;
        bool withCallback;
        bool returns;
        std::vector<bool> turnHeard;  // at once
        std::vector<bool> moveHeard;
        bool errorLogged;
    };
    const Case cases[] = {
        {"straight up, no callback", Start::Idle, {0, 1, 0}, false, false, false, {}, {}, true},
        {"straight up", Start::Idle, {0, 1, 0}, false, true, false, {true}, {}, true},
        {"moving, not stopping", Start::Moving, {1, 0, 0}, false, true, false, {false}, {}, true},
        {"moving, stopping", Start::Moving, {1, 0, 0}, true, true, true, {}, {false}, false},
        {"idle, tilted", Start::Idle, {1, 3, 1}, false, true, true, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
        Heard turn, move;
        if (c.start == Start::Moving) {
            ASSERT_TRUE(walker->SetDestination(kRight, move.Callback()));
        }
        engine::LogCapture log;
        EXPECT_EQ(
            walker->SetForward(c.forward, c.stopMoving, c.withCallback ? turn.Callback() : nullptr),
            c.returns);
        EXPECT_EQ(turn.calls, c.turnHeard);
        EXPECT_EQ(move.calls, c.moveHeard);
        EXPECT_EQ(log.Count(engine::LogLevel::Error) > 0, c.errorLogged);
        EXPECT_EQ(walker->TargetForward().has_value(), c.returns);
        if (c.returns) {
            const Vector3 flat = Vector3(c.forward.x, 0, c.forward.z).Normalized();
            EXPECT_LT(Vector3::Distance(*walker->TargetForward(), flat), 1e-5f);
            EXPECT_FALSE(walker->Destination()) << "turning and moving exclude each other";
        }
        EXPECT_EQ(walker->Destination().has_value(),
                  c.start == Start::Moving && !c.returns && !c.stopMoving);
        scene().DestroyImmediate(walker->gameObject());
    }
}

TEST_F(GaitstrideNavMeshAgentSteeringTest, TurnInPlaceAtTheAgentsSpeedEndsReportingTrue) {
    GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
    walker->SetAngularSpeed(90);
    Heard heard;
    ASSERT_TRUE(walker->SetForward({-1, 0, 0}, false, heard.Callback()));
    Frames(30);  // half a second: 45 of the 90 degrees
    EXPECT_NEAR(Yaw(walker), -45, 0.5f);
    EXPECT_TRUE(heard.calls.empty());
    EXPECT_TRUE(walker->TargetForward());
    EXPECT_NEAR(walker->transform()->position().x, kLeft.x, 1e-4f) << "in place";
    EXPECT_NEAR(walker->transform()->position().z, kLeft.z, 1e-4f) << "in place";
    EXPECT_LT(Locomotion(walker), 1e-4f) << "standing";
    Frames(32);
    EXPECT_EQ(heard.calls, std::vector<bool>{true});
    EXPECT_FALSE(walker->TargetForward());
    EXPECT_NEAR(Yaw(walker), -90, 1.0f);
    Frames(10);
    EXPECT_EQ(heard.calls.size(), 1u);
}

TEST_F(GaitstrideNavMeshAgentSteeringTest, StopRotatingReportsByTheAngleLeft) {
    struct Case {
        float degrees;  // the turn asked for
        float turnFor;  // seconds before StopRotating
        bool reported;
    };
    // The last is within the 1 degree at once, so the stop itself reports it done.
    for (const Case& c : {Case{90, 0.25f, false}, Case{90, 1.5f, true}, Case{0.5f, 0, true}}) {
        SCOPED_TRACE(c.degrees);
        SCOPED_TRACE(c.turnFor);
        GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
        walker->SetAngularSpeed(90);
        Heard heard;
        // Reported by the per-frame step when it ends by itself; only the early stop remains.
        ASSERT_TRUE(walker->SetForward(
            engine::Quaternion::AngleAxis(c.degrees, Vector3::Up()) * Vector3::Forward(), false,
            heard.Callback()));
        Frames(static_cast<int>(std::lround(c.turnFor / kDt)));
        walker->StopRotating();
        EXPECT_EQ(heard.calls, std::vector<bool>{c.reported});
        EXPECT_FALSE(walker->TargetForward());
        scene().DestroyImmediate(walker->gameObject());
    }
    // A turn without a callback just ends.
    GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
    ASSERT_TRUE(walker->SetForward({1, 0, 0}));
    walker->StopRotating();
    EXPECT_FALSE(walker->TargetForward());
}

TEST_F(GaitstrideNavMeshAgentSteeringTest, SetCanUpDatePositionSwitchesTheAgentsPositioning) {
    GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
    walker->SetCanUpDatePosition(true);
    EXPECT_TRUE(walker->agent->updatePosition);
    walker->SetCanUpDatePosition(false);
    EXPECT_FALSE(walker->agent->updatePosition);
}

// Without an approach band (0 or less) there is nothing to slow down over: the moving value holds
// wherever the walker is outside the stopping distance, and no invalid number reaches the animator.
TEST_F(GaitstrideNavMeshAgentSteeringTest, NoApproachBandKeepsTheMovingValue) {
    struct Case {
        float approach;
        float fromGoal;
    };
    for (const Case& c : {Case{0, 0}, Case{0, 0.3f}, Case{-0.5f, 0.2f}}) {
        SCOPED_TRACE(c.approach);
        SCOPED_TRACE(c.fromGoal);
        GaitstrideNavMeshAgent* walker = MakeWalker(kLeft, 0);
        walker->SetApproachDistance(c.approach);
        walker->SetAnimationMovingValue(0.7f);
        walker->animator->speed = 0;
        ASSERT_TRUE(walker->SetDestination(kRight));
        Place(walker, *walker->Destination() + Vector3(-c.fromGoal, 0, 0), Vector3::Right());
        EXPECT_FLOAT_EQ(walker->DampMovingSpeedByRemainingDistance(), 0.7f);
        Frames(1);
        EXPECT_TRUE(std::isfinite(walker->locomotionValue));
        EXPECT_TRUE(std::isfinite(Locomotion(walker)));
        walker->StopMoving();
        scene().DestroyImmediate(walker->gameObject());
    }
}

// With the approach distance 0.8 and the stopping distance 0.1 the value between them follows
// 2t - ease-in-out-quartic(t), t = distance / 0.8, times the moving value, floored at the lowest
// moving value.
TEST_F(GaitstrideNavMeshAgentSteeringTest, DampingByTheDistanceLeft) {
    struct Case {
        float t;
        float moving;
        float minimum;
        float expected;
    };
    const Case cases[] = {
        {0.4f, 1, 0.3f, 0.5952f},
        {0.5f, 1, 0.3f, 0.5f},
        {0.6f, 1, 0.3f, 0.4048f},
        {1.0f, 1, 0.3f, 1.0f},
        {0.4f, 2, 0.3f, 1.1904f},
        {0.6f, 1, 0.45f, 0.45f},
        {0.2f, 1, 0.3f, 0.3872f},
        {0.15f, 1, 0.3f, 0.3f},
        {0.13f, 1, 0.3f, 0.3f},
        {0.1f / 0.8f - 0.01f, 1, 0.3f, 0},  // inside the stopping distance
        {1.5f, 1.5f, 0.3f, 1.5f},           // beyond the approach distance
    };
    GaitstrideNavMeshAgent* walker = MakeWalker(kLeft, 0.1f);
    walker->SetApproachDistance(0.8f);
    ASSERT_TRUE(walker->SetDestination(kRight));
    const Vector3 goal = *walker->Destination();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        walker->SetAnimationMovingValue(c.moving);
        walker->SetAnimationMovingMinValue(c.minimum);
        Place(walker, goal + Vector3(-0.6f, 0, 0.8f) * (c.t * 0.8f / 1.0f));
        EXPECT_NEAR(walker->GetRemainingLinearDistance(Kind::WayPoint), c.t * 0.8f, 1e-4f);
        EXPECT_NEAR(walker->DampMovingSpeedByRemainingDistance(), c.expected, 1e-3f);
    }
}

TEST_F(GaitstrideNavMeshAgentSteeringTest, DampingByTheDeflection) {
    GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
    walker->SetAnimationMovingValue(0.8f);
    struct Case {
        float deflection, expected;
    };
    for (const Case& c : {Case{0, 0.8f}, Case{90, 0.4f}, Case{-45, 0.6f}, Case{180, 0}})
        EXPECT_NEAR(walker->DampMovingSpeedByDeflection(c.deflection), c.expected, 1e-6f)
            << c.deflection;
}

TEST_F(GaitstrideNavMeshAgentSteeringTest, ApproachBelowStoppingIsLoggedEveryTime) {
    GaitstrideNavMeshAgent* walker = MakeWalker(kLeft, 0.5f);
    ASSERT_TRUE(walker->SetDestination(kRight));
    walker->SetApproachDistance(0.2f);
    engine::LogCapture log;
    walker->DampMovingSpeedByRemainingDistance();
    walker->DampMovingSpeedByRemainingDistance();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "approach distance 0.2"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "stopping distance 0.5"));
}

// The value the animator gets is smoothed toward the smaller of the two dampings, critically
// damped with the component's smoothing time. The turning speed is 0 here so the deflection holds.
// The first two frames by hand, from 0 at rest toward w with smoothing time 0.2 and steps of 1/60:
// omega = 2 / 0.2 = 10, x = omega / 60 = 1/6, e = 1 / (1 + x + 0.48 x^2 + 0.235 x^3) = 0.846677;
// each step, c = value - w, t = (rate + omega c) / 60, value = w + (c + t) e, rate = (rate - omega
// t) e. Frame 1: c = -w, t = -w/6, value = w (1 - 7/6 e) = 0.012210 w, rate = 1.411130 w. Frame 2:
// c = -0.987790 w, t = -0.141113 w, value = w (1 - 1.128903 e) = 0.044184 w.
TEST_F(GaitstrideNavMeshAgentSteeringTest, LocomotionIsSmoothedTowardTheDampedValue) {
    struct Case {
        float facingDegrees;  // away from the way to the first corner
        float wanted;
    };
    constexpr float kFirstTwo[] = {0.012210f, 0.044184f};  // times the wanted value
    for (const Case& c : {Case{0, 1}, Case{90, 0.5f}, Case{135, 0.25f}}) {
        SCOPED_TRACE(c.facingDegrees);
        GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
        walker->SetAngularSpeed(0);
        walker->SetAnimationLocomotionValueDampTime(0.2f);
        // Root motion must not carry it away while the value is watched.
        walker->animator->speed = 0;
        ASSERT_TRUE(walker->SetDestination(kRight));
        const Vector3 toCorner = walker->agent->steeringTarget() - kLeft;
        const Vector3 facing = engine::Quaternion::AngleAxis(c.facingDegrees, Vector3::Up()) *
                               Vector3(toCorner.x, 0, toCorner.z).Normalized();
        Place(walker, kLeft, facing);
        float value = 0, rate = 0;
        for (int i = 0; i < 40; ++i) {
            Frames(1);
            value = engine::Mathf::SmoothDamp(value, c.wanted, rate, 0.2f, kDt);
            ASSERT_NEAR(walker->locomotionValue, value, 1e-4f) << "frame " << i;
            if (i < 2) {
                ASSERT_NEAR(walker->locomotionValue, kFirstTwo[i] * c.wanted, 1e-5f) << i;
            }
            ASSERT_FLOAT_EQ(Locomotion(walker), walker->locomotionValue);
        }
        EXPECT_NEAR(walker->locomotionValue, c.wanted, 0.05f);
        walker->StopMoving();
        scene().DestroyImmediate(walker->gameObject());
    }
}

TEST_F(GaitstrideNavMeshAgentSteeringTest, TurnsTowardTheSteeringPointWhileMoving) {
    GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
    walker->SetAngularSpeed(120);
    walker->animator->speed = 0;
    ASSERT_TRUE(walker->SetDestination(kRight));
    const Vector3 toCorner = walker->agent->steeringTarget() - kLeft;
    const float wantedYaw = std::atan2(toCorner.x, toCorner.z) * engine::Mathf::Rad2Deg;
    Place(walker, kLeft, {-toCorner.x, 0, -toCorner.z});  // facing away
    Frames(30);
    EXPECT_NEAR(std::fabs(engine::Mathf::DeltaAngle(Yaw(walker), wantedYaw)), 120, 1.0f)
        << "60 of the 180 degrees turned in half a second";
    Frames(60);
    EXPECT_LT(std::fabs(engine::Mathf::DeltaAngle(Yaw(walker), wantedYaw)), 0.5f);
    Frames(30);
    EXPECT_NEAR(walker->locomotionValue, 1, 0.02f) << "no deflection left, far from the end";
}

TEST_F(GaitstrideNavMeshAgentSteeringTest, StopDistanceLeavesNoDampingBand) {
    GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
    walker->SetStopDistance(0.5f);
    EXPECT_FLOAT_EQ(walker->StoppingDistance(), 0.5f);
    EXPECT_FLOAT_EQ(walker->ApproachDistance(), 0.5f);
    Heard heard;
    ASSERT_TRUE(walker->SetDestination(kRight, heard.Callback()));
    const Vector3 goal = *walker->Destination();
    walker->SetAnimationMovingValue(0.7f);
    walker->animator->speed = 0;
    Place(walker, goal + Vector3(-3, 0, 0), Vector3::Right());
    Frames(30);
    EXPECT_GT(walker->locomotionValue, 0.5f) << "walking";
    for (float d : {3.0f, 0.8f, 0.52f}) {
        Place(walker, goal + Vector3(-d, 0, 0), Vector3::Right());
        EXPECT_FLOAT_EQ(walker->DampMovingSpeedByRemainingDistance(), 0.7f) << d;
    }
    Place(walker, goal + Vector3(-0.48f, 0, 0), Vector3::Right());
    Frames(1);
    EXPECT_EQ(heard.calls, std::vector<bool>{true});
    const float before = walker->locomotionValue;
    Frames(60);
    EXPECT_LT(walker->locomotionValue, 0.01f) << "back to standing from " << before;
}

TEST_F(GaitstrideNavMeshAgentSteeringTest, NotAliveTheWalkerNeitherSteersNorWalks) {
    for (bool islife : {true, false}) {
        SCOPED_TRACE(islife);
        GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
        walker->SetIsLife(islife);
        EXPECT_FALSE(walker->agent->enabled()) << "the path agent stays off either way";
        EXPECT_EQ(walker->isLife, islife);
        scene().DestroyImmediate(walker->gameObject());
    }
    GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
    walker->SetIsLife(false);
    ASSERT_TRUE(walker->SetForward({1, 0, 0}));
    Frames(30);
    EXPECT_NEAR(Yaw(walker), 0, 1e-3f) << "no turn";
    EXPECT_EQ(walker->locomotionValue, 0);
    EXPECT_TRUE(walker->TargetForward());
}

}  // namespace
}  // namespace game::test
