#include <vector>

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/physics/fixed_joint_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/spring_joint_2d.h"
#include "ragdoll/grab.h"
#include "tests/ragdoll/hold_scene.h"

using namespace engine;
using namespace ragdoll;

namespace {

constexpr int kHandLayer = 10;

// What the limb's contact listeners see right after the grab handler ran.
struct Seen {
    int contacts = 0;
    bool joint = false;
    float gravityScale = 0;
};

class GrabTest : public ragdoll::test::HoldScene {
protected:
    // A hand falling or moving onto things; its own gravity scale is 0.5 so a restore shows.
    Grab* Hand(Vector2 at, Vector2 velocity, int layer = kHandLayer) {
        hand = Limb("Hand", at, nullptr, 0.5f);
        hand->gameObject()->SetLayer(layer);
        // Limp: a muscle coming on would damp the fall onto the crate.
        hand->isMuscleActive = false;
        hand->rigidbody->SetVelocity(velocity);
        Grab* grab = hand->gameObject()->AddComponent<Grab>();
        grab->grabLayer.value = 1u << kHandLayer;
        return grab;
    }
    // A crate with a body below the origin: its top at y = 0.2.
    GameObject* Crate() { return Body("Crate", {0, 0}, {1, 0.4f}, nullptr, 0); }
    // Records what the grab left behind at each contact (runs after the grab's own listener).
    void Watch() {
        hand->OnRagdollLimbCollisionEnter2D.AddListener(
            [this](RagdollLimb* limb, const Collision2D&) {
                ++seen.contacts;
                seen.joint = limb->GetComponent<Joint2D>() != nullptr;
                seen.gravityScale = limb->rigidbody->gravityScale();
            });
    }
    // Holds the grab input through the polling path.
    void HoldInput() {
        script().MouseDown(MouseButton::Right, {10, 10});
        Frames(1);
    }
    // Runs until the hand's first contact (at most `frames`).
    void UntilContact(int frames = 60) {
        for (int i = 0; i < frames && seen.contacts == 0; ++i) Frames(1);
        ASSERT_GT(seen.contacts, 0)
            << "the hand never touched anything: it is at " << hand->transform()->position().y
            << " moving at " << hand->rigidbody->velocity().y;
    }

