/*
 * Exercises the hinge, distance, spring, fixed and wheel joints against a real world. SetUp hangs
 * an arm from a static torso, and the hinge tests disable, limit, drive or orphan that joint and
 * then step to see where the arm goes. The other joints get bodies of their own, placed off to the
 * side of the arm. Where a joint is left to configure itself, its anchors or length come from
 * where the bodies stand, so placing them comes before connecting them.
 */
#include <cmath>

#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/fixed_joint_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/spring_joint_2d.h"
#include "engine/physics/wheel_joint_2d.h"
#include "physics_fixture.h"

namespace engine {
namespace {

class JointsTest : public PhysicsTest {
protected:
    // A static torso with an arm hinged at its top end (the shoulder at (0, 2)).
    void SetUp() override {
        // The torso spans y 2 to 3 and the arm y 1 to 2, so they meet at the shoulder.
        torso_ = BoxBody("Torso", Vector2(0, 2.5f), Vector2(0.4f, 1), RigidbodyType2D::Static);
        arm_ = BoxBody("Arm", Vector2(0, 1.5f), Vector2(0.2f, 1));
        arm_->SetLayer(8);
        // The arm swings about a point on the torso's edge; with contacts between layers 8 and 0
        // left on, they would disturb the hinge.
        world().IgnoreLayerCollision(8, 0);
        hinge_ = arm_->AddComponent<HingeJoint2D>();
        hinge_->SetAnchor(Vector2(0, 0.5f));
        hinge_->SetConnectedBody(torso_->GetComponent<Rigidbody2D>());
    }
    // Where the arm's top end is now, taken from its transform. Its distance from (0, 2) shows how
    // far the hinge has given way.
    Vector2 Shoulder() const {
        return Vector2(arm_->transform()->TransformPoint(Vector3(0, 0.5f, 0)));
    }

