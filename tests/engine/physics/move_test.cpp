/*
 * Checks that MovePosition and MoveRotation land a body on its target after exactly one step,
 * whatever its drag, gravity or body type, and leave its other motion alone. Body builds a mover
 * and, in the parameterised tests, an identical twin 50 units away that gets no move; comparing
 * the two separates the move's effect from the world's. The moves are requests that take effect in
 * the next step, so the tests call them first, step once and then read the pose.
 */
#include <ostream>
#include <string>
#include <tuple>

#include "physics_fixture.h"

namespace engine {
namespace {

// One drag setting and the label it has in test names. GoogleTest requires those names to be
// unique and made of letters and digits, so the labels must be too.
struct Drag {
    float value;
    const char* name;
};
// GoogleTest finds this by argument lookup and prints the label in failure messages in place of
// the struct's raw bytes.
void PrintTo(const Drag& d, std::ostream* os) {
    *os << d.name;
}
// Drags to move against: none, the default angular drag (every muscle has it), strong, extreme.
constexpr Drag kDrags[] = {{0, "NoDrag"}, {0.05f, "DefaultDrag"}, {5, "Drag5"}, {50, "Drag50"}};

// SpinningOffCentre is a dynamic body whose centre of mass is not at its origin, so turning it
// also shifts its position.
enum class Mover { Dynamic, Kinematic, SpinningOffCentre };

const char* MoverName(Mover m) {
    switch (m) {
        case Mover::Dynamic:
            return "Dynamic";
        case Mover::Kinematic:
            return "Kinematic";
        case Mover::SpinningOffCentre:
            return "SpinningOffCentre";
    }
    // Reached only by a value outside the enumerators; it gives the function a return on that path
    // too.
    return "?";
}

// A body that moves to a target for one step next to a twin that does not: the twin shows what the
// world does with the motion that the move leaves alone.
class MoveTest : public PhysicsTest {
protected:
    Rigidbody2D* Body(const std::string& name, Vector2 at, float drag, Mover kind) {
        GameObject* go = Object(name, at);
        // Starts at 20 degrees, so a mistake between local and world directions is not hidden by
        // an unturned body.
        go->transform()->SetEulerAngles(Vector3(0, 0, 20));
        go->AddComponent<BoxCollider2D>()->SetSize(Vector2(1, 0.5f));
        auto* rb = go->AddComponent<Rigidbody2D>();
        if (kind == Mover::Kinematic) rb->SetBodyType(RigidbodyType2D::Kinematic);
        rb->SetDrag(drag);
        rb->SetAngularDrag(drag);
        rb->SetVelocity(Vector2(1.5f, -0.5f));
        if (kind == Mover::SpinningOffCentre) {
            // Moves the centre of mass off the origin before the spin is set, so the body turns
            // about a point other than its position.
            rb->SetCenterOfMass(Vector2(0.3f, 0.1f));
            rb->SetAngularVelocity(90);
        }
        return rb;
    }
    void Gravity(bool on) { world().SetGravity(on ? Vector2(0, -9.81f) : Vector2()); }
};

class MovePositionTest : public MoveTest,
                         public ::testing::WithParamInterface<std::tuple<Drag, bool, Mover>> {};

TEST_P(MovePositionTest, ArrivesAtTheEndOfTheStepLeavingTheTurnAlone) {
    const auto [drag, gravity, kind] = GetParam();
    Gravity(gravity);
    Rigidbody2D* rb = Body("Mover", Vector2(0, 0), drag.value, kind);
    // Same settings, far enough away that the two never touch.
    Rigidbody2D* twin = Body("Twin", Vector2(50, 0), drag.value, kind);
    const Vector2 target(0.8f, -0.6f);
    rb->MovePosition(target);
    Steps(1);
    EXPECT_NEAR(rb->position().x, target.x, 1e-4f);
    EXPECT_NEAR(rb->position().y, target.y, 1e-4f);
    EXPECT_NEAR(rb->rotation(), twin->rotation(), 1e-4f);
    // The twin's spin has been through the same drag, so a difference here would come from the
    // move.
    EXPECT_NEAR(rb->angularVelocity(), twin->angularVelocity(), 1e-3f);
    // The move lasts for the one step: the body goes on with the velocity it had.
    EXPECT_NEAR(rb->velocity().x, 1.5f, 1e-5f);
    EXPECT_NEAR(rb->velocity().y, -0.5f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Drags, MovePositionTest,
                         ::testing::Combine(::testing::ValuesIn(kDrags), ::testing::Bool(),
                                            ::testing::Values(Mover::Dynamic, Mover::Kinematic,
                                                              Mover::SpinningOffCentre)),
                         [](const auto& info) {
                             // Builds names such as "Drag5GravityKinematic", one for each of the 4
                             // * 2 * 3 = 24 combinations.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Gravity" : "Weightless") +
                                    MoverName(std::get<2>(info.param));
                         });

class MoveRotationUnderDragTest : public MoveTest,
                                  public ::testing::WithParamInterface<std::tuple<Drag, Mover>> {};

TEST_P(MoveRotationUnderDragTest, ArrivesAtTheEndOfTheStepLeavingTheTravelAlone) {
    const auto [drag, kind] = GetParam();
    Gravity(true);
    Rigidbody2D* rb = Body("Mover", Vector2(0, 0), drag.value, kind);
    Rigidbody2D* twin = Body("Twin", Vector2(50, 0), drag.value, kind);
    // Zero for both kinds used here, since Body sets a spin only for SpinningOffCentre. The 3000
    // degrees per second needed for the turn must be gone after the step.
    const float angularVelocity = rb->angularVelocity();
    // From 20 degrees to -40: the shorter way is 60 degrees clockwise.
    rb->MoveRotation(320);
    Steps(1);
    // Compared in radians, so the tolerance is 1e-4 rad; wrapping lets 320 and -40 count as the
    // same angle.
    EXPECT_NEAR(WrapDegrees(rb->rotation() - 320) * Mathf::Deg2Rad, 0, 1e-4f);
    // Without wrapping, the change itself must be -60; going the long way round would give +300.
    EXPECT_NEAR(rb->rotation() - 20, -60, 1e-2f);
    // The centre of mass is what travels freely while the body turns, so it is compared with the
    // twin's after taking off the 50 units between them.
    EXPECT_NEAR(rb->worldCenterOfMass().x, twin->worldCenterOfMass().x - 50, 1e-4f);
    EXPECT_NEAR(rb->worldCenterOfMass().y, twin->worldCenterOfMass().y, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, twin->velocity().x, 1e-5f);
    EXPECT_NEAR(rb->velocity().y, twin->velocity().y, 1e-5f);
    EXPECT_NEAR(rb->angularVelocity(), angularVelocity, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Drags, MoveRotationUnderDragTest,
                         ::testing::Combine(::testing::ValuesIn(kDrags),
                                            ::testing::Values(Mover::Dynamic, Mover::Kinematic)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    MoverName(std::get<1>(info.param));
                         });

TEST_F(MoveTest, BothMovesInOneStepArriveTogether) {
    Gravity(true);
    for (const Drag& drag : kDrags) {
        SCOPED_TRACE(drag.name);
        // The hardest case for doing both: turning about the off-centre mass swings the origin,
        // and the move has to allow for that to bring the position to its target.
        Rigidbody2D* rb = Body("Mover", Vector2(0, 0), drag.value, Mover::SpinningOffCentre);
        rb->MovePosition(Vector2(-0.5f, 0.7f));
        rb->MoveRotation(95);
        Steps(1);
        EXPECT_NEAR(rb->position().x, -0.5f, 1e-4f);
        EXPECT_NEAR(rb->position().y, 0.7f, 1e-4f);
        EXPECT_NEAR(WrapDegrees(rb->rotation() - 95) * Mathf::Deg2Rad, 0, 1e-4f);
        scene().Destroy(rb->gameObject());
        // Lets the destroyed body go before the next one is made at the same place.
        Steps(1);
    }
}

TEST_F(MoveTest, ABodyAsleepAtItsTargetSleepsOnAndWakesForAMoveElsewhere) {
    Gravity(true);
    Rigidbody2D* rb = Body("Mover", Vector2(0, 0), 0.05f, Mover::Dynamic);
    // A body with velocity left would have a reason to move; clearing it first lets Sleep hold.
    rb->SetVelocity(Vector2());
    rb->Sleep();
    const Vector2 at = rb->position();
    for (int i = 0; i < 3; ++i) {
        // A move to where the body already is must not wake it: awake, it would be open to
        // gravity.
        rb->MovePosition(at);
        Steps(1);
    }
    EXPECT_TRUE(rb->IsSleeping());
    // Compared exactly, as a sleeping body should not drift at all.
    EXPECT_EQ(rb->position(), at);
    // Not its present place, so this move has to wake the body and still arrive within the same
    // single step.
    rb->MovePosition(Vector2(0.3f, 0.2f));
    Steps(1);
    EXPECT_TRUE(rb->IsAwake());
    EXPECT_NEAR(rb->position().x, 0.3f, 1e-4f);
    EXPECT_NEAR(rb->position().y, 0.2f, 1e-4f);
}

}  // namespace
}  // namespace engine
