/*
 * Checks 3D raycasts against mesh colliders: which collider is hit, and the point, normal,
 * distance, triangle and barycentric weights reported. Each test builds a small scene, casts
 * through Physics::Raycast or RaycastAll and compares with values worked out by hand. Scenes are
 * often changed between casts without running a frame, because a cast has to see transforms,
 * active states and mesh edits as they stand at that moment. Tables of cases share one scene, so
 * they destroy their objects before the next case or its rays would meet leftovers.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/register_physics_components.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/register_render_components.h"

namespace engine {
namespace {

constexpr float kTol = 1e-4f;
// Passed as maxDistance for a ray without a limit.
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Compares component by component, and prints both whole vectors when one is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tol = kTol) {
    EXPECT_NEAR(actual.x, expected.x, tol) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tol) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tol) << actual << " vs " << expected;
}

// A headless scene with unit cubes that carry mesh colliders.
class PhysicsRaycastTest : public ::testing::Test {
protected:
    Scene& scene() { return runtime_.scene(); }
    void Frames(int n) { runtime_.RunFrames(n, 1.0f / 60); }

    GameObject* Cube(const std::string& name, const Vector3& position,
                     Transform* parent = nullptr) {
        GameObject* go = scene().CreateGameObject(name, parent);
        // Sets the world position after parenting, so a cube under a parent still stands where the
        // test says.
        go->transform()->SetPosition(position);
        // Colliders made here use the mesh from Mesh::Cube() itself. Tests that edit vertices or
        // indices make their own copy first, so that other cubes keep their shape.
        go->AddComponent<MeshCollider>()->sharedMesh = Mesh::Cube();
        return go;
    }
    static MeshCollider* ColliderOf(GameObject* go) { return go->GetComponent<MeshCollider>(); }
    // Keeps the order of the hits, so comparing the result also checks the sorting. Each hit must
    // have a collider.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const RaycastHit& h : hits) out.push_back(h.collider->gameObject()->name());
        return out;
    }
    // The hit's own triangle, weighted by its barycentric coordinate, gives back its point.
    static void ExpectTriangleMatches(const RaycastHit& hit) {
        const Mesh& mesh = *hit.collider->mesh();
        ASSERT_GE(hit.triangleIndex, 0);
        // Checks the last of the triangle's three indices before they are used below. A failed
        // ASSERT leaves only this helper; the calling test goes on.
        ASSERT_LT(static_cast<size_t>(hit.triangleIndex * 3 + 2), mesh.triangles.size());
        const Vector3& w = hit.barycentricCoordinate;
        EXPECT_NEAR(w.x + w.y + w.z, 1, kTol);
        Vector3 local;
        for (int k = 0; k < 3; ++k) {
            // The weights belong to the corners in index order: x to the first, y to the second, z
            // to the third.
            const float weight = k == 0 ? w.x : (k == 1 ? w.y : w.z);
            local += mesh.vertices[mesh.triangles[hit.triangleIndex * 3 + k]] * weight;
        }
        // The weighted sum is in the mesh's local space, so it has to go through the collider's
        // transform to be compared with the world point.
        ExpectNear(hit.collider->transform()->TransformPoint(local), hit.point);
    }

    Runtime runtime_;
};

TEST_F(PhysicsRaycastTest, UnitCubeIsHitOnTheFaceTowardTheRayFromEachSide) {
    Cube("Box", Vector3::Zero());
    for (const Vector3 axis : {Vector3::Right(), Vector3::Left(), Vector3::Up(), Vector3::Down(),
                               Vector3::Forward(), Vector3::Back()}) {
        SCOPED_TRACE(::testing::Message() << "from " << axis);
        // Off the face's centre, so the hit is inside one of its two triangles.
        const Vector3 offset = Vector3::Cross(axis, Vector3(0.3f, 0.7f, 0.2f)).Normalized() * 0.2f;
        RaycastHit hit;
        // The ray starts 3 out from the centre and the face is at 0.5, hence the distance of 2.5
        // below. The offset is at right angles to the axis and 0.2 long, so it stays on the face
        // and does not change that distance.
        ASSERT_TRUE(Physics::Raycast(Ray(axis * 3 + offset, -axis), hit));
        ExpectNear(hit.point, axis * 0.5f + offset);
        ExpectNear(hit.normal, axis);
        EXPECT_NEAR(hit.distance, 2.5f, kTol);
        EXPECT_EQ(hit.collider->gameObject()->name(), "Box");
        ExpectTriangleMatches(hit);
    }
}

TEST_F(PhysicsRaycastTest, NearestOfSeveralWinsAndRaycastAllSortsNearToFar) {
    // Made out of order, so the order found is the distance's.
    Cube("Far", {8, 0, 0});
    Cube("Near", {2, 0, 0});
    Cube("Middle", {5, 0, 0});
    // Spans y 2.5 to 3.5, so the ray along y 0 passes beneath it.
    Cube("Aside", {5, 3, 0});
    const Ray ray({0, 0, 0}, Vector3::Right());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    // The first cube made is the farthest, so taking the first hit found would give "Far" here.
    EXPECT_EQ(hit.collider->gameObject()->name(), "Near");
    EXPECT_NEAR(hit.distance, 1.5f, kTol);

    const std::vector<RaycastHit> all = Physics::RaycastAll(ray);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"Near", "Middle", "Far"}));
    // Stops here on a wrong count, before the loop reads the hits one by one.
    ASSERT_EQ(all.size(), 3u);
    for (size_t i = 0; i < all.size(); ++i) {
        // One hit per collider, on its face toward the ray.
        const float faceX = all[i].collider->transform()->position().x - 0.5f;
        // The ray starts at x 0, so the distance equals the face's x: 1.5, 4.5 and 7.5.
        EXPECT_NEAR(all[i].distance, faceX, kTol);
        // A ray going through a cube also crosses its far wall; a normal facing left shows that
        // the near one was reported.
        ExpectNear(all[i].normal, Vector3::Left());
    }
}

TEST_F(PhysicsRaycastTest, OnlyFrontFacesAreHit) {
    Cube("Box", Vector3::Zero());
    GameObject* quad = scene().CreateGameObject("Quad");
    quad->transform()->SetPosition({0, 0, 5});
    quad->AddComponent<MeshCollider>()->sharedMesh = Mesh::Quad();  // faces +z
    struct Case {
        const char* what;
        Vector3 origin, direction;
        const char* hitName;  // null: nothing
    };
    const Case cases[] = {
        {"from inside the cube, out through its wall", {0, 0, 0}, Vector3::Right(), nullptr},
        {"from inside the cube toward the quad's back", {0, 0, 0}, Vector3::Forward(), nullptr},
        {"the quad's front", {0, 0, 9}, Vector3::Back(), "Quad"},
        {"the quad's back, then the cube's front", {0, 0, 2}, Vector3::Back(), "Box"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        const bool found = Physics::Raycast(Ray(c.origin, c.direction), hit);
        // An ASSERT, because the name check below reads hit.collider, which is there only after a
        // hit.
        ASSERT_EQ(found, c.hitName != nullptr);
        if (found) {
            EXPECT_EQ(hit.collider->gameObject()->name(), c.hitName);
            // A front face looks back at the ray, so its normal points against the direction.
            EXPECT_LT(Vector3::Dot(hit.normal, c.direction), 0);
        }
    }
    // This ray leaves through the cube's wall and then reaches the quad, both from behind, so the
    // list stays empty too.
    EXPECT_EQ(Physics::RaycastAll(Ray({0, 0, 0}, Vector3::Forward())).size(), 0u);
}

TEST_F(PhysicsRaycastTest, TransformedCubesAreHitOnTheirWorldSurfaceAtWorldDistance) {
    struct Case {
        const char* what;
        Vector3 position, euler, scale;
        Ray ray;
        // The expected values come from geometry and not from a second cast, so an error shared by
        // the two could not hide.
        Vector3 point, normal;  // from the box's world extent along the ray
    };
    const Case cases[] = {
        // Scale x 4: the +x face sits at 10 + 2.
        {"stretched along x",
         {10, 0, 0},
         {0, 0, 0},
         {4, 1, 1},
         Ray({20, 0.2f, 0}, Vector3::Left()),
         {12, 0.2f, 0},
         Vector3::Right()},
        // Turned 90 degrees about y, local x runs along world -z: the z extent is scale.x = 2.
        {"turned and stretched",
         {10, 0, 0},
         {0, 90, 0},
         {2, 1, 4},
         Ray({10, 0, -10}, Vector3::Forward()),
         {10, 0, -1},
         Vector3::Back()},
        // Turned 45 degrees about z with scale y 2: the ray meets the local +x face (its y
        // extent of 2 reaches further) where local x = x cos 45 = 0.5.
        {"slanted",
         {0, 0, 0},
         {0, 0, 45},
         {1, 2, 1},
         Ray({5, 0, 0.1f}, Vector3::Left()),
         {0.5f / std::cos(45 * Mathf::Deg2Rad), 0, 0.1f},
         Vector3(1, 1, 0).Normalized()},
        // Mirrored: the outside is still the outside.
        {"mirrored",
         {0, 0, 0},
         {0, 0, 0},
         {-2, 1, 1},
         Ray({5, 0, 0}, Vector3::Left()),
         {1, 0, 0},
         Vector3::Right()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* go = Cube(c.what, c.position);
        // The turn and scale are set after the collider is in place, so the cast has to use the
        // transform as it is now.
        go->transform()->SetEulerAngles(c.euler);
        go->transform()->SetLocalScale(c.scale);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.ray, hit));
        EXPECT_EQ(hit.collider, ColliderOf(go));
        ExpectNear(hit.point, c.point);
        // A negative scale reverses the winding of the triangles in world space, so in the
        // mirrored case a normal taken straight from the transformed corners would point inward.
        ExpectNear(hit.normal, c.normal);
        // Measured in world units: a distance taken in the box's local space would be off by the
        // scale.
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.ray.origin, c.point), kTol);
        ExpectTriangleMatches(hit);
        // Removed at once, since the next case's box may stand in the same place.
        scene().DestroyImmediate(go);
    }
}

// A ramp on the plane x + y = 1 (facing (1, 1, 0)), 2 deep in z, built in code without
// RecalculateBounds.
std::shared_ptr<Mesh> Ramp() {
    // A new mesh on each call, so colliders given a ramp do not share it.
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Ramp";
    mesh->vertices = {{1, 0, -1}, {0, 1, -1}, {0, 1, 1}, {1, 0, 1}};
    // The order of the corners decides the front: (-1, 1, 0) x (-1, 1, 2) = (2, 2, 0), which
    // points along (1, 1, 0). Reversed, the rays in these tests would meet a back face.
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

TEST_F(PhysicsRaycastTest, SlantedFaceUnderNonUniformScaleHasItsWorldNormal) {
    // The length of (1, 4, 0). A normal goes by the inverse of the scale, not the scale: with x
    // stretched 4 times, (1, 1, 0) becomes (1/4, 1, 0), or (1, 4, 0) / root17. Scaling it like a
    // point would give (4, 1, 0), which is the answer for the other stretch.
    const float root17 = std::sqrt(17.0f);
    struct Case {
        const char* what;
        Vector3 euler, scale;
        Ray ray;
        Vector3 point, normal;
    };
    const Case cases[] = {
        // x stretched 4 times: the face becomes x / 4 + y = 1, far less steep.
        {"scale x 4",
         {0, 0, 0},
         {4, 1, 1},
         Ray({10, 0.5f, 0}, Vector3::Left()),
         {2, 0.5f, 0},
         Vector3(1, 4, 0) / root17},
        // y stretched 4 times: x + y / 4 = 1, steeper.
        {"scale y 4",
         {0, 0, 0},
         {1, 4, 1},
         Ray({10, 2, 0.5f}, Vector3::Left()),
         {0.5f, 2, 0.5f},
         Vector3(4, 1, 0) / root17},
        // Then turned 90 degrees about y: local x runs along world -z.
        {"scale x 4, turned",
         {0, 90, 0},
         {4, 1, 1},
         Ray({0, 0.5f, -10}, Vector3::Forward()),
         {0, 0.5f, -2},
         Vector3(0, 4, -1) / root17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* go = scene().CreateGameObject(c.what);
        go->transform()->SetEulerAngles(c.euler);
        go->transform()->SetLocalScale(c.scale);
        go->AddComponent<MeshCollider>()->sharedMesh = Ramp();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.ray, hit));
        // For scale x 4, the ray at y 0.5 meets x / 4 + 0.5 = 1, so x is 2.
        ExpectNear(hit.point, c.point);
        ExpectNear(hit.normal, c.normal);
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.ray.origin, c.point), kTol);
        // The weights are unaffected by the stretch, so the triangle still has to lead back to the
        // same world point.
        ExpectTriangleMatches(hit);
        scene().DestroyImmediate(go);
    }
}

TEST_F(PhysicsRaycastTest, MeshBuiltOrEditedInCodeIsHitWhereItsVerticesAre) {
    // Built in code, never given its bounds: its stored box is an empty one at the origin.
    GameObject* ramp = scene().CreateGameObject("Ramp");
    ramp->AddComponent<MeshCollider>()->sharedMesh = Ramp();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({10, 0.25f, 0.5f}, Vector3::Left()), hit));
    // On the plane x + y = 1, a height of 0.25 gives x 0.75. A cast that trusted the empty stored
    // box would have passed the ramp by.
    ExpectNear(hit.point, {0.75f, 0.25f, 0.5f});
    scene().DestroyImmediate(ramp);

    // A cube whose vertices are changed after it has been hit, its stored bounds left as they were.
    auto mesh = std::make_shared<Mesh>(*Mesh::Cube());
    // The collider shares this mesh with the test, so the edits below change what it collides with
    // and nothing is assigned again.
    scene().CreateGameObject("Crate")->AddComponent<MeshCollider>()->sharedMesh = mesh;
    // A copy from before any edit, from which the last step starts afresh.
    const std::vector<Vector3> original = mesh->vertices;
    struct Step {
        const char* what;
        std::function<void(Mesh&)> edit;
        float y;      // a ray along -x at this height hits the +x face...
        float faceX;  // ...here
        float missY;  // and one at this height misses
    };
    // The edits add up. The cube spans y -0.5 to 0.5, then 2.5 to 3.5 after moving, then 10 to 14
    // with its face at x 2 after growing. The last step goes back to the original list and puts it
    // at 5.5 to 6.5.
    const Step steps[] = {
        {"as made", [](Mesh&) {}, 0.2f, 0.5f, 3.2f},
        {"moved up in place",
         [](Mesh& m) {
             for (Vector3& v : m.vertices) v.y += 3;
         },
         3.2f, 0.5f, 0.2f},
        {"grown in place",
         [](Mesh& m) {
             for (Vector3& v : m.vertices) v = v * 4;
         },
         13, 2, 3.2f},
        {"replaced by a list of the same size",
         [&original](Mesh& m) {
             std::vector<Vector3> shifted = original;
             for (Vector3& v : shifted) v.y += 6;
             // The number of vertices is unchanged, so comparing sizes alone would not notice this
             // edit.
             m.vertices = shifted;
         },
         6.2f, 0.5f, 13},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.edit(*mesh);
        ASSERT_TRUE(Physics::Raycast(Ray({40, step.y, 0.1f}, Vector3::Left()), hit));
        EXPECT_NEAR(hit.point.x, step.faceX, kTol);
        // After the first step, missY is a height at which the previous shape was hit, so bounds
        // or triangles kept from before the edit would show up as a false hit.
        EXPECT_FALSE(Physics::Raycast(Ray({40, step.missY, 0.1f}, Vector3::Left()), hit));
    }
}

TEST_F(PhysicsRaycastTest, RaysAlongTheEdgeBetweenTwoTrianglesAlwaysHit) {
    // Each cube face is two triangles sharing the diagonal from its first corner to its third;
    // rays aimed at points on that diagonal, turned and stretched, must hit every time.
    GameObject* go = Cube("Crate", {1.5f, -2, 0.7f});
    // An uneven turn and stretch give the shared edges rounded coordinates, which is where a ray
    // could slip between two triangles.
    go->transform()->SetEulerAngles({17, 33, 61});
    go->transform()->SetLocalScale({2, 0.7f, 3});
    const Mesh& mesh = *ColliderOf(go)->mesh();
    const Transform& t = *go->transform();
    constexpr int kFaces = 6, kSteps = 200;
    int missed = 0;
    for (int face = 0; face < kFaces; ++face) {
        // A face takes six indices, two triangles of three, so face * 6 is its first corner and
        // face * 6 + 2 its third, the two ends of the shared diagonal.
        const Vector3 from = mesh.vertices[mesh.triangles[face * 6]];
        const Vector3 to = mesh.vertices[mesh.triangles[face * 6 + 2]];
        const Vector3 outward = mesh.normals[mesh.triangles[face * 6]];
        // Starts at 1 and stops before kSteps, which leaves out the corners themselves and tests
        // 199 points inside each diagonal.
        for (int i = 1; i < kSteps; ++i) {
            const Vector3 local = Vector3::Lerp(from, to, static_cast<float>(i) / kSteps);
            // Straight on, and slanted along the diagonal.
            for (const Vector3& tilt : {Vector3(), (to - from) * 0.3f}) {
                // Worked out in local space and then transformed: 2 units out from the face, and
                // for the second ray also shifted along the diagonal so that it comes in at a
                // slant.
                const Vector3 origin = t.TransformPoint(local + outward * 2 + tilt);
                const Vector3 target = t.TransformPoint(local);
                RaycastHit hit;
                if (!Physics::Raycast(Ray(origin, (target - origin).Normalized()), hit)) {
                    // Counted instead of failing at once, so the message at the end tells how many
                    // rays got through.
                    ++missed;
                    continue;
                }
                ExpectNear(hit.point, target, 1e-3f);
            }
        }
    }
    // 6 faces * 199 points * 2 tilts makes 2388 rays.
    EXPECT_EQ(missed, 0) << "of " << kFaces * (kSteps - 1) * 2 << " rays";
}

TEST_F(PhysicsRaycastTest, LayerMaskChoosesWhichCollidersCount) {
    GameObject* near = Cube("Near", {2, 0, 0});
    // "Far" keeps the layer it was made with, so masks for layer 8 and for all but layer 8 pick
    // out one cube each.
    near->SetLayer(8);
    Cube("Far", {5, 0, 0});
    const Ray ray({0, 0, 0}, Vector3::Right());
    struct Case {
        LayerMask mask;
        std::vector<std::string> hits;
    };
    const Case cases[] = {
        {Physics::kDefaultRaycastLayers, {"Near", "Far"}},
        {LayerMask::Only(8), {"Near"}},
        {LayerMask(~(1u << 8)), {"Far"}},
        {LayerMask::Only(9), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mask " << c.mask.value);
        // The mask comes after the distance in the argument list, so an unlimited distance is
        // spelled out.
        EXPECT_EQ(Names(Physics::RaycastAll(ray, kInf, c.mask)), c.hits);
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(ray, hit, kInf, c.mask), !c.hits.empty());
        if (!c.hits.empty()) {
            // RaycastAll sorts near to far, so the single cast has to agree with the first name
            // expected.
            EXPECT_EQ(hit.collider->gameObject()->name(), c.hits.front());
        }
    }
}

TEST_F(PhysicsRaycastTest, InactiveDisabledAndDestroyedCollidersAreSkipped) {
    struct Case {
        const char* what;
        // Plain function pointers are enough, as the lambdas in the table capture nothing and get
        // what they need as arguments.
        void (*leave)(Scene&, GameObject* holder, GameObject* box);
        void (*back)(Scene&, GameObject* holder, GameObject* box);  // null: gone for good
        // When false, the cast comes straight after the change. That checks that a collider
        // waiting to be destroyed is skipped already, not only once it is gone.
        bool endFrame;  // run a frame between leaving and asking
    };
    const Case cases[] = {
        {"object deactivated", [](Scene&, GameObject*, GameObject* b) { b->SetActive(false); },
         [](Scene&, GameObject*, GameObject* b) { b->SetActive(true); }, false},
        {"parent deactivated", [](Scene&, GameObject* h, GameObject*) { h->SetActive(false); },
         [](Scene&, GameObject* h, GameObject*) { h->SetActive(true); }, false},
        {"collider disabled",
         [](Scene&, GameObject*, GameObject* b) { ColliderOf(b)->SetEnabled(false); },
         [](Scene&, GameObject*, GameObject* b) { ColliderOf(b)->SetEnabled(true); }, false},
        {"destroy waiting for the frame's end",
         [](Scene& s, GameObject*, GameObject* b) { s.Destroy(b); }, nullptr, false},
        {"destroyed", [](Scene& s, GameObject*, GameObject* b) { s.Destroy(b); }, nullptr, true},
        {"parent destroyed", [](Scene& s, GameObject* h, GameObject*) { s.Destroy(h); }, nullptr,
         true},
        {"collider destroyed",
         [](Scene& s, GameObject*, GameObject* b) { s.Destroy(ColliderOf(b)); }, nullptr, true},
    };
    const Ray ray({0, 0, 0}, Vector3::Right());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* holder = scene().CreateGameObject("Holder");
        // A child of the holder, so that switching off or destroying the parent reaches the
        // collider through the hierarchy.
        GameObject* box = Cube("Near", {2, 0, 0}, holder->transform());
        GameObject* far = Cube("Far", {5, 0, 0});
        // Tells later whether the holder still exists. The raw pointer cannot, because one case
        // destroys the object.
        const Ref<GameObject> holderRef(holder);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(ray, hit));
        // Proves that the near box is hit before the change, so that reaching the far one
        // afterwards means something.
        ASSERT_EQ(hit.collider->gameObject(), box);

        c.leave(scene(), holder, box);
        if (c.endFrame) Frames(1);
        ASSERT_TRUE(Physics::Raycast(ray, hit));
        EXPECT_EQ(hit.collider->gameObject(), far);
        EXPECT_EQ(Names(Physics::RaycastAll(ray)), std::vector<std::string>{"Far"});

        if (c.back) {
            // No frame is run in between: the collider has to count again immediately.
            c.back(scene(), holder, box);
            ASSERT_TRUE(Physics::Raycast(ray, hit));
            EXPECT_EQ(hit.collider->gameObject(), box);
        }
        // Completes a destroy that is still waiting, so the cleanup below finds only what is
        // really left.
        Frames(1);
        // Takes the box along if it is still there. Where the case destroyed the parent, the
        // reference is empty and this is skipped.
        if (holderRef) scene().DestroyImmediate(holder);
        scene().DestroyImmediate(far);
        // An empty scene here keeps one case from affecting the next.
        EXPECT_EQ(Physics::RaycastAll(ray).size(), 0u);
    }
}

TEST_F(PhysicsRaycastTest, MaxDistanceReachesTheFaceInclusively) {
    Cube("Box", {3, 0, 0});  // its near face is 2.5 away
    const Ray ray({0, 0, 0}, Vector3::Right());
    struct Case {
        float maxDistance;
        bool hits;
    };
    // 2.5 is held exactly in a float, so the second case really tests a limit equal to the
    // distance.
    const Case cases[] = {{2.4f, false}, {2.5f, true}, {3.0f, true}, {kInf, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "maxDistance " << c.maxDistance);
        RaycastHit hit;
        EXPECT_EQ(Physics::Raycast(ray, hit, c.maxDistance), c.hits);
        // RaycastAll has to treat the limit in the same way as the single cast.
        EXPECT_EQ(Physics::RaycastAll(ray, c.maxDistance).size(), c.hits ? 1u : 0u);
    }
}

TEST_F(PhysicsRaycastTest, DegenerateRaysHitNothing) {
    Cube("Box", Vector3::Zero());
    Ray zero({5, 0, 0}, Vector3::Zero());
    Ray nanOrigin({kNaN, 0, 0}, Vector3::Left());
    Ray infOrigin({kInf, 0, 0}, Vector3::Left());
    Ray nanDirection;
    // The fields are set directly, so the NaN reaches the cast just as written.
    nanDirection.origin = {5, 0, 0};
    nanDirection.direction = {kNaN, 0, 0};
    const Ray good({5, 0, 0}, Vector3::Left());
    struct Case {
        const char* what;
        Ray ray;
        float maxDistance;
    };
    // All but the last three have a faulty ray with no limit; those three use a ray that does
    // point at the box, with a limit that allows nothing.
    const Case cases[] = {
        {"zero direction", zero, kInf},       {"NaN origin", nanOrigin, kInf},
        {"infinite origin", infOrigin, kInf}, {"NaN direction", nanDirection, kInf},
        {"maxDistance 0", good, 0},           {"negative maxDistance", good, -1},
        {"NaN maxDistance", good, kNaN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new result for each case, so the null check below cannot be answered by an earlier
        // hit.
        RaycastHit hit;
        EXPECT_FALSE(Physics::Raycast(c.ray, hit, c.maxDistance));
        EXPECT_EQ(hit.collider, nullptr);
        EXPECT_TRUE(Physics::RaycastAll(c.ray, c.maxDistance).empty());
    }
    // The same ray with a sound distance hits: the cases above fail for their own reason.
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(good, hit));
}

TEST_F(PhysicsRaycastTest, DistanceIsInWorldUnitsWhateverTheDirectionsLength) {
    Cube("Box", Vector3::Zero());
    Ray longDirection;
    longDirection.origin = {5, 0, 0};
    longDirection.direction = {-7, 0, 0};  // set by hand, not normalised
    RaycastHit hit;
    // The face is 5 - 0.5 = 4.5 away, exactly at the limit. Counted in lengths of the direction,
    // which is 7 long, the distance would come out at about 0.64.
    ASSERT_TRUE(Physics::Raycast(longDirection, hit, 4.5f));
    EXPECT_NEAR(hit.distance, 4.5f, kTol);
    ExpectNear(hit.point, {0.5f, 0, 0});
}

TEST_F(PhysicsRaycastTest, MeshWithBadIndicesIsSkippedWithOneWarningNamingTheObject) {
    // A copy, because breaking the mesh from Mesh::Cube() itself could spoil the other cube in
    // this scene.
    auto broken = std::make_shared<Mesh>(*Mesh::Cube());
    broken->name = "Chipped";
    // Breaks the second triangle only, yet the whole collider is expected to be skipped, not just
    // that triangle.
    broken->triangles[4] = 99;
    GameObject* bad = scene().CreateGameObject("BrokenCrate");
    bad->transform()->SetPosition({2, 0, 0});
    bad->AddComponent<MeshCollider>()->sharedMesh = broken;
    Cube("Far", {5, 0, 0});
    const Ray ray({0, 0, 0}, Vector3::Right());

    // Started after the scene is built, so it is the casts that are being counted.
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(ray, hit));
        EXPECT_EQ(hit.collider->gameObject()->name(), "Far");
        EXPECT_EQ(Names(Physics::RaycastAll(ray)), std::vector<std::string>{"Far"});
    }
    // Six casts met the broken mesh, three of each kind, and together they may warn once.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "BrokenCrate"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "out of range"));

    // Mended, it is hit again.
    broken->triangles[4] = Mesh::Cube()->triangles[4];
    RaycastHit hit;
    // Only an index has changed and nothing was assigned to the collider, so the cast has to
    // notice by itself that the mesh is usable again.
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider->gameObject(), bad);
}

TEST_F(PhysicsRaycastTest, IndexBrokenInPlaceAfterAHitIsSkippedAndWarnedOnce) {
    auto mesh = std::make_shared<Mesh>(*Mesh::Cube());
    GameObject* crate = scene().CreateGameObject("Crate");
    crate->transform()->SetPosition({2, 0, 0});
    crate->AddComponent<MeshCollider>()->sharedMesh = mesh;
    Cube("Far", {5, 0, 0});
    const Ray ray({0, 0.1f, 0.2f}, Vector3::Right());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    // The mesh has now been used once while sound, so anything remembered from that check is out
    // of date after the edit below.
    ASSERT_EQ(hit.collider->gameObject(), crate);

    // The same lists, one index now past the vertices: it is never read.
    mesh->triangles[4] = 99;
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Physics::Raycast(ray, hit));
        EXPECT_EQ(hit.collider->gameObject()->name(), "Far");
    }
    // One warning for three casts: the broken state is reported when first met and not at each
    // cast.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Crate'"));
}

TEST_F(PhysicsRaycastTest, TemplateSetsTheMeshByNameOrTakesTheMeshFilters) {
    // Both sets are needed, as the template uses a MeshCollider from one and a MeshFilter from the
    // other.
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    std::string error;
    const auto tpl = Template::Parse("props", R"({
        "name": "Props",
        "children": [
            {"name": "Named", "transform": {"position": [0, 0, 3]},
             "components": [{"type": "MeshCollider", "sharedMesh": "Cube"}]},
            {"name": "Filtered", "transform": {"position": [0, 0, 6]},
             "components": [{"type": "MeshFilter", "mesh": "Quad"}, {"type": "MeshCollider"}]},
            {"name": "Empty", "transform": {"position": [0, 0, 9]},
             "components": [{"type": "MeshCollider"}]}
        ]
    })",
                                     &error);
    // Checked before the template is dereferenced below; the parser's message is shown if there is
    // none.
    ASSERT_TRUE(tpl) << error;
    ASSERT_TRUE(scene().Instantiate(*tpl, nullptr, &error)) << error;
    const std::vector<RaycastHit> hits = Physics::RaycastAll(Ray({0, 0, 20}, Vector3::Back()));
    // "Empty" has neither a mesh of its own nor a filter to take one from. It stands nearest to
    // the ray's origin, so its absence shows that a collider without a mesh is passed over.
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Filtered", "Named"}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].distance, 14, kTol);     // the quad at z 6
    EXPECT_NEAR(hits[1].distance, 16.5f, kTol);  // the cube's face at z 3.5
}

}  // namespace
}  // namespace engine