    GameObject* torso_ = nullptr;
    GameObject* arm_ = nullptr;
    HingeJoint2D* hinge_ = nullptr;
};

TEST_F(JointsTest, ConnectedAnchorIsComputedFromThePlacement) {
    EXPECT_TRUE(hinge_->isActive());
    EXPECT_NEAR(hinge_->connectedAnchor().x, 0, 1e-5f);
    // The shoulder at y 2 seen from the torso's centre at 2.5 gives -0.5.
    EXPECT_NEAR(hinge_->connectedAnchor().y, -0.5f, 1e-5f);
    // A sideways push makes the hinge carry a swinging load instead of an arm hanging still.
    arm_->GetComponent<Rigidbody2D>()->SetVelocity(Vector2(3, 0));
    Steps(50);
    EXPECT_NEAR(Shoulder().x, 0, 0.01f);
    EXPECT_NEAR(Shoulder().y, 2, 0.01f);
}

TEST_F(JointsTest, DisabledHingeLetsTheLimbFallAndEnablingRestoresIt) {
    Steps(5);
    hinge_->SetEnabled(false);
    EXPECT_FALSE(hinge_->isActive());
    Steps(20);
    // Twenty steps are 0.4 s, a fall of about 0.8 at a gravity of 9.81, so the shoulder gets well
    // below 1.5.
    EXPECT_LT(Shoulder().y, 1.5f);
    hinge_->SetEnabled(true);
    EXPECT_TRUE(hinge_->isActive());
    // The same shoulder point as before, not where the limb now is.
    EXPECT_NEAR(hinge_->connectedAnchor().y, -0.5f, 1e-5f);
    // Drops the speed gained in the fall, so that the arm is drawn back by the joint and not also
    // carried on downward.
    arm_->GetComponent<Rigidbody2D>()->SetVelocity(Vector2());
    Steps(120);
    EXPECT_NEAR(Shoulder().y, 2, 0.02f);
    EXPECT_NEAR(Shoulder().x, 0, 0.02f);
}

TEST_F(JointsTest, DestroyingABodyLeavesTheJointInactive) {
    Steps(2);
    // Takes the torso away at once, so the joint has to know about it before any step runs. The
    // torso_ pointer must not be used after this.
    scene().DestroyImmediate(torso_);
    EXPECT_FALSE(hinge_->isActive());
    EXPECT_EQ(hinge_->connectedBody(), nullptr);
    Steps(10);
    // It does not fall back to the world: the arm falls.
    EXPECT_LT(Shoulder().y, 1.9f);
    hinge_->SetEnabled(false);
    // Enabling again must not revive the joint either, since there is still no body to connect to.
    hinge_->SetEnabled(true);
    EXPECT_FALSE(hinge_->isActive());
    // A new connected body brings it back.
    GameObject* post = BoxBody("Post", Vector2(Shoulder().x, Shoulder().y + 0.5f), Vector2(0.4f, 1),
                               RigidbodyType2D::Static);
    // The post's lower end stands at the arm's present shoulder, the same layout the torso had.
    hinge_->SetConnectedBody(post->GetComponent<Rigidbody2D>());
    EXPECT_TRUE(hinge_->isActive());
    // Its own body destroyed: inactive as well, and stepping goes on.
    scene().DestroyImmediate(arm_->GetComponent<Rigidbody2D>());
    EXPECT_FALSE(hinge_->isActive());
    Steps(5);
}

TEST_F(JointsTest, HingeLimitsHoldTheAngle) {
    JointAngleLimits2D limits;
    limits.min = -20;
    limits.max = 30;
    hinge_->SetLimits(limits);
    hinge_->SetUseLimits(true);
    arm_->GetComponent<Rigidbody2D>()->SetAngularVelocity(400);
    Steps(60);
    // The kick of 400 degrees per second drives the arm into its limits, and one degree of slack
    // allows for the solver's give.
    EXPECT_LE(hinge_->jointAngle(), 31);
    EXPECT_GE(hinge_->jointAngle(), -21);
    // Swapped limits are put in order rather than tripping Box2D.
    limits.min = 10;
    limits.max = -10;
    hinge_->SetLimits(limits);
    Steps(60);
    // Put in order, the limits are -10 to 10; with the same degree of slack the angle may be up to
    // 11 either way.
    EXPECT_NEAR(hinge_->jointAngle(), 0, 11);
}

TEST_F(JointsTest, HingeMotorTurnsTheLimb) {
    JointMotor2D motor;
    motor.motorSpeed = 90;
    motor.maxMotorTorque = 1000;
    hinge_->SetMotor(motor);
    hinge_->SetUseMotor(true);
    // With no gravity the motor alone turns the arm: 25 steps are 0.5 s, and 90 degrees per second
    // gives 45.
    world().SetGravity(Vector2());
    Steps(25);
    EXPECT_NEAR(hinge_->jointSpeed(), 90, 1);
    EXPECT_NEAR(hinge_->jointAngle(), 45, 3);
    // The angle is the limb's minus the torso's.
    EXPECT_NEAR(arm_->GetComponent<Rigidbody2D>()->rotation(), hinge_->jointAngle(), 1e-3f);
}

TEST_F(JointsTest, DistanceJointSeatFollowsTheRider) {
    GameObject* rider = BoxBody("Rider", Vector2(3, 1), Vector2(0.5f, 0.5f));
    GameObject* mount =
        BoxBody("Mount", Vector2(3, 0), Vector2(1, 0.5f), RigidbodyType2D::Kinematic);
    auto* seat = mount->AddComponent<DistanceJoint2D>();
    seat->SetEnabled(false);
    seat->SetConnectedBody(rider->GetComponent<Rigidbody2D>());
    // Setting a distance by hand switches auto configuration off, so enabling the joint keeps 0.1
    // and does not take the placed gap of 1.
    seat->SetDistance(0.1f);
    EXPECT_FALSE(seat->autoConfigureDistance());
    seat->SetEnabled(true);
    Steps(30);
    const float gap = Vector2::Distance(Vector2(rider->transform()->position()),
                                        Vector2(mount->transform()->position()));
    // At this gap the two boxes overlap, as their half heights add up to 0.5. The seat therefore
    // depends on joined bodies not colliding with each other.
    EXPECT_NEAR(gap, 0.1f, 0.02f);
    // Carried along by translating the mount.
    for (int i = 0; i < 20; ++i) {
        // The mount is moved through its transform, 0.05 per step or 2.5 units per second, and the
        // joint has to pull the rider after it.
        mount->transform()->Translate(Vector3(0.05f, 0, 0));
        Steps(1);
    }
    EXPECT_NEAR(rider->transform()->position().x, mount->transform()->position().x, 0.15f);
}

TEST_F(JointsTest, MaxDistanceOnlyIsARope) {
    GameObject* hook =
        BoxBody("Hook", Vector2(20, 5), Vector2(0.2f, 0.2f), RigidbodyType2D::Static);
    GameObject* load = BoxBody("Load", Vector2(20, 4), Vector2(0.2f, 0.2f));
    auto* rope = load->AddComponent<DistanceJoint2D>();
    rope->SetMaxDistanceOnly(true);
    rope->SetDistance(2);
    rope->SetConnectedBody(hook->GetComponent<Rigidbody2D>());
    // The bodies are 1 apart when they are connected; the length set by hand must survive that,
    // which leaves the rope slack at first.
    EXPECT_FLOAT_EQ(rope->distance(), 2);
    Steps(100);
    // It falls until the rope is taut, 2 below the hook's centre.
    EXPECT_NEAR(load->transform()->position().y, 3, 0.02f);
}

TEST_F(JointsTest, SpringFixedAndWheelJointsHold) {
    world().SetGravity(Vector2(0, -9.81f));
    GameObject* anchor =
        BoxBody("Anchor", Vector2(10, 5), Vector2(0.5f, 0.5f), RigidbodyType2D::Static);
    GameObject* weight = BoxBody("Weight", Vector2(10, 4), Vector2(0.5f, 0.5f));
    auto* spring = weight->AddComponent<SpringJoint2D>();
    spring->SetFrequency(2);
    spring->SetDampingRatio(1);
    spring->SetConnectedBody(anchor->GetComponent<Rigidbody2D>());
    // No length was set, so it is taken from the placement: 5 - 4 = 1.
    EXPECT_NEAR(spring->distance(), 1, 1e-4f);
    GameObject* plate = BoxBody("Plate", Vector2(12, 4), Vector2(0.5f, 0.5f));
    auto* weld = plate->AddComponent<FixedJoint2D>();
    weld->SetConnectedBody(anchor->GetComponent<Rigidbody2D>());
    GameObject* chassis =
        BoxBody("Chassis", Vector2(15, 1), Vector2(2, 0.4f), RigidbodyType2D::Kinematic);
    GameObject* wheel = Object("Wheel", Vector2(15.8f, 0.5f));
    wheel->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    wheel->AddComponent<Rigidbody2D>();
    auto* axle = chassis->AddComponent<WheelJoint2D>();
    // Seen from the chassis at (15, 1), this is the wheel's centre at (15.8, 0.5).
    axle->SetAnchor(Vector2(0.8f, -0.5f));
    axle->SetConnectedBody(wheel->GetComponent<Rigidbody2D>());
    JointMotor2D motor;
    motor.motorSpeed = -180;
    motor.maxMotorTorque = 100;
    axle->SetMotor(motor);
    axle->SetUseMotor(true);
    Steps(100);
    // The spring stretches under the weight (k = m (2 pi f)^2), the weld holds, the wheel spins.
    const float stretch = 9.81f / ((2 * Mathf::PI * 2) * (2 * Mathf::PI * 2));
    // The mass cancels out, leaving g / (2 pi f)^2 = 9.81 / 157.9, about 0.062, so the weight
    // settles near y 3.94.
    EXPECT_NEAR(weight->transform()->position().y, 4 - stretch, 0.02f);
    EXPECT_NEAR(plate->transform()->position().x, 12, 0.02f);
    EXPECT_NEAR(plate->transform()->position().y, 4, 0.02f);
    // The kinematic chassis does not turn, so the joint's speed is the wheel's own spin.
    EXPECT_NEAR(axle->jointSpeed(), -180, 2);
    EXPECT_TRUE(axle->isActive());
}

}  // namespace
}  // namespace engine
