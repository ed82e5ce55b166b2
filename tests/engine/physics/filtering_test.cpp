/*
 * Checks that ignoring collisions, by collider pair or by layer, ends contacts that already exist
 * and that clearing the rule starts them again. SetUp leaves a box at rest on the floor with one
 * logged enter; the tests change a rule or a layer, step the world and read the ContactLog. The
 * stepping matters, because the exits and enters are looked for only after the next step or two.
 */
#include "engine/core/layers.h"
#include "engine/physics/physics_2d.h"
#include "physics_fixture.h"

namespace engine {
namespace {

class FilteringTest : public PhysicsTest {
protected:
    // A box resting on a static floor, with a log on the box.
    void SetUp() override {
        // The default ground spans y -1 to 0, so a unit box centred at 0.5 starts with its
        // underside exactly on it.
        floor_ = Ground()->GetComponent<BoxCollider2D>();
        box_ = BoxBody("Box", Vector2(0, 0.5f), Vector2(1, 1));
        log_ = box_->AddComponent<ContactLog>();
        Steps(60);
        ASSERT_EQ(log_->entries, std::vector<std::string>{"enter:Ground"});
    }
    Collider2D* floor_ = nullptr;
    GameObject* box_ = nullptr;
    ContactLog* log_ = nullptr;
};

TEST_F(FilteringTest, IgnoredRestingPairSeparatesAndTouchesAgainWhenCleared) {
    auto* boxCollider = box_->GetComponent<Collider2D>();
    auto* rb = box_->GetComponent<Rigidbody2D>();
    ASSERT_TRUE(rb->IsSleeping());
    // Set as (box, floor) and read back as (floor, box): the order of the pair must not matter.
    // The box is asleep here, so the rule also has to reach a body at rest.
    Physics2D::IgnoreCollision(boxCollider, floor_);
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(floor_, boxCollider));
    Steps(1);
    EXPECT_EQ(log_->entries.back(), "exit:Ground");
    EXPECT_FALSE(boxCollider->IsTouching(*floor_));
    Steps(10);
    // At a gravity of 9.81, ten steps of 0.02 s drop the box by about 0.22, which takes it from
    // 0.5 to below 0.3.
    EXPECT_LT(rb->position().y, 0.3f);  // falling through
    Physics2D::IgnoreCollision(boxCollider, floor_, false);
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(boxCollider, floor_));
    // The box has sunk by only part of its height and still overlaps the floor, so there is a
    // contact to begin again. A much longer fall would leave none.
    Steps(2);
    EXPECT_EQ(log_->entries.back(), "enter:Ground");
    EXPECT_TRUE(boxCollider->IsTouching(*floor_));
    // One enter comes from SetUp and one from clearing the rule.
    EXPECT_EQ(log_->Count("enter:Ground"), 2);
    EXPECT_EQ(log_->Count("exit:Ground"), 1);
}

TEST_F(FilteringTest, LayerMatrixRulesContactsButNotQueries) {
    constexpr int kLimb = 8;
    constexpr int kGround = 9;
    floor_->gameObject()->SetLayer(kGround);
    box_->SetLayer(kLimb);
    Physics2D::IgnoreLayerCollision(kLimb, kGround);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kGround, kLimb));
    Steps(1);
    EXPECT_EQ(log_->entries.back(), "exit:Ground");
    // Queries take their own masks and still see both layers.
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2(0, -0.5f), LayerMask::Only(kGround)), floor_);
    // The point is inside the floor but below the box, which has fallen for a single step, so the
    // limb mask finds nothing there.
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2(0, -0.5f), LayerMask::Only(kLimb)), nullptr);
    // A second box on the limb layer falls through the ground as well and lands on nothing.
    GameObject* other = BoxBody("Other", Vector2(3, 2), Vector2(1, 1));
    other->SetLayer(kLimb);
    Steps(60);
    EXPECT_LT(other->transform()->position().y, -1);
    // Layers back on: a new box stands on the ground again.
    Physics2D::IgnoreLayerCollision(kLimb, kGround, false);
    GameObject* third = BoxBody("Third", Vector2(-3, 1), Vector2(1, 1));
    third->SetLayer(kLimb);
    Steps(60);
    EXPECT_NEAR(third->transform()->position().y, 0.5f, 0.02f);
}

TEST_F(FilteringTest, ObjectLayerChangeRefiltersItsContacts) {
    constexpr int kGhost = 12;
    // The floor stays on layer 0, so the rule applies to the box only while it is on layer 12.
    Physics2D::IgnoreLayerCollision(kGhost, 0);
    box_->SetLayer(kGhost);
    Steps(1);
    EXPECT_EQ(log_->entries.back(), "exit:Ground");
    // The matrix rule stays in force; the layer change alone has to bring the contact back.
    box_->SetLayer(0);
    Steps(2);
    EXPECT_EQ(log_->entries.back(), "enter:Ground");
}

TEST_F(FilteringTest, LimbLayerDoesNotCollideWithItself) {
    constexpr int kLimb = 8;
    Physics2D::IgnoreLayerCollision(kLimb, kLimb);
    GameObject* a = BoxBody("A", Vector2(5, 0.5f), Vector2(1, 1));
    // Unit boxes 0.5 apart overlap by half their width. If they collided, the solver would push
    // them apart and the final gap would not be 0.5.
    GameObject* b = BoxBody("B", Vector2(5.5f, 0.5f), Vector2(1, 1));
    a->SetLayer(kLimb);
    b->SetLayer(kLimb);
    auto* logA = a->AddComponent<ContactLog>();
    Steps(20);
    EXPECT_EQ(logA->Count("enter:B"), 0);
    EXPECT_EQ(logA->Count("enter:Ground"), 1);
    // They overlap in peace.
    EXPECT_NEAR(b->transform()->position().x - a->transform()->position().x, 0.5f, 1e-3f);
}

}  // namespace
}  // namespace engine
