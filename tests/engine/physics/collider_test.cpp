/*
 * Checks how 2D colliders find the body they belong to, how their shapes follow transform scale
 * and position, and which shapes are refused. A test builds objects through the fixture, then
 * reads the result from the collider itself or from a Physics2D point query, which shows what the
 * physics world really holds. Changes to a component, such as enabling it, are checked with no
 * step in between, while changes to a transform are checked after a step. The degenerate shapes
 * share one parameterised test body, fed by a table of small setup functions.
 */
#include "engine/core/log.h"
#include "engine/physics/capsule_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "physics_fixture.h"

namespace engine {
namespace {

using ColliderTest = PhysicsTest;

TEST_F(ColliderTest, AttachesToTheNearestBodyAboveElseStandsStatic) {
    // Object takes world positions even for children: the hand is given (2, 5) under an arm at (1,
    // 5), and the query at the end finds it at (2, 5).
    GameObject* root = Object("Root", Vector2(0, 5));
    auto* rootBody = root->AddComponent<Rigidbody2D>();
    GameObject* arm = Object("Arm", Vector2(1, 5), root->transform());
    GameObject* hand = Object("Hand", Vector2(2, 5), arm->transform());
    auto* handBox = hand->AddComponent<BoxCollider2D>();
    EXPECT_EQ(handBox->attachedRigidbody(), rootBody);
    // A body in between takes the collider over; destroying it hands it back.
    auto* armBody = arm->AddComponent<Rigidbody2D>();
    EXPECT_EQ(handBox->attachedRigidbody(), armBody);
    scene().DestroyImmediate(armBody);
    EXPECT_EQ(handBox->attachedRigidbody(), rootBody);
    scene().DestroyImmediate(rootBody);
    // With no body left above it the collider must not vanish with the last one: it stays in the
    // world as a static shape in the same place.
    EXPECT_EQ(handBox->attachedRigidbody(), nullptr);
    EXPECT_TRUE(handBox->inWorld());
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2(2, 5)), handBox);
}

TEST_F(ColliderTest, ColliderBeforeItsBodyOnTheSameObjectStillAttaches) {
    GameObject* go = scene().CreateGameObject("Limb");
    // The object is inactive while it is put together, so both components wake in the same
    // SetActive call, with the collider added first. Attachment must not depend on the body being
    // there before the collider.
    go->SetActive(false);
    auto* box = go->AddComponent<BoxCollider2D>();
    auto* rb = go->AddComponent<Rigidbody2D>();
    go->SetActive(true);
    EXPECT_EQ(box->attachedRigidbody(), rb);
    EXPECT_EQ(rb->attachedColliders().size(), 1u);
    // A box of mass m has inertia m(w² + h²)/12. The default 1 x 1 box with mass 1 gives 2/12,
    // about 0.167, which shows that the collider's shape reached the body.
    EXPECT_NEAR(rb->inertia(), (1 + 1) / 12.0f, 1e-5f);
}

TEST_F(ColliderTest, ShapesFollowWorldScaleIncludingNegative) {
    GameObject* parent = Object("Parent", Vector2(0, 0));
    parent->transform()->SetLocalScale(Vector3(-2, 3, 1));
    GameObject* go = Object("Box", Vector2(0, 0), parent->transform());
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize(Vector2(1, 1));
    box->SetOffset(Vector2(1, 0));
    Rect b = box->bounds();
    // Offset (1, 0) under x scale -2 lands at x = -2; the box is 2 wide and 3 tall.
    EXPECT_NEAR(b.center().x, -2, 1e-5f);
    // The sign of the scale mirrors the offset but must not reach the size: |1 * -2| = 2, never a
    // negative width.
    EXPECT_NEAR(b.width, 2, 1e-5f);
    EXPECT_NEAR(b.height, 3, 1e-5f);
    // Changing the scale rebuilds the shape at the next step.
    parent->transform()->SetLocalScale(Vector3(1, 1, 1));
    Steps(1);
    b = box->bounds();
    EXPECT_NEAR(b.center().x, 1, 1e-5f);
    EXPECT_NEAR(b.width, 1, 1e-5f);
    // A scaled body gets its mass spread over the scaled shape.
    GameObject* scaled = Object("Scaled", Vector2(10, 0));
    scaled->transform()->SetLocalScale(Vector3(2, 1, 1));
    scaled->AddComponent<BoxCollider2D>();
    auto* rb = scaled->AddComponent<Rigidbody2D>();
    // World size 2 x 1 with mass 1 gives (2² + 1²)/12, about 0.417. Ignoring the scale would give
    // 0.167.
    EXPECT_NEAR(rb->inertia(), (4 + 1) / 12.0f, 1e-5f);
}

// One way to make a shape without usable area. The name becomes part of the test's name, so it
// must be unique and hold only letters, digits or underscores.
struct DegenerateCase {
    const char* name;
    std::function<void(GameObject*)> add;
};

class DegenerateShapeTest : public PhysicsTest,
                            public ::testing::WithParamInterface<DegenerateCase> {};

