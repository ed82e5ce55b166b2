/*
 * Checks how Interact picks up, carries, uses and drops an item, and how RotationFlipper mirrors
 * one. The carrier's reach trigger notes an item, then the E key or an action callback equips it:
 * it is parented to the hand, its body turns kinematic and its collisions with the carrier are
 * ignored, until Reset undoes all this. Frames have to run after an item is placed or moved, since
 * the reach learns of it through physics, and after scripted input, so that it is read.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/transform.h"
#include "ragdoll/equipable.h"
#include "ragdoll/interact.h"
#include "ragdoll/rotation_flipper.h"
#include "ragdoll/sword.h"
#include "tests/ragdoll/hold_scene.h"

using namespace engine;
using namespace ragdoll;

namespace {

// A carrier (a chest and a hand, weightless) with its reach on the chest, and a sword lying
// within that reach.
class InteractTest : public ragdoll::test::HoldScene {
protected:
    void SetUp() override {
        HoldScene::SetUp();
        Weightless();
        carrier = scene().CreateGameObject("Carrier");
        chest = Body("Chest", {0, 0}, {0.4f, 0.6f}, carrier->transform());
        hand = Body("Hand", {0.5f, 0}, {0.1f, 0.1f}, carrier->transform());
        // A tilted hand makes the angle check count: with the sword's offset of -90 it must end at
        // 30 - 90 = -60 degrees, not simply at -90.
        hand->GetComponent<Rigidbody2D>()->SetRotation(30);
        GameObject* reach = scene().CreateGameObject("Reach", chest->transform());
        // The sword's centre at (0.9, 0.5) is about 1.03 from the chest's, inside these 1.2.
        reachTrigger = Trigger(reach, 1.2f);
        interact = reach->AddComponent<Interact>();
        interact->root = carrier;
        interact->position = hand;
        interact->parent = chest->GetComponent<Rigidbody2D>();
        sword = Item("Sword", {0.9f, 0.5f});
        sword->AddComponent<Equipable>()->rotationOffset = -90;
        sword->AddComponent<RotationFlipper>();
        sword->AddComponent<Sword>();
        // Gives the trigger time to report the sword, so that a test may press E at once.
        Frames(2);
    }

    // Created without a parent, because an item that already has one counts as held by someone
    // else and is not taken.
    GameObject* Item(const std::string& name, Vector2 at) {
        GameObject* item = Body(name, at, {0.1f, 0.8f}, nullptr, 0);
        item->SetTag(std::string(Interact::kItemTag));
        return item;
    }
    Collider2D* ColliderOf(GameObject* go) { return go->GetComponent<Collider2D>(); }
    // The key press is only scripted here; the frame that follows is what lets Interact see it.
    void PressE() {
        script().KeyPress(KeyCode::E);
        Frames(1);
    }
    // Needs an item with a RotationFlipper, which Item does not add, so it fits the sword but not
    // the plain items made inside the tests.
    void ExpectHeld(GameObject* item) {
        EXPECT_EQ(interact->heldItem(), item);
        EXPECT_EQ(item->transform()->parent(), hand->transform());
        EXPECT_LT(Vector3::Distance(item->transform()->position(), hand->transform()->position()),
                  1e-3f);
        EXPECT_TRUE(item->GetComponent<Rigidbody2D>()->isKinematic());
        // Compared as a difference of angles, since the same direction may read as -60 or as 300.
        EXPECT_NEAR(Mathf::DeltaAngle(item->transform()->eulerAngles().z,
                                      hand->transform()->eulerAngles().z - 90),
                    0, 0.01f);
        EXPECT_TRUE(item->GetComponent<RotationFlipper>()->activeRotationFlip);
        EXPECT_TRUE(Physics2D::GetIgnoreCollision(ColliderOf(chest), ColliderOf(item)));
        EXPECT_TRUE(Physics2D::GetIgnoreCollision(ColliderOf(hand), ColliderOf(item)));
    }

    GameObject* carrier = nullptr;
    GameObject* chest = nullptr;
    GameObject* hand = nullptr;
    GameObject* sword = nullptr;
    Collider2D* reachTrigger = nullptr;
    Interact* interact = nullptr;
};

TEST_F(InteractTest, EPicksUpTheItemInReachAndDropRestoresIt) {
    ASSERT_EQ(interact->itemInReach(), sword);
    PressE();
    ExpectHeld(sword);
    // It stays in the hand as the carrier moves.
    hand->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
    Frames(10);
    EXPECT_LT(Vector3::Distance(sword->transform()->position(), hand->transform()->position()),
              1e-3f);
    EXPECT_EQ(interact->itemInReach(), sword) << "still within reach while held";

    hand->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    // Taken in world space before the drop: while held, the sword's local position is about zero,
    // so letting go of the parent without keeping the world position would throw it to the origin.
    const Vector3 at = sword->transform()->position();
    interact->Reset();
    EXPECT_EQ(interact->heldItem(), nullptr);
    EXPECT_EQ(sword->transform()->parent(), nullptr);
    EXPECT_LT(Vector3::Distance(sword->transform()->position(), at), 1e-4f) << "where it was";
    EXPECT_FALSE(sword->GetComponent<Rigidbody2D>()->isKinematic());
    EXPECT_FALSE(sword->GetComponent<RotationFlipper>()->activeRotationFlip);
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(ColliderOf(chest), ColliderOf(sword)));
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(ColliderOf(hand), ColliderOf(sword)));
}

TEST_F(InteractTest, EWhileHoldingDropsAndTakesWhatIsInReach) {
    PressE();
    ExpectHeld(sword);
    Frames(10);
    // The held sword is still in reach: it is dropped and picked up again at once.
    PressE();
    ExpectHeld(sword);
    // The reach remembers the last item that came in: E drops the sword and takes that one.
    GameObject* other = Item("Other", {-0.8f, -0.5f});
    // It lies about 0.94 from the chest's centre, on the other side from the hand, so it is inside
    // the reach and is sensed later than the sword.
    Frames(2);
    ASSERT_EQ(interact->itemInReach(), other);
    PressE();
    // This item has neither Equipable, RotationFlipper nor Sword, so picking up must work without
    // them.
    EXPECT_EQ(interact->heldItem(), other);
    EXPECT_EQ(sword->transform()->parent(), nullptr) << "the first item was dropped";
    EXPECT_EQ(other->transform()->parent(), hand->transform());
}

TEST_F(InteractTest, NothingHappensWithoutAFreeItemInReach) {
    // Out of reach: nothing to take.
    sword->transform()->SetPosition({5, 0, 0});
    // Moving the transform does not end the contact by itself; the physics has to step before the
    // reach forgets the sword.
    Frames(2);
    EXPECT_EQ(interact->itemInReach(), nullptr);
    PressE();
    EXPECT_EQ(interact->heldItem(), nullptr);
    // In reach but already parented elsewhere (someone else holds it).
    GameObject* holder = scene().CreateGameObject("OtherHand");
    sword->transform()->SetParent(holder->transform());
    // The same spot as in SetUp, so the parent is the only thing that differs from a pick-up that
    // works.
    sword->transform()->SetPosition({0.9f, 0.5f, 0});
    Frames(2);
    PressE();
    EXPECT_EQ(interact->heldItem(), nullptr);
    EXPECT_EQ(sword->transform()->parent(), holder->transform());
}

TEST_F(InteractTest, TheActionPathEquipsAndUsesOnlyOnStart) {
    interact->SetUseNewInputSystem(true);
    PressE();
    EXPECT_EQ(interact->heldItem(), nullptr) << "polling is off on the action path";
    InputActionContext context;
    // Tried before Started, because once the sword is held a wrongly accepted Performed could no
    // longer be told apart.
    context.phase = InputActionPhase::Performed;
    interact->OnInteract(context);
    EXPECT_EQ(interact->heldItem(), nullptr);
    context.phase = InputActionPhase::Started;
    interact->OnInteract(context);
    EXPECT_EQ(interact->heldItem(), sword);
    // Using it swings the sword once the game clock allows.
    Frames(100);
    interact->OnAttack(context);
    EXPECT_EQ(sword->GetComponent<Sword>()->GetWeaponType(), WeaponType::Meele);
}

TEST_F(InteractTest, TheLeftButtonUsesTheHeldItem) {
    // A sword refuses to swing before 2 s are on the game clock, and 100 frames of 0.02 s cover
    // that. Without the wait, the first click would leave the blade harmless whether or not it was
    // held.
    Frames(100);
    auto* blade = sword->GetComponent<Sword>();
    script().Click({10, 10});
    Frames(1);
    EXPECT_EQ(blade->GetWeaponType(), WeaponType::Harmless) << "nothing held, nothing used";
    PressE();
    script().Click({10, 10});
    Frames(1);
    EXPECT_EQ(blade->GetWeaponType(), WeaponType::Meele);
}

TEST_F(InteractTest, AHeldItemDestroyedBySomeoneElseIsLetGo) {
    PressE();
    ASSERT_EQ(interact->heldItem(), sword);
    LogCapture log;
    // Destroy only marks the sword until the frame is over, so the pointer is still valid in the
    // calls below while the item already counts as lost.
    scene().Destroy(sword);
    // In the same frame: it is going, so it is neither used nor restored.
    interact->Use();
    interact->Reset();
    EXPECT_EQ(interact->heldItem(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "one line for the lost item";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Carrier' held 'Sword', destroyed elsewhere"));
    // The sword was within reach when it was destroyed, so these presses must neither take it
    // again nor log a second line.
    PressE();
    PressE();
    Frames(1);
    EXPECT_EQ(interact->heldItem(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "nothing more is held, nothing more to say";
    // Gone for good while held: the drop finds it gone.
    GameObject* other = Item("Other", {0.9f, -0.5f});
    Frames(2);
    PressE();
    ASSERT_EQ(interact->heldItem(), other);
    // Unlike Destroy, this removes the object at once. The warning still has to name 'Other', so
    // the name must be known without asking the object.
    scene().DestroyImmediate(other);
    interact->Reset();
    // Reset has already let go of the lost item, so this call finds nothing held and the count
    // stays at two.
    interact->Use();
    EXPECT_EQ(interact->heldItem(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Carrier' held 'Other', destroyed elsewhere"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// Only the reach itself keeps touching the held item; a trigger elsewhere on the carrier (a hand's
// sensor) must not notice what its own hand carries.
TEST_F(InteractTest, OnlyTheReachStillSensesTheHeldItem) {
    // The sword's centre starts about 0.64 from the hand's. Once held it sits right on the sensor,
    // so only the ignored pair keeps the count at zero.
    Collider2D* sensor = Trigger(hand, 0.3f);
    // Counts one object only, so that the sensor touching other parts of the carrier does not blur
    // the result.
    struct Counter : Component {
        GameObject* watched = nullptr;
        int count = 0;
        void OnTriggerEnter2D(Collider2D& other) override {
            if (other.gameObject() == watched) ++count;
        }
    };
    auto* counter = hand->AddComponent<Counter>();
    counter->watched = sword;
    Frames(2);
    ASSERT_EQ(counter->count, 0) << "out of the sensor's range on the ground";
    PressE();
    ExpectHeld(sword);
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(sensor, ColliderOf(sword)));
    // The reach is left out of the ignored pairs on purpose: it must go on sensing the held item,
    // or a press of E could not drop it and take it again.
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(reachTrigger, ColliderOf(sword)));
    Frames(5);
    const int sensed = counter->count;
    EXPECT_EQ(sensed, 0) << "the hand's sensor ignores the sword in the hand";
    EXPECT_EQ(interact->itemInReach(), sword);
    interact->Reset();
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(sensor, ColliderOf(sword)));
}

TEST_F(InteractTest, WithoutAHandNothingIsEquippedAndOneErrorSaysWhy) {
    // Only the hand is removed; the sword is still in reach, so nothing else can be what stops the
    // pick-up.
    interact->position = nullptr;
    LogCapture log;
    PressE();
    PressE();
    EXPECT_EQ(interact->heldItem(), nullptr);
    EXPECT_EQ(sword->transform()->parent(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "once, not at every press";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Interact on 'Reach': no hand (position)"));
}

class RotationFlipperTest : public ::testing::Test, protected ragdoll::test::RagdollScene {};

TEST_F(RotationFlipperTest, AnItemPointingBackwardsIsMirroredAboutItsAxis) {
    // An item counts as backwards when it points more than 90 degrees away from 0: 90 and -90 keep
    // their scale, 91 and -135 are mirrored. The mode names the one axis whose scale turns to -1.
    struct Case {
        float angle;
        FlipMode mode;
        Vector3 scale;
    };
    const Case cases[] = {
        {135, FlipMode::X, {1, -1, 1}}, {90, FlipMode::X, {1, 1, 1}},
        {-90, FlipMode::X, {1, 1, 1}},  {-135, FlipMode::Y, {-1, 1, 1}},
        {180, FlipMode::Z, {1, 1, -1}}, {0, FlipMode::Z, {1, 1, 1}},
        {91, FlipMode::Y, {-1, 1, 1}},  {-60, FlipMode::X, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " mode " << static_cast<int>(c.mode));
        GameObject* item = scene().CreateGameObject("Item");
        // Starting from 2 shows that the flipper writes the whole scale: it ends with ones, not
        // with a negated 2.
        item->transform()->SetLocalScale({2, 2, 2});
        item->transform()->SetEulerAngles({0, 0, c.angle});
        auto* flipper = item->AddComponent<RotationFlipper>();
        flipper->flipMode = c.mode;
        flipper->activeRotationFlip = true;
        Frames(1);
        EXPECT_EQ(item->transform()->localScale(), c.scale);
        scene().DestroyImmediate(item);
    }
}

TEST_F(RotationFlipperTest, AnInactiveFlipperLeavesTheScale) {
    GameObject* item = scene().CreateGameObject("Item");
    item->transform()->SetEulerAngles({0, 0, 135});
    auto* flipper = item->AddComponent<RotationFlipper>();
    flipper->activeRotationFlip = true;
    Frames(1);
    ASSERT_EQ(item->transform()->localScale(), Vector3(1, -1, 1));
    flipper->activeRotationFlip = false;
    // An active flipper would now write (1, 1, 1), so the mirrored scale surviving shows that an
    // inactive one writes nothing.
    item->transform()->SetEulerAngles({0, 0, 0});
    Frames(1);
    EXPECT_EQ(item->transform()->localScale(), Vector3(1, -1, 1)) << "as it was last set";
    flipper->activeRotationFlip = true;
    Frames(1);
    EXPECT_EQ(item->transform()->localScale(), Vector3(1, 1, 1));
}

}  // namespace