    RagdollLimb* hand = nullptr;
    Seen seen;
};

TEST_F(GrabTest, AContactWithoutTheInputGrabsOnlyUntilTheNextFrameUpdate) {
    Weightless();
    Grab* grab = Hand({0, 0.45f}, {0, -2});
    Crate();
    Frames(1);
    Watch();
    UntilContact();
    EXPECT_TRUE(seen.joint) << "the contact made a joint";
    EXPECT_FLOAT_EQ(seen.gravityScale, Grab::kHoldingGravityScale);
    EXPECT_EQ(grab->grabJoint(), nullptr) << "released in the same frame's update";
    EXPECT_FLOAT_EQ(hand->rigidbody->gravityScale(), 0.5f);
    Frames(1);
    EXPECT_EQ(hand->GetComponent<Joint2D>(), nullptr) << "the released joint is gone";
}

TEST_F(GrabTest, AHeldGrabCarriesACrateUntilTheInputLetsGo) {
    Weightless();
    Grab* grab = Hand({0, 0.45f}, {0, -2});
    GameObject* crate = Crate();
    HoldInput();
    EXPECT_TRUE(grab->isGrabbing());
    Watch();
    UntilContact();
    Frames(5);
    Joint2D* joint = grab->grabJoint();
    ASSERT_NE(joint, nullptr);
    EXPECT_TRUE(joint->isActive());
    EXPECT_EQ(joint->connectedBody(), crate->GetComponent<Rigidbody2D>());
    EXPECT_FLOAT_EQ(hand->rigidbody->gravityScale(), Grab::kHoldingGravityScale);
    // The crate comes along when the hand moves away.
    hand->rigidbody->SetVelocity({2, 0});
    Frames(10);
    EXPECT_GT(crate->transform()->position().x, 0.1f) << "pulled along";

    script().MouseUp(MouseButton::Right, {10, 10});
    Frames(1);
    EXPECT_FALSE(grab->isGrabbing());
    Frames(1);
    EXPECT_EQ(grab->grabJoint(), nullptr);
    EXPECT_FLOAT_EQ(hand->rigidbody->gravityScale(), 0.5f) << "the gravity scale comes back";
    Frames(1);
    EXPECT_EQ(hand->GetComponent<Joint2D>(), nullptr);
}

TEST_F(GrabTest, AWallGrabHoldsTheHandInPlaceInTheWorld) {
    // A static wall without a body; the hand flies into it sideways and gravity pulls it down.
    GameObject* wall = scene().CreateGameObject("Wall");
    wall->transform()->SetPosition({1, 0, 0});
    wall->AddComponent<BoxCollider2D>()->SetSize({0.4f, 4});
    Grab* grab = Hand({0.6f, 0}, {3, 0});
    grab->SetUseNewInputSystem(true);
    InputActionContext started;
    started.phase = InputActionPhase::Started;
    grab->OnGrab(started);
    Watch();
    UntilContact();
    ASSERT_NE(grab->grabJoint(), nullptr);
    EXPECT_EQ(grab->grabJoint()->connectedBody(), nullptr);
    EXPECT_FLOAT_EQ(hand->rigidbody->gravityScale(), 0.5f) << "no body: the gravity scale stays";
    auto* hinge = dynamic_cast<HingeJoint2D*>(grab->grabJoint());
    ASSERT_NE(hinge, nullptr);
    const Vector3 pivot = hand->transform()->TransformPoint(Vector3(hinge->anchor()));
    EXPECT_NEAR(pivot.x, 0.8f, 0.02f) << "held where it touched the wall";
    const Vector3 held = hand->transform()->position();
    Frames(50);
    EXPECT_LT(Vector3::Distance(hand->transform()->TransformPoint(Vector3(hinge->anchor())), pivot),
              0.02f);
    EXPECT_LT(Vector3::Distance(hand->transform()->position(), held), 0.2f)
        << "a free hand would have fallen 2.5 m in that second";
    EXPECT_EQ(grab->grabJoint(), hinge);

    InputActionContext canceled;
    canceled.phase = InputActionPhase::Canceled;
    grab->OnGrab(canceled);
    Frames(25);
    EXPECT_FALSE(grab->isGrabbing());
    EXPECT_LT(hand->transform()->position().y, held.y - 0.2f) << "let go, it falls";
}

TEST_F(GrabTest, ALimbOffTheGrabLayerNeverGrabs) {
    Weightless();
    Grab* grab = Hand({0, 0.45f}, {0, -2}, kHandLayer + 1);
    Crate();
    HoldInput();
    Watch();
    UntilContact();
    EXPECT_FALSE(seen.joint);
    Frames(5);
    EXPECT_EQ(grab->grabJoint(), nullptr);
    EXPECT_EQ(hand->GetComponent<Joint2D>(), nullptr);
    EXPECT_FLOAT_EQ(hand->rigidbody->gravityScale(), 0.5f);
}

// Fixed and spring joints keep the joint's default anchors; a spring takes its frequency.
TEST_F(GrabTest, EachGrabModeMakesItsJoint) {
    struct Case {
        GrabMode mode;
        bool fixed, spring;
    };
    for (const Case& c : {Case{GrabMode::Hinge, false, false}, Case{GrabMode::Fixed, true, false},
                          Case{GrabMode::Spring, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Grab* grab = Hand({0, 0.45f}, {0, -2});
        grab->grabMode = c.mode;
        grab->springfrequency = 4;
        GameObject* crate = Crate();
        crate->transform()->SetPosition({0, 0, 0});
        Weightless();
        HoldInput();
        seen = {};
        Watch();
        UntilContact();
        Joint2D* joint = grab->grabJoint();
        ASSERT_NE(joint, nullptr);
        EXPECT_EQ(dynamic_cast<HingeJoint2D*>(joint) != nullptr, !c.fixed && !c.spring);
        EXPECT_EQ(dynamic_cast<FixedJoint2D*>(joint) != nullptr, c.fixed);
        auto* spring = dynamic_cast<SpringJoint2D*>(joint);
        EXPECT_EQ(spring != nullptr, c.spring);
        if (spring) {
            EXPECT_FLOAT_EQ(spring->frequency(), 4);
        }
        if (c.fixed || c.spring) {
            auto* anchored = dynamic_cast<AnchoredJoint2D*>(joint);
            EXPECT_EQ(anchored->anchor(), Vector2(0, 0)) << "the joint's own default";
        }
        scene().DestroyImmediate(hand->gameObject());
        scene().DestroyImmediate(crate);
        script().MouseUp(MouseButton::Right, {10, 10});
        Frames(1);
    }
}

// The hinge holds the hand at its grab point, or else where it touched,
// and the connected anchor is that same world point in the crate's frame, so nothing moves when
// the joint is made.
TEST_F(GrabTest, TheHingeHoldsTheTouchPointWithoutAJump) {
    struct Case {
        bool grabPoint;
    };
    for (const Case& c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.grabPoint ? "with a grab point" : "at the contact");
        Weightless();
        Grab* grab = Hand({0, 0.4f}, {0, -0.5f});
        // The tip is off the touch point, so the two cannot be taken for one another.
        const Vector3 tipAt(0.05f, -0.1f, 0);
        if (c.grabPoint) {
            GameObject* tip = scene().CreateGameObject("Tip", hand->transform());
            tip->transform()->SetLocalPosition(tipAt);
            grab->grabPoint = tip;
        }
        GameObject* crate = Crate();
        HoldInput();
        seen = {};
        Watch();
        UntilContact();
        auto* hinge = dynamic_cast<HingeJoint2D*>(grab->grabJoint());
        ASSERT_NE(hinge, nullptr);
        EXPECT_TRUE(hinge->autoConfigureConnectedAnchor());
        if (c.grabPoint) {
            EXPECT_LT(Vector2::Distance(hinge->anchor(), Vector2(tipAt.x, tipAt.y)), 1e-5f)
                << hinge->anchor().x << ", " << hinge->anchor().y;
        } else {
            // The hand's lower edge touched the crate's top.
            EXPECT_NEAR(hinge->anchor().y, -0.15f, 0.01f);
        }
        const Vector3 anchorWorld = hand->transform()->TransformPoint(Vector3(hinge->anchor()));
        const Vector3 connectedWorld =
            crate->transform()->TransformPoint(Vector3(hinge->connectedAnchor()));
        EXPECT_LT(Vector3::Distance(anchorWorld, connectedWorld), 0.01f);
        // Measured on the crate: the two move on together after the touch.
        const Vector3 before =
            crate->transform()->InverseTransformPoint(hand->transform()->position());
        Frames(5);
        const Vector3 after =
            crate->transform()->InverseTransformPoint(hand->transform()->position());
        EXPECT_LT(Vector3::Distance(after, before), 0.02f)
            << "the hand jumped when the joint was made";
        scene().DestroyImmediate(hand->gameObject());
        scene().DestroyImmediate(crate);
        script().MouseUp(MouseButton::Right, {10, 10});
        Frames(1);
    }
}

// A new contact while the input is held moves the grab to what was touched last; the gravity
// scale given back at the end is the hand's own, not the holding one.
TEST_F(GrabTest, ANewContactReplacesAHeldGrab) {
    Weightless();
    Grab* grab = Hand({0, 0.45f}, {0, -2});
    GameObject* first = Crate();
    HoldInput();
    Watch();
    UntilContact();
    ASSERT_NE(grab->grabJoint(), nullptr);
    ASSERT_EQ(grab->grabJoint()->connectedBody(), first->GetComponent<Rigidbody2D>());
    // A second crate beside the hand, above the first one; the hand drags the first into it.
    GameObject* second = Body("Second", {0.45f, 0.55f}, {0.4f, 0.4f}, nullptr, 0);
    hand->rigidbody->SetVelocity({2, 0});
    for (int i = 0; i < 60 && seen.contacts < 2; ++i) Frames(1);
    ASSERT_EQ(seen.contacts, 2) << "the hand never reached the second crate";
    Frames(1);
    Joint2D* joint = grab->grabJoint();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->connectedBody(), second->GetComponent<Rigidbody2D>());
    std::vector<Joint2D*> joints;
    hand->gameObject()->GetComponents<Joint2D>(joints);
    EXPECT_EQ(joints.size(), 1u) << "the first joint is gone";
    EXPECT_FLOAT_EQ(hand->rigidbody->gravityScale(), Grab::kHoldingGravityScale);

    script().MouseUp(MouseButton::Right, {10, 10});
    Frames(2);
    EXPECT_EQ(grab->grabJoint(), nullptr);
    EXPECT_FLOAT_EQ(hand->rigidbody->gravityScale(), 0.5f) << "the hand's own, not 3";
}

// A grab removed while it holds lets go first.
TEST_F(GrabTest, AGrabRemovedWhileHoldingLetsGo) {
    Weightless();
    Grab* grab = Hand({0, 0.45f}, {0, -2});
    Crate();
    HoldInput();
    Watch();
    UntilContact();
    ASSERT_NE(grab->grabJoint(), nullptr);
    ASSERT_FLOAT_EQ(hand->rigidbody->gravityScale(), Grab::kHoldingGravityScale);
    scene().Destroy(grab);
    Frames(2);
    EXPECT_EQ(hand->GetComponent<Joint2D>(), nullptr) << "the joint went with the grab";
    EXPECT_FLOAT_EQ(hand->rigidbody->gravityScale(), 0.5f);
}

}  // namespace
