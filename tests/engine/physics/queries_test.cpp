/*
 * Checks the static Physics2D queries (circle and point overlaps, and raycasts) against small sets
 * of circles whose edges are easy to work out by hand. Circle builds a collider, a query collects
 * what it touches, and Names turns the result into a list so that content and order are compared
 * together. Results are sorted by distance, and colliders at equal distance keep their creation
 * order, so the order of the Circle calls is part of several tests.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/physics_2d.h"
#include "physics_fixture.h"

namespace engine {
namespace {

class QueriesTest : public PhysicsTest {
protected:
    // Adds no Rigidbody2D, so these colliders stay where they are put when a test steps the world.
    Collider2D* Circle(const std::string& name, Vector2 at, float radius, int layer = 0) {
        GameObject* go = Object(name, at);
        go->SetLayer(layer);
        auto* c = go->AddComponent<CircleCollider2D>();
        c->SetRadius(radius);
        return c;
    }
    static std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
        std::vector<std::string> out;
        for (auto* c : colliders) out.push_back(c->gameObject()->name());
        return out;
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.collider->gameObject()->name());
        return out;
    }
};

TEST_F(QueriesTest, OverlapCircleOrdersByDistanceThenCreation) {
    // Created far-to-near, with two at the same distance and a trigger among them.
    Circle("Far", Vector2(3, 0), 0.5f);
    Circle("TieB", Vector2(0, 2), 0.5f);
    Circle("TieA", Vector2(0, -2), 0.5f);
    Collider2D* trigger = Circle("Near", Vector2(1, 0), 0.5f);
    // Triggers count as overlaps here: Near is expected in the result like a solid collider.
    trigger->SetIsTrigger(true);
    Circle("Inside", Vector2(0, 0), 0.2f);
    Circle("Outside", Vector2(10, 0), 0.5f);
    // Measured from the origin to the nearest edge, the distances are 0, 0.5, 1.5, 1.5 and 2.5.
    // TieB was created before TieA and so comes first, while Outside starts at 9.5, beyond the
    // radius of 3. Repeating the query after a step shows that the order does not drift.
    const std::vector<std::string> expected{"Inside", "Near", "TieB", "TieA", "Far"};
    for (int run = 0; run < 3; ++run) {
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll(Vector2(0, 0), 3)), expected);
        Steps(1);
    }
    EXPECT_EQ(Physics2D::OverlapCircle(Vector2(0, 0), 3)->gameObject()->name(), "Inside");
}

TEST_F(QueriesTest, OverlapCircleKeepsToTheMask) {
    Circle("Limb", Vector2(0, 0), 0.5f, 8);
    Circle("Ground", Vector2(0.5f, 0), 0.5f, 9);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll(Vector2(0, 0), 1, LayerMask::Only(8))),
              std::vector<std::string>{"Limb"});
    EXPECT_EQ(
        Names(Physics2D::OverlapCircleAll(Vector2(0, 0), 1, LayerMask((1u << 8) | (1u << 9)))),
        (std::vector<std::string>{"Limb", "Ground"}));
    // A default LayerMask has no layers set and so matches nothing, unlike LayerMask::All().
    EXPECT_TRUE(Physics2D::OverlapCircleAll(Vector2(0, 0), 1, LayerMask()).empty());
}

// The early-out probe answers what the full query would, for every circle of a table, and
// consults the filter only for colliders that really overlap.
TEST_F(QueriesTest, OverlapCircleAnyAgreesWithTheFullQuery) {
    Circle("A", Vector2(0, 0), 0.5f, 8);
    Circle("B", Vector2(2, 0), 0.5f, 9);
    Circle("C", Vector2(2.6f, 0), 0.2f, 8);
    Steps(1);
    struct Case {
        Vector2 center;
        float radius;
        LayerMask mask;
    };
    // On the x axis A covers -0.5 to 0.5, B 1.5 to 2.5 and C 2.4 to 2.8. A probe at 1.2 with
    // radius 0.6 reaches 1.8 and touches B, but with radius 0.1 it falls in the gap. The probe at
    // 2.4 touches both B and C, and its mask leaves C. The last case is far from everything.
    const Case cases[] = {
        {{0, 0}, 0.1f, LayerMask::All()},      {{1.2f, 0}, 0.6f, LayerMask::All()},
        {{1.2f, 0}, 0.6f, LayerMask::Only(9)}, {{1.2f, 0}, 0.1f, LayerMask::All()},
        {{2.4f, 0}, 0.1f, LayerMask::Only(8)}, {{5, 5}, 1, LayerMask::All()}};
    for (const Case& c : cases) {
        const bool expected = !Physics2D::OverlapCircleAll(c.center, c.radius, c.mask).empty();
        EXPECT_EQ(Physics2D::OverlapCircleAny(c.center, c.radius, c.mask), expected)
            << c.center.x << " r " << c.radius;
    }
    std::vector<std::string> asked;
    // The probe spans 2.1 to 2.5, which meets B and C but not A. Refusing each hit keeps the
    // search going, so both get asked and the answer is false; accepting one would allow it to
    // stop there.
    EXPECT_FALSE(
        Physics2D::OverlapCircleAny(Vector2(2.3f, 0), 0.2f, LayerMask::All(), [&](Collider2D* hit) {
            asked.push_back(hit->gameObject()->name());
            return false;
        }));
    // Sorted because the order in which the filter is asked is not part of the check.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"B", "C"}));
}

// A filtered query keeps the full query's order (Near and Centre both contain the centre: a tie
// kept in creation order) and leaves out what the filter refuses.
TEST_F(QueriesTest, OverlapCircleAllWithAFilterKeepsTheOrder) {
    Circle("Far", Vector2(2, 0), 0.5f);
    Circle("Skip", Vector2(1, 0), 0.5f);
    Circle("Near", Vector2(0.5f, 0), 0.5f);
    Circle("Centre", Vector2(0, 0), 0.2f);
    Steps(1);
    const auto notSkip = [](Collider2D* c) { return c->gameObject()->name() != "Skip"; };
    // Near reaches from 0 to 1, so its edge touches the query centre and its distance is 0, the
    // same as Centre's. Sorting by the circles' own centres would put Centre first.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll(Vector2(0, 0), 2, LayerMask::All(), notSkip)),
              (std::vector<std::string>{"Near", "Centre", "Far"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll(Vector2(0, 0), 2, LayerMask::All())),
              (std::vector<std::string>{"Near", "Centre", "Skip", "Far"}));
}

TEST_F(QueriesTest, RaycastAllIsSortedAndCountsTheStartInsideColliderAtZero) {
    Circle("Third", Vector2(6, 0), 0.5f);
    Circle("Start", Vector2(0, 0), 1);
    Circle("Second", Vector2(3, 0), 0.5f);
    Circle("Aside", Vector2(3, 3), 0.5f);
    // The direction has length 2 on purpose. Distances come out in world units, 2.5 to the edge of
    // Second and not 1.25, so the direction's length does not scale them.
    const auto hits = Physics2D::RaycastAll(Vector2(0, 0), Vector2(2, 0), 10);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Start", "Second", "Third"}));
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[0].point, Vector2(0, 0));
    EXPECT_NEAR(hits[1].distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hits[1].point.x, 2.5f, 1e-4f);
    // The normal points out of the surface, back towards the ray's origin.
    EXPECT_NEAR(hits[1].normal.x, -1, 1e-4f);
    EXPECT_NEAR(hits[2].distance, 5.5f, 1e-4f);
    // Fraction is distance over the cast length: 5.5 / 10.
    EXPECT_NEAR(hits[2].fraction, 0.55f, 1e-4f);
    // Limited length, and the single cast takes the first.
    EXPECT_EQ(Names(Physics2D::RaycastAll(Vector2(0, 0), Vector2(1, 0), 4)),
              (std::vector<std::string>{"Start", "Second"}));
    // Start ends at x = 1, behind this origin, so it is not hit and Second comes first.
    EXPECT_EQ(Physics2D::Raycast(Vector2(1.5f, 0), Vector2(1, 0)).collider->gameObject()->name(),
              "Second");
    EXPECT_FALSE(Physics2D::Raycast(Vector2(0, 10), Vector2(1, 0)));
}

TEST_F(QueriesTest, ZeroLengthRayIsAPointQuery) {
    Circle("Big", Vector2(0, 0), 2);
    Circle("Small", Vector2(0.5f, 0), 0.2f);
    Circle("Away", Vector2(5, 0), 0.2f);
    // Both ways to get a ray of no length: a zero direction with a distance of 5, and a proper
    // direction with a distance of 0. Neither may divide by zero or lose the colliders around the
    // point.
    for (const auto& [direction, distance] :
         {std::pair{Vector2(0, 0), 5.0f}, std::pair{Vector2(1, 0), 0.0f}}) {
        const auto hits = Physics2D::RaycastAll(Vector2(0.5f, 0), direction, distance);
        EXPECT_EQ(Names(hits), (std::vector<std::string>{"Big", "Small"}));
        for (const auto& h : hits) EXPECT_EQ(h.distance, 0);
    }
    EXPECT_EQ(Physics2D::Raycast(Vector2(0.5f, 0), Vector2(), 0).collider->gameObject()->name(),
              "Big");
    // The point x = 3 lies between Big, which ends at 2, and Away, which starts at 4.8.
    EXPECT_FALSE(Physics2D::Raycast(Vector2(3, 0), Vector2(), 0));
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2(5, 0))->gameObject()->name(), "Away");
}

TEST_F(QueriesTest, RayResultsCarryBodyAndTransform) {
    GameObject* go = Object("Crate", Vector2(2, 0));
    go->AddComponent<BoxCollider2D>();
    auto* rb = go->AddComponent<Rigidbody2D>();
    const RaycastHit2D hit = Physics2D::Raycast(Vector2(0, 0), Vector2(1, 0), 5);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.rigidbody, rb);
    EXPECT_EQ(hit.transform, go->transform());
    // The box has its default size, and the near face at 1.5 is half a unit before its centre at
    // 2.
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
}

TEST_F(QueriesTest, NonFiniteInputsFindNothing) {
    Circle("A", Vector2(0, 0), 1);
    // NaN, a negative radius and an infinite origin each give an empty result, although the circle
    // sits at the origin. An infinite length is still valid, as the last check shows.
    EXPECT_TRUE(Physics2D::OverlapCircleAll(Vector2(NAN, 0), 1).empty());
    EXPECT_TRUE(Physics2D::OverlapCircleAll(Vector2(0, 0), -1).empty());
    EXPECT_TRUE(Physics2D::RaycastAll(Vector2(0, INFINITY), Vector2(1, 0)).empty());
    EXPECT_EQ(Physics2D::RaycastAll(Vector2(-5, 0), Vector2(1, 0)).size(), 1u);  // infinite length
}

}  // namespace
}  // namespace engine
