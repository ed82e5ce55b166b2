/*
 * Checks how Rigidbody2D behaves over fixed steps: rotation moves, mass and inertia, sleeping,
 * teleports, forces and the pose written back to the transform. Most tests take a box from
 * FreeBody, which floats without gravity, change it through its setters, advance the world with
 * Steps and compare the result with a value worked out by hand. The expected numbers rely on a
 * step of 0.02 seconds and on a default mass of 1.
 */
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/physics_math.h"
#include "physics_fixture.h"

namespace engine {
namespace {

class RigidbodyTest : public PhysicsTest {
protected:
    // Turns gravity off for the whole world, so a test that needs it must set it again after this
    // call. Angular drag is zeroed so that spin does not decay between steps. The angle is in
    // degrees.
    Rigidbody2D* FreeBody(float angle, Vector2 velocity = Vector2()) {
        world().SetGravity(Vector2());
        GameObject* go = Object("Free", Vector2(0, 0));
        go->transform()->SetEulerAngles(Vector3(0, 0, angle));
        go->AddComponent<BoxCollider2D>()->SetSize(Vector2(1, 0.5f));
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetAngularDrag(0);
        rb->SetVelocity(velocity);
        return rb;
    }
};

struct MoveCase {
    float from;
    float target;
    // Signed degrees, so the direction of the turn is tested as well as where it ends.
    float expectedTurn;
};

class MoveRotationTest : public RigidbodyTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveRotationTest, ArrivesInOneStepAlongTheShorterArc) {
    const MoveCase c = GetParam();
    Rigidbody2D* rb = FreeBody(c.from, Vector2(1.5f, -0.5f));
    const float start = rb->rotation();
    rb->MoveRotation(c.target);
    Steps(1);
    // Compares the change in angle, not the final angle. Going from 30 to 330 the long way would
    // end at the same heading but give +300 instead of -60.
    EXPECT_NEAR(rb->rotation() - start, c.expectedTurn, 1e-3f);
    // Wrapped because the body's angle may differ from the target by whole turns: 30 - 60 is -30,
    // which is the same heading as 330.
    EXPECT_NEAR(WrapDegrees(rb->rotation() - c.target), 0, 1e-3f);
    // Linear motion is untouched, and the move lasts for the one step only.
    EXPECT_NEAR(rb->velocity().x, 1.5f, 1e-5f);
    EXPECT_NEAR(rb->velocity().y, -0.5f, 1e-5f);
    EXPECT_NEAR(rb->angularVelocity(), 0, 1e-4f);
    const float arrived = rb->rotation();
    Steps(3);
    EXPECT_NEAR(rb->rotation(), arrived, 1e-4f);
    // The transform shows the body's angle.
    EXPECT_NEAR(WrapDegrees(rb->transform()->eulerAngles().z - c.target), 0, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Arcs, MoveRotationTest,
                         ::testing::Values(MoveCase{30, 330, -60},    // 330 is -30: 60 degrees back
                                           MoveCase{-30, 330, 0},     // already there
                                           MoveCase{350, 10, 20},     // across 0
                                           MoveCase{10, -80, -90}));  // Box2D's most per step

TEST_F(RigidbodyTest, CustomInertiaSurvivesMassChangesAndCentreOfMassMoves) {
    Rigidbody2D* rb = FreeBody(0);
    rb->SetMass(2);
    const float base = rb->inertia();
    ASSERT_GT(base, 0);
    // A box of 1 x 0.5 at 2 kg: m (w^2 + h^2) / 12.
    EXPECT_NEAR(base, 2 * (1 + 0.25f) / 12, 1e-5f);

    // One value is above the shape's own inertia of about 0.208 and one is far below it. With mass
    // 7 and the centre moved by (0.3, -0.1), mass times distance squared is 0.7, which would swamp
    // 0.001 if it leaked into the result.
    for (float inertia : {base * 2, 0.001f}) {
        rb->SetInertia(inertia);
        rb->SetMass(7);
        EXPECT_FLOAT_EQ(rb->inertia(), inertia);
        rb->SetCenterOfMass(Vector2(0.3f, -0.1f));
        EXPECT_FLOAT_EQ(rb->inertia(), inertia);
        EXPECT_NEAR(rb->centerOfMass().x, 0.3f, 1e-6f);
        // The real body answers with that inertia: a torque impulse J spins it at J / I.
        rb->SetAngularVelocity(0);
        rb->AddTorque(0.01f, ForceMode2D::Impulse);
        // Angular velocity is in degrees per second, hence the conversion. For inertia 0.001 the
        // expected spin is 0.01 / 0.001 = 10 radians per second, and the tolerance is a thousandth
        // of the expected value.
        EXPECT_NEAR(rb->angularVelocity() * Mathf::Deg2Rad, 0.01f / inertia,
                    0.01f / inertia * 1e-3f);
        // Puts the centre back for the next pass but leaves the custom inertia in place; that is
        // cleared separately after the loop.
        rb->ResetCenterOfMass();
    }
    // Without an inertia of its own it follows the shape and the mass again.
    rb->ResetInertia();
    EXPECT_NEAR(rb->inertia(), 7 * (1 + 0.25f) / 12, 1e-4f);
}

TEST_F(RigidbodyTest, CentreOfMassMovesWhileInertiaAboutItStays) {
    Rigidbody2D* rb = FreeBody(0);
    const float before = rb->inertia();
    rb->SetCenterOfMass(Vector2(0.4f, 0));
    EXPECT_FLOAT_EQ(rb->inertia(), before);
    EXPECT_NEAR(rb->worldCenterOfMass().x, 0.4f, 1e-6f);
    // A push through the new centre does not turn the body.
    rb->AddForceAtPosition(Vector2(0, 1), Vector2(0.4f, 0), ForceMode2D::Impulse);
    EXPECT_NEAR(rb->angularVelocity(), 0, 1e-4f);
    // The origin is now 0.4 to the left of the centre, so an upward push there turns the body
    // clockwise: -0.4 / 0.104 is about -3.8 radians, or -220 degrees, per second.
    rb->AddForceAtPosition(Vector2(0, 1), Vector2(0, 0), ForceMode2D::Impulse);
    EXPECT_LT(rb->angularVelocity(), -1);
}

TEST_F(RigidbodyTest, TinyInertiaFarFromTheOriginDoesNotTripBox2D) {
    Rigidbody2D* rb = FreeBody(0);
    rb->SetMass(50);
    // Seen from the body's origin, this centre adds 50 * 300^2 = 4,500,000 to the inertia. A float
    // of that size cannot hold an extra 1e-6, so adding the term and taking it away again would
    // leave zero, which is not a valid inertia for a dynamic body.
    rb->SetCenterOfMass(Vector2(300, 0));
    rb->SetInertia(1e-6f);
    Steps(2);
    EXPECT_FLOAT_EQ(rb->inertia(), 1e-6f);
}

TEST_F(RigidbodyTest, BecomingKinematicStopsTheBody) {
    Rigidbody2D* rb = FreeBody(0, Vector2(3, 1));
    rb->SetAngularVelocity(90);
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    EXPECT_EQ(rb->velocity(), Vector2());
    EXPECT_EQ(rb->angularVelocity(), 0);
    // Gravity returns only after the switch, so the unchanged position shows that a kinematic body
    // ignores it.
    world().SetGravity(Vector2(0, -9.81f));
    const Vector2 p = rb->position();
    Steps(5);
    EXPECT_EQ(rb->position(), p);
    // Back to dynamic, it falls again with its mass intact.
    rb->SetIsKinematic(false);
    EXPECT_FLOAT_EQ(rb->mass(), 1);
    Steps(5);
    EXPECT_LT(rb->position().y, p.y);
}

TEST_F(RigidbodyTest, WritesWakeASleepingBody) {
    Ground();
    GameObject* box = BoxBody("Box", Vector2(0, 0.5f), Vector2(1, 1));
    auto* rb = box->GetComponent<Rigidbody2D>();
    // 100 steps are 2 seconds, long enough for a resting body to pass Box2D's time to sleep.
    Steps(100);
    ASSERT_TRUE(rb->IsSleeping());
    rb->SetVelocity(Vector2(0, 2));
    EXPECT_TRUE(rb->IsAwake());
    Steps(100);
    ASSERT_TRUE(rb->IsSleeping());
    // A negative scale makes the box fall upwards. It would never lift off if the write left it
    // asleep, so the height check below confirms the wake as well.
    rb->SetGravityScale(-1);
    EXPECT_TRUE(rb->IsAwake());
    Steps(10);
    EXPECT_GT(rb->position().y, 0.6f);
    rb->SetGravityScale(1);
    Steps(150);
    ASSERT_TRUE(rb->IsSleeping());
    // This write goes through the transform and not the body, so the wake is checked after a step.
    box->transform()->SetPosition(Vector3(3, 2, 0));
    Steps(1);
    EXPECT_TRUE(rb->IsAwake());
    EXPECT_NEAR(rb->position().x, 3, 1e-5f);
}

TEST_F(RigidbodyTest, GameCodeMovesAreTeleportsThatKeepVelocity) {
    Rigidbody2D* rb = FreeBody(0, Vector2(1, 0));
    rb->transform()->SetPosition(Vector3(5, 5, 2));
    Steps(1);
    // The body jumps to 5 and then travels one step at its old speed: 1 * 0.02. Had the jump been
    // turned into motion, the velocity would no longer be 1.
    EXPECT_NEAR(rb->position().x, 5 + 0.02f, 1e-5f);
    EXPECT_NEAR(rb->position().y, 5, 1e-5f);
    EXPECT_NEAR(rb->velocity().x, 1, 1e-5f);
    // The transform keeps its own depth.
    EXPECT_FLOAT_EQ(rb->transform()->position().z, 2);
}

TEST_F(RigidbodyTest, ForcesImpulsesAndGravityScale) {
    Rigidbody2D* rb = FreeBody(0);
    rb->SetMass(2);
    rb->AddForce(Vector2(0, 1), ForceMode2D::Impulse);
    // An impulse changes velocity at once, by 1 / 2 here, with no step needed.
    EXPECT_NEAR(rb->velocity().y, 0.5f, 1e-6f);
    rb->AddForce(Vector2(4, 0));  // for one step: dv = F / m * dt
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, 4.0f / 2 * 0.02f, 1e-6f);
    Steps(1);
    // Still 0.04 after a second step: the force was used up by the first one, and nothing slows
    // the body.
    EXPECT_NEAR(rb->velocity().x, 4.0f / 2 * 0.02f, 1e-6f);
    world().SetGravity(Vector2(0, -10));
    rb->SetVelocity(Vector2());
    rb->SetGravityScale(0.5f);
    Steps(1);
    EXPECT_NEAR(rb->velocity().y, -5 * 0.02f, 1e-5f);
}

TEST_F(RigidbodyTest, FrozenRotationIgnoresTorque) {
    Rigidbody2D* rb = FreeBody(20);
    rb->SetFreezeRotation(true);
    rb->AddTorque(10, ForceMode2D::Impulse);
    // Applied half a unit from the centre, this would normally spin the body. With rotation frozen
    // just the linear part remains, so the body rises while its angle stays at 20.
    rb->AddForceAtPosition(Vector2(0, 5), Vector2(0.5f, 0), ForceMode2D::Impulse);
    Steps(3);
    EXPECT_NEAR(rb->rotation(), 20, 1e-4f);
    EXPECT_GT(rb->position().y, 0);
    EXPECT_FLOAT_EQ(rb->mass(), 1);
}

TEST_F(RigidbodyTest, PosesWriteBackUnderRotatedAndMirroredParents) {
    world().SetGravity(Vector2());
    struct Case {
        Vector3 parentEuler;
        Vector3 parentScale;
    };
    // A plain rotation, a half turn about y, and a negative x scale. The last two reverse the
    // sense of rotation in the parent's space, so a body angle cannot be written back by simply
    // subtracting the parent's angle.
    for (const Case& c : {Case{{0, 0, 40}, {1, 1, 1}}, Case{{0, 180, 0}, {1, 1, 1}},
                          Case{{0, 0, 0}, {-1.3f, 1.3f, 1.3f}}}) {
        GameObject* parent = Object("Parent", Vector2(2, 1));
        parent->transform()->SetEulerAngles(c.parentEuler);
        parent->transform()->SetLocalScale(c.parentScale);
        GameObject* child = Object("Child", Vector2(3, 1), parent->transform());
        child->AddComponent<CircleCollider2D>();
        auto* rb = child->AddComponent<Rigidbody2D>();
        rb->SetAngularDrag(0);
        rb->SetVelocity(Vector2(1, 2));
        rb->SetAngularVelocity(45);
        Steps(10);
        ExpectTransformFollowsBody(*rb);
        // Takes the child and its body along, so the next case starts without an old collider in
        // the same place.
        scene().DestroyImmediate(parent);
    }
}

// The solver clock counts the physics engine's own steps, and only those that step: a step of no
// time is skipped whole.
TEST_F(PhysicsTest, SolverClockCountsTheWorldSteps) {
    GameObject* go = scene().CreateGameObject("Box");
    go->AddComponent<BoxCollider2D>()->SetSize(Vector2(1, 1));
    go->AddComponent<Rigidbody2D>();
    // Creating a body does not advance the clock.
    EXPECT_EQ(world().solverSteps(), 0);
    Steps(5);
    EXPECT_EQ(world().solverSteps(), 5);
    world().Step(0);
    EXPECT_EQ(world().solverSteps(), 5);
    EXPECT_GT(world().solverSeconds(), 0.0);
}

}  // namespace
}  // namespace engine
