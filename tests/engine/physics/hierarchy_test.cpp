/*
 * Checks how bodies, joints and transforms agree when objects are nested or built from a template.
 * A parent's motion has to reach a kinematic child, nested dynamic bodies have to keep transform
 * and body in step, and a joint has to find a body further down its own tree. The muscle test adds
 * a component that drives its body from FixedUpdate, ahead of the result read after stepping.
 */
#include <cmath>

#include "engine/core/template.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/physics_math.h"
#include "engine/physics/register_physics_components.h"
#include "engine/physics/wheel_joint_2d.h"
#include "physics_fixture.h"

namespace engine {
namespace {

using HierarchyTest = PhysicsTest;

TEST_F(HierarchyTest, KinematicChildRidesAlongWithItsMovingParent) {
    // Without gravity the carrier's motion comes from the set velocities alone, so its pose after
    // the steps can be worked out.
    world().SetGravity(Vector2());
    GameObject* carrier = BoxBody("Carrier", Vector2(0, 0), Vector2(1, 1));
    auto* carrierBody = carrier->GetComponent<Rigidbody2D>();
    GameObject* bomb = Object("Bomb", Vector2(0, 0.2f), carrier->transform());
    auto* bombCollider = bomb->AddComponent<CircleCollider2D>();
    bombCollider->SetRadius(0.1f);
    // The bomb sits inside the carrier's box; as a trigger it reports overlaps without pushing the
    // carrier off its course.
    bombCollider->SetIsTrigger(true);
    auto* bombBody = bomb->AddComponent<Rigidbody2D>();
    bombBody->SetBodyType(RigidbodyType2D::Kinematic);
    carrierBody->SetVelocity(Vector2(2, 0));
    carrierBody->SetAngularVelocity(90);
    Steps(25);
    // Half a second: 1 unit along, 45 degrees round; the bomb keeps its place on the carrier (its
    // body follows the transform one step behind).
    const Vector2 expected = Vector2(carrier->transform()->TransformPoint(Vector3(0, 0.2f, 0)));
    EXPECT_NEAR(carrierBody->position().x, 1, 1e-3f);
    // The carrier is at (1, 0) turned by 45 degrees, so the expected point is about (0.86, 0.14).
    // One step of lag is 2 * 0.02 = 0.04 along x, which the 0.05 tolerance admits.
    EXPECT_NEAR(bombBody->position().x, expected.x, 0.05f);
    EXPECT_NEAR(bombBody->position().y, expected.y, 0.05f);
    EXPECT_NEAR(bomb->transform()->localPosition().y, 0.2f, 1e-4f);
}

TEST_F(HierarchyTest, NestedDynamicBodiesWriteBackParentsFirst) {
    world().SetGravity(Vector2(0, -9.81f));
    GameObject* upper = BoxBody("Upper", Vector2(0, 3), Vector2(0.2f, 1));
    GameObject* lower = Object("Lower", Vector2(0, 2), upper->transform());
    lower->AddComponent<BoxCollider2D>()->SetSize(Vector2(0.2f, 1));
    auto* lowerBody = lower->AddComponent<Rigidbody2D>();
    auto* elbow = lower->AddComponent<HingeJoint2D>();
    // In world space this is (0, 2.5), where the top of the lower box meets the bottom of the
    // upper one.
    elbow->SetAnchor(Vector2(0, 0.5f));
    elbow->SetConnectedBody(upper->GetComponent<Rigidbody2D>());
    upper->GetComponent<Rigidbody2D>()->SetAngularVelocity(200);
    Steps(40);
    // If the child's transform were written before its parent's, the parent's write would then
    // carry the child away from its own body's pose.
    ExpectTransformFollowsBody(*lowerBody);
}

// Holds its limb at an angle the way a ragdoll muscle does: a move to the angle every step and the
// rotational inertia scaled up.
class Muscle : public Component {
public:
    // In degrees, handed to MoveRotation.
    float target = 0;
    float force = 20;
    float baseInertia = 0;
    // Keeps the unscaled inertia. The Rigidbody2D has to be on the object by the time this runs,
    // so the test adds it before the muscle.
    void Awake() override { baseInertia = GetComponent<Rigidbody2D>()->inertia(); }
    void FixedUpdate() override {
        auto* rb = GetComponent<Rigidbody2D>();
        rb->MoveRotation(target);
        // Scales from the stored base, not from the current inertia; otherwise the factor of 20
        // would multiply again at each step.
        rb->SetInertia(baseInertia * force);
    }
};

TEST_F(HierarchyTest, MuscleHoldsAHingedLimbAgainstGravity) {
    GameObject* torso =
        BoxBody("Torso", Vector2(0, 3), Vector2(0.3f, 0.6f), RigidbodyType2D::Static);
    GameObject* arm = Object("Arm", Vector2(0.25f, 2.85f));
    arm->AddComponent<BoxCollider2D>()->SetSize(Vector2(0.09f, 0.3f));
    arm->AddComponent<Rigidbody2D>();
    auto* muscle = arm->AddComponent<Muscle>();
    auto* shoulder = arm->AddComponent<HingeJoint2D>();
    shoulder->SetAnchor(Vector2(0, 0.15f));
    shoulder->SetConnectedBody(torso->GetComponent<Rigidbody2D>());
    // The shoulder is at (0.25, 3), only 0.1 from the torso's side, so the limb could strike the
    // torso when it swings.
    world().IgnoreCollision(*arm->GetComponent<Collider2D>(), *torso->GetComponent<Collider2D>());
    muscle->target = 60;
    Steps(100);
    // Wrapping the difference makes angles that are whole turns apart count as equal.
    EXPECT_NEAR(WrapDegrees(arm->GetComponent<Rigidbody2D>()->rotation() - 60), 0, 0.5f);
    EXPECT_NEAR(arm->GetComponent<Rigidbody2D>()->inertia(), muscle->baseInertia * 20, 1e-6f);
    // Muscle off: the limb swings down under gravity.
    muscle->SetEnabled(false);
    Steps(100);
    EXPECT_LT(std::fabs(WrapDegrees(arm->GetComponent<Rigidbody2D>()->rotation())), 50);
}

TEST_F(HierarchyTest, WheelOnTheChassisFindsItsWheelChildInATemplate) {
    // The template names its components by type, so the types are registered before it is parsed
    // and instantiated.
    RegisterPhysicsComponents();
    auto tpl = Template::Parse("car", R"({
        "name": "Car", "transform": {"position": [0, 1]},
        "components": [
            {"type": "BoxCollider2D", "size": [2, 0.4]},
            {"type": "Rigidbody2D", "mass": 5},
            {"type": "WheelJoint2D", "connectedBody": "Wheel", "anchor": [0.8, -0.5],
             "useMotor": true, "motor": {"motorSpeed": -360, "maxMotorTorque": 50}}
        ],
        "children": [
            {"name": "Wheel", "transform": {"position": [0.8, -0.5]},
             "components": [{"type": "CircleCollider2D", "radius": 0.3}, {"type": "Rigidbody2D"}]}
        ]})",
                               nullptr);
    ASSERT_TRUE(tpl);
    Ground(Vector2(0, -0.5f), Vector2(200, 1));
    auto car = scene().Instantiate(*tpl);
    ASSERT_TRUE(car);
    auto* axle = car->GetComponent<WheelJoint2D>();
    // Active straight after instantiation: the name "Wheel" has been resolved to the child's body
    // although the child comes after the joint in the template.
    EXPECT_TRUE(axle->isActive());
    // The wheel starts 0.2 above the ground and drops onto it. At 360 degrees per second a radius
    // of 0.3 rolls about 1.9 units per second, so two seconds leave plenty of room over the 1 unit
    // asked for.
    Steps(100);
    // Driven clockwise, the wheel rolls the car to the right.
    EXPECT_GT(car->transform()->position().x, 1);
    GameObject* wheel = scene().Find("Car/Wheel");
    ASSERT_NE(wheel, nullptr);
    // The wheel is moved by its own body, so a steady local x shows that the joint keeps it under
    // the chassis.
    EXPECT_NEAR(wheel->transform()->localPosition().x, 0.8f, 0.05f);
}

}  // namespace
}  // namespace engine
