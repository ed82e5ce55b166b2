/*
 * Runs one busy scene twice in the same process and demands bit-identical results. RunScene builds
 * a fresh Runtime, steps it and flattens poses and query hits into floats. State leaking from the
 * first run into the second would show up as a difference.
 */
#include <cstring>

#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/physics_2d.h"
#include "physics_fixture.h"

namespace engine {
namespace {

// A pile of boxes and hinged chains tumbling onto a floor, with contacts whose handlers push
// things around: everything a run can depend on.
class Shover : public Component {
public:
    void OnCollisionEnter2D(const Collision2D& c) override {
        // The ground has no body, so this is the body that struck it; the kick feeds callback
        // order back into the simulation.
        if (c.rigidbody) c.rigidbody->AddForce(Vector2(0.5f, 1), ForceMode2D::Impulse);
    }
};

std::vector<float> RunScene() {
    Runtime runtime;
    Scene& scene = runtime.scene();
    GameObject* ground = scene.CreateGameObject("Ground");
    ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
    ground->AddComponent<BoxCollider2D>()->SetSize(Vector2(40, 1));
    ground->AddComponent<Shover>();
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 12; ++i) {
        GameObject* go = scene.CreateGameObject("Box");
        // Boxes rise 0.9 apart over four columns, each turned 7 degrees more: box 5 starts at
        // (0.3, 5.5), tilted by 35.
        go->transform()->SetPosition(Vector3(0.3f * (i % 4), 1 + 0.9f * i, 0));
        go->transform()->SetEulerAngles(Vector3(0, 0, 7.0f * i));
        go->AddComponent<BoxCollider2D>()->SetSize(Vector2(0.8f, 0.5f));
        bodies.push_back(go->AddComponent<Rigidbody2D>());
    }
    for (int chain = 0; chain < 3; ++chain) {
        Rigidbody2D* previous = nullptr;
        for (int link = 0; link < 5; ++link) {
            GameObject* go = scene.CreateGameObject("Link");
            go->transform()->SetPosition(Vector3(5 + chain * 2 + link * 0.5f, 4, 0));
            go->AddComponent<BoxCollider2D>()->SetSize(Vector2(0.5f, 0.1f));
            auto* rb = go->AddComponent<Rigidbody2D>();
            auto* hinge = go->AddComponent<HingeJoint2D>();
            // The left end of a 0.5 wide link. Links are 0.5 apart, so this is also the previous
            // link's right end.
            hinge->SetAnchor(Vector2(-0.25f, 0));
            // Null for a chain's first link, which hangs from the world.
            hinge->SetConnectedBody(previous);
            bodies.push_back(rb);
            previous = rb;
        }
    }
    runtime.RunFrames(200, 1.0f / 60.0f);
    std::vector<float> poses;
    for (Rigidbody2D* rb : bodies) {
        poses.push_back(rb->position().x);
        poses.push_back(rb->position().y);
        poses.push_back(rb->rotation());
        // The transform is recorded beside the body, so a difference in syncing the two shows as
        // well.
        const Vector3 p = rb->transform()->position();
        poses.push_back(p.x);
        poses.push_back(p.y);
    }
    // Query results join in too.
    for (Collider2D* c : Physics2D::OverlapCircleAll(Vector2(0, 0), 3))
        poses.push_back(c->bounds().x);
    return poses;
}

TEST(PhysicsDeterminism, SameSceneTwiceGivesBitIdenticalPoses) {
    const std::vector<float> first = RunScene();
    const std::vector<float> second = RunScene();
    ASSERT_EQ(first.size(), second.size());
    // 12 boxes and 15 links make 27 bodies with 5 floats each. Exceeding 135 proves the circle
    // query found something.
    ASSERT_GT(first.size(), 27u * 5);
    // Compares bytes, so even 0 against -0 would fail.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

}  // namespace
}  // namespace engine
