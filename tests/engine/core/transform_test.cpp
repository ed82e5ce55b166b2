/*
 * Checks that a transform's world pose, local pose, parent links and change flags stay consistent
 * with each other. Each test builds a small tree through Make in the scene of its own Runtime,
 * changes one side, such as a local position, and reads back the other. Expected values are worked
 * out by hand, so they also pin the order of scale, rotation and translation.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"

using namespace engine;

namespace {

// Compares each component on its own with an absolute tolerance. A failure is non-fatal, so the
// rest of the test still runs.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class TransformTest : public ::testing::Test {
protected:
    // A null parent makes the new object a scene root. GoogleTest builds a new fixture for each
    // test, so counts such as roots().size() start from an unused runtime.
    Transform* Make(const char* name, Transform* parent = nullptr) {
        return runtime.scene().CreateGameObject(name, parent)->transform();
    }
    Runtime runtime;
};

TEST_F(TransformTest, WorldPoseComposesParentTranslationRotationAndScale) {
    Transform* parent = Make("p");
    parent->SetLocalPosition({1, 2, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 1});
    Transform* child = Make("c", parent);
    child->SetLocalPosition({1, 0, 0});
    // Scaled by 2, turned 90 degrees about z: (1,0) -> (0,2), then offset.
    ExpectNear(child->position(), {1, 4, 0});
    // The world setter has to run the parent's steps backwards: (0,0) minus (1,2) is (-1,-2),
    // turned by -90 degrees it is (-2,1), and halved it is (-1,0.5).
    child->SetPosition({0, 0, 0});
    ExpectNear(child->localPosition(), {-1, 0.5f, 0});
    ExpectNear(child->position(), {0, 0, 0});
}

// Setting both local parts at once is the same as setting them one after the other, children and
// change flags included.
TEST_F(TransformTest, LocalPositionAndRotationTogetherMatchTheSeparateSetters) {
    Transform* a = Make("a");
    Transform* aChild = Make("ac", a);
    Transform* b = Make("b");
    Transform* bChild = Make("bc", b);
    for (Transform* child : {aChild, bChild}) child->SetLocalPosition({0, 1, 0});
    ExpectNear(aChild->position(), {0, 1, 0});
    ExpectNear(bChild->position(), {0, 1, 0});
    // Cleared after the setup moves, so a flag seen later can only come from the setters under
    // test.
    aChild->hasChanged = bChild->hasChanged = false;
    const Quaternion turn = Quaternion::Euler({0, 0, 90});
    a->SetLocalPosition({3, 4, 0});
    a->SetLocalRotation(turn);
    b->SetLocalPositionAndRotation({3, 4, 0}, turn);
    EXPECT_TRUE(bChild->hasChanged);
    ExpectNear(bChild->position(), aChild->position());
    // The child's (0,1) turns to (-1,0), and adding (3,4) gives (2,4).
    ExpectNear(bChild->position(), {2, 4, 0});
    ExpectNear(b->eulerAngles(), a->eulerAngles());
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalPose) {
    Transform* a = Make("a");
    a->SetLocalPosition({5, 0, 0});
    a->SetLocalEulerAngles({0, 0, 30});
    Transform* b = Make("b");
    b->SetLocalPosition({1, 1, 0});

    b->SetParent(a, true);
    ExpectNear(b->position(), {1, 1, 0});
    EXPECT_EQ(b->parent(), a);
    // Only a is left, because b stopped being a root when it gained a parent.
    EXPECT_EQ(runtime.scene().roots().size(), 1u);

    Transform* c = Make("c");
    c->SetLocalPosition({1, 0, 0});
    c->SetParent(a, false);
    ExpectNear(c->localPosition(), {1, 0, 0});
    ExpectNear(c->position(), a->TransformPoint({1, 0, 0}));

    c->SetParent(nullptr, true);
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_EQ(runtime.scene().roots().size(), 2u);
}

TEST_F(TransformTest, YawOf180MirrorsA2DObject) {
    Transform* t = Make("m");
    t->SetLocalEulerAngles({0, 180, 0});
    ExpectNear(t->TransformPoint({1, 0.5f, 0}), {-1, 0.5f, 0});
    ExpectNear(t->right(), {-1, 0, 0});
    ExpectNear(t->up(), {0, 1, 0});
}

TEST_F(TransformTest, NegativeScaleMirrorsChildren) {
    Transform* t = Make("flip");
    t->SetLocalScale({-1, 1, 1});
    Transform* child = Make("arm", t);
    child->SetLocalPosition({2, 1, 0});
    ExpectNear(child->position(), {-2, 1, 0});
    ExpectNear(child->lossyScale(), {-1, 1, 1});
}

TEST_F(TransformTest, HierarchyQueriesAndCycleRefusal) {
    Transform* root = Make("root");
    Transform* a = Make("a", root);
    Transform* b = Make("b", root);
    Transform* a1 = Make("a1", a);
    EXPECT_EQ(root->Find("a/a1"), a1);
    EXPECT_EQ(root->Find("b/a1"), nullptr);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_TRUE(a1->IsChildOf(root));
    // The refused call leaves both ends of the hierarchy as they were.
    root->SetParent(a1);  // would make a cycle
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(a1->root(), root);
}

TEST_F(TransformTest, HasChangedMarksMovedSubtrees) {
    Transform* root = Make("root");
    Transform* child = Make("child", root);
    // Only root is moved below, so child's flag must be raised by its ancestor.
    root->hasChanged = child->hasChanged = false;
    root->Translate({1, 0, 0});
    EXPECT_TRUE(root->hasChanged);
    EXPECT_TRUE(child->hasChanged);
}

}  // namespace