TEST_P(DegenerateShapeTest, IsReportedByNameAndLeftOut) {
    // The capture starts before the collider is added, so an error logged during the setup call is
    // counted as well as one logged in a step.
    LogCapture log;
    GameObject* parent = Object("Fighter", Vector2(0, 2));
    GameObject* go = Object("Arm", Vector2(0, 2), parent->transform());
    go->AddComponent<Rigidbody2D>();
    GetParam().add(go);
    Steps(3);
    // Exactly one error after three steps: the bad shape is reported once, not again at each step.
    // The hierarchy path in the message tells the user which object to mend.
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Fighter/Arm'"));
    // Looked up by the base type, since the cases add boxes, circles, capsules and polygons.
    auto* collider = go->GetComponent<Collider2D>();
    EXPECT_FALSE(collider->inWorld());
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2(0, 2)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, DegenerateShapeTest,
    ::testing::Values(
        DegenerateCase{
            "ZeroBox",
            [](GameObject* g) { g->AddComponent<BoxCollider2D>()->SetSize(Vector2(0, 1)); }},
        DegenerateCase{"ZeroCircle",
                       [](GameObject* g) { g->AddComponent<CircleCollider2D>()->SetRadius(0); }},
        DegenerateCase{
            "FlatCapsule",
            [](GameObject* g) { g->AddComponent<CapsuleCollider2D>()->SetSize(Vector2(0, 2)); }},
        DegenerateCase{
            "CollinearPolygon",
            [](GameObject* g) {
                // Four points, enough for a polygon, but all on the line y = x, so the area is
                // zero.
                g->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
            }},
        DegenerateCase{"TwoPoints",
                       [](GameObject* g) {
                           g->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 0}});
                       }},
        DegenerateCase{
            "WeldedPoints",
            [](GameObject* g) {
                // Not collinear, but the corners are only about 0.001 apart, too close to stay
                // separate corners.
                g->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {0.001f, 0}, {0, 0.001f}});
            }},
        DegenerateCase{"ZeroScale",
                       [](GameObject* g) {
                           // The box keeps its valid default size; only its world height
                           // collapses, 1 * 0 = 0. So validity has to be judged after scaling.
                           g->transform()->SetLocalScale(Vector3(1, 0, 1));
                           g->AddComponent<BoxCollider2D>();
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColliderTest, ConcavePolygonCollidesWhereItIsSolid) {
    // An L: solid along the bottom and the left.
    GameObject* go = Object("L", Vector2(0, 0));
    auto* poly = go->AddComponent<PolygonCollider2D>();
    poly->SetPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
    EXPECT_TRUE(poly->inWorld());
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2(2.5f, 0.5f)), poly);
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2(0.5f, 2.5f)), poly);
    // This point is within the 3 x 3 bounding box but in the L's notch, so a shape built from the
    // bounds would be hit here.
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2(2, 2)), nullptr);
    // Its mass centre is the L's, not its bounding box's.
    auto* rb = go->AddComponent<Rigidbody2D>();
    // Auto mass takes the area at density 1: the 3 x 1 bottom plus the 1 x 2 upright make 5.
    rb->SetUseAutoMass(true);
    EXPECT_NEAR(rb->mass(), 5, 1e-4f);
    // The bottom's centre is at x = 1.5 and the upright's at 0.5, weighted by areas 3 and 2: 5.5 /
    // 5 = 1.1. The bounding box's centre would be 1.5.
    EXPECT_NEAR(rb->centerOfMass().x, (3 * 1.5f + 2 * 0.5f) / 5, 1e-4f);
}

TEST_F(ColliderTest, CapsuleRestsOnItsRoundEnd) {
    Ground();
    GameObject* go = Object("Capsule", Vector2(0, 2));
    auto* capsule = go->AddComponent<CapsuleCollider2D>();
    capsule->SetSize(Vector2(0.5f, 2));
    auto* rb = go->AddComponent<Rigidbody2D>();
    // A capsule standing on its round end could tip over. With rotation frozen its centre settles
    // half its height, 1, above the ground.
    rb->SetFreezeRotation(true);
    Steps(120);
    EXPECT_NEAR(rb->position().y, 1, 0.02f);
    EXPECT_NEAR(capsule->bounds().height, 2, 1e-4f);
}

TEST_F(ColliderTest, DisabledColliderLeavesTheWorldAndComesBack) {
    GameObject* go = Object("Box", Vector2(0, 0));
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2()), nullptr);
    box->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2()), box);
    // The collider itself is still enabled here; an inactive object alone is enough to take it
    // out.
    go->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2()), nullptr);
}

TEST_F(ColliderTest, MovedStaticColliderFollowsItsTransform) {
    GameObject* go = Object("Wall", Vector2(0, 0));
    auto* box = go->AddComponent<BoxCollider2D>();
    // There is no body to move, so the step has to notice the transform change. Moving by 4, more
    // than the box's width of 1, leaves the old place clear for the second query.
    go->transform()->SetPosition(Vector3(4, 0, 0));
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2(4, 0)), box);
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2(0, 0)), nullptr);
}

}  // namespace
}  // namespace engine
