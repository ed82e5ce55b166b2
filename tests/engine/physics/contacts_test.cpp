/*
 * Checks the contact and trigger callbacks: who receives them, what they carry, and that enters
 * and exits stay paired when objects are destroyed, disabled or switched to another body type.
 * Most tests put a ContactLog on the objects, run some steps and compare its entries, whose text
 * joins the kind of event with the other object's name. Comparing the whole list, rather than a
 * count, also proves that no extra event came. Wrecker instead changes the scene from within a
 * callback.
 */
#include "engine/core/log.h"
#include "engine/physics/capsule_collider_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/physics_2d.h"
#include "physics_fixture.h"

namespace engine {
namespace {

using ContactsTest = PhysicsTest;

// On its first contact it destroys what it hit and builds a new body with a joint, from inside the
// callback.
class Wrecker : public Component {
public:
    // Doubles as a guard: once it is above zero, later contacts do nothing.
    int spawned = 0;
    void OnCollisionEnter2D(const Collision2D& c) override {
        if (spawned || !c.gameObject) return;
        Destroy(c.gameObject.get());
        GameObject* debris = scene()->CreateGameObject("Debris");
        debris->transform()->SetPosition(Vector3(0, 3, 0));
        debris->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
        debris->AddComponent<Rigidbody2D>();
        // No connected body is set, so the hinge pins the debris to the world where it was
        // created, at y = 3.
        debris->AddComponent<HingeJoint2D>();
        // An immediate removal of a collider too: its contacts end right here.
        scene()->DestroyImmediate(gameObject()->GetComponent<Collider2D>());
        ++spawned;
    }
};

TEST_F(ContactsTest, HandlerMayDestroyTheOtherObjectAndCreateBodies) {
    GameObject* target = Ground();
    GameObject* ball = Object("Ball", Vector2(0, 1));
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    ball->AddComponent<Rigidbody2D>();
    auto* wrecker = ball->AddComponent<Wrecker>();
    // A Ref turns false once its object is gone; the raw pointer would dangle and could not be
    // tested after the steps.
    Ref<GameObject> targetRef(target);
    Steps(60);
    EXPECT_EQ(wrecker->spawned, 1);
    EXPECT_FALSE(targetRef);
    GameObject* debris = scene().Find("Debris");
    ASSERT_NE(debris, nullptr);
    EXPECT_TRUE(debris->GetComponent<HingeJoint2D>()->isActive());
    // The debris hangs from its hinge in the world.
    EXPECT_NEAR(debris->transform()->position().y, 3, 1e-3f);
}

TEST_F(ContactsTest, TriggerEnterAndExitReachBothObjectsAndTheBodyObject) {
    GameObject* zone = Object("Zone", Vector2(0, 0));
    zone->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* root = Object("Fighter", Vector2(0, 3));
    auto* rb = root->AddComponent<Rigidbody2D>();
    // Without gravity the hand passes at a steady 10 units a second. The zone reaches 0.5 from its
    // centre and the hand's radius is 0.2, so it enters near y = 0.7 and leaves near y = -0.7.
    rb->SetGravityScale(0);
    auto* rootLog = root->AddComponent<ContactLog>();
    GameObject* limb = Object("Hand", Vector2(0, 3), root->transform());
    limb->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    auto* limbLog = limb->AddComponent<ContactLog>();
    rb->SetVelocity(Vector2(0, -10));
    Steps(60);
    EXPECT_EQ(zoneLog->entries,
              (std::vector<std::string>{"trigger-enter:Hand", "trigger-exit:Hand"}));
    EXPECT_EQ(limbLog->entries,
              (std::vector<std::string>{"trigger-enter:Zone", "trigger-exit:Zone"}));
    // The collider is on the hand but the body is on the root, so the root receives the same
    // events, in the same order.
    EXPECT_EQ(rootLog->entries, limbLog->entries);
}

TEST_F(ContactsTest, DestroyedColliderRaisesExitOnTheSurvivor) {
    Ground();
    GameObject* box = BoxBody("Box", Vector2(0, 0.5f), Vector2(1, 1));
    GameObject* sensor = Object("Sensor", Vector2(0, 0.5f));
    sensor->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
    auto* boxLog = box->AddComponent<ContactLog>();
    Steps(5);
    ASSERT_EQ(boxLog->Count("enter:Ground"), 1);
    ASSERT_EQ(boxLog->Count("trigger-enter:Sensor"), 1);
    Destroy(scene().Find("Ground"));
    Destroy(sensor);
    // The exits are looked for after a step, once the destroyed objects have left the world.
    Steps(1);
    EXPECT_EQ(boxLog->Count("exit:Ground"), 1);
    EXPECT_EQ(boxLog->Count("trigger-exit:Sensor"), 1);
    // Disabling does the same.
    GameObject* floor = Ground(Vector2(0, -2));
    Steps(60);
    // The log is not cleared, so the second landing, again on an object named Ground, brings the
    // count to 2.
    ASSERT_EQ(boxLog->Count("enter:Ground"), 2);
    floor->GetComponent<Collider2D>()->SetEnabled(false);
    // No step runs in between: disabling a collider raises the exit before SetEnabled returns.
    EXPECT_EQ(boxLog->Count("exit:Ground"), 2);
}

TEST_F(ContactsTest, CollisionReportCarriesBothSidesPointsAndVelocity) {
    Ground();
    GameObject* ball = Object("Ball", Vector2(0, 2));
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    auto* rb = ball->AddComponent<Rigidbody2D>();
    auto* log = ball->AddComponent<ContactLog>();
    auto* groundLog = scene().Find("Ground")->AddComponent<ContactLog>();
    Steps(60);
    ASSERT_FALSE(log->collisions.empty());
    const Collision2D& c = log->collisions.front();
    // From the receiver's side, `collider` and `rigidbody` are the other party and the `other...`
    // fields are its own. The ground has no body, hence the null below.
    EXPECT_EQ(c.collider.get(), scene().Find("Ground")->GetComponent<Collider2D>());
    EXPECT_EQ(c.otherCollider.get(), ball->GetComponent<Collider2D>());
    EXPECT_EQ(c.rigidbody.get(), nullptr);
    EXPECT_EQ(c.otherRigidbody.get(), rb);
    ASSERT_EQ(c.contactCount(), 1);
    EXPECT_NEAR(c.contacts[0].point.y, 0, 0.05f);
    // The normal points at the receiver; the other side closes in on the falling ball (upwards).
    EXPECT_NEAR(c.contacts[0].normal.y, 1, 1e-4f);
    // The velocity is the other side's minus the receiver's, so a falling ball sees the ground
    // come up. It has to be taken before the impact is solved, as afterwards the ball has all but
    // stopped. A drop of 1.5 units under a gravity of 9.81 gives about 5.4.
    EXPECT_GT(c.relativeVelocity.y, 4);
    ASSERT_FALSE(groundLog->collisions.empty());
    const Collision2D& g = groundLog->collisions.front();
    EXPECT_EQ(g.collider.get(), ball->GetComponent<Collider2D>());
    EXPECT_NEAR(g.contacts[0].normal.y, -1, 1e-4f);
    EXPECT_NEAR(g.relativeVelocity.y, -c.relativeVelocity.y, 1e-5f);
}

TEST_F(ContactsTest, BodyTypeSwitchKeepsTouchingPairsQuiet) {
    GameObject* zone = Object("Zone", Vector2(0, 0));
    zone->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    GameObject* item = BoxBody("Item", Vector2(0, 0), Vector2(0.5f, 0.5f));
    item->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* log = item->AddComponent<ContactLog>();
    Steps(2);
    ASSERT_EQ(log->entries, std::vector<std::string>{"trigger-enter:Zone"});
    // Box2D drops a body's contacts when its type changes and finds them again later. That must
    // not surface as an exit and a second enter while the item still overlaps the zone.
    item->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    item->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Dynamic);
    Steps(3);
    EXPECT_EQ(log->entries, std::vector<std::string>{"trigger-enter:Zone"});
    // Turned static it can no longer touch a static trigger: that is a real exit.
    item->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    Steps(3);
    EXPECT_EQ(log->entries, (std::vector<std::string>{"trigger-enter:Zone", "trigger-exit:Zone"}));
}

TEST_F(ContactsTest, MultiFixtureColliderReportsOncePerPair) {
    Ground();
    GameObject* go = Object("Capsule", Vector2(0, 1));
    auto* capsule = go->AddComponent<CapsuleCollider2D>();
    capsule->SetSize(Vector2(0.4f, 2));
    capsule->SetDirection(CapsuleDirection2D::Horizontal);
    go->AddComponent<Rigidbody2D>();
    auto* log = go->AddComponent<ContactLog>();
    Steps(80);
    // Several fixtures of one collider may touch the ground and part from it separately as it
    // settles. The first touch counts as the enter, and no exit may follow while any fixture still
    // touches.
    EXPECT_EQ(log->entries, std::vector<std::string>{"enter:Ground"});
}

}  // namespace
}  // namespace engine
