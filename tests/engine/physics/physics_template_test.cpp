/*
 * Loads game objects from JSON text and checks that their physics components end up with the right
 * values and links. The text goes through Template::Parse and then scene instantiation, both
 * wrapped by Load, and the tests read the resulting components back from the scene. Bad input
 * falls into two groups: a field of the wrong kind fails the load with an error that mentions it,
 * while a number out of range still gives an object, repaired and logged.
 */
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/physics/capsule_collider_2d.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/register_physics_components.h"
#include "physics_fixture.h"

namespace engine {
namespace {

class PhysicsTemplateTest : public PhysicsTest {
protected:
    void SetUp() override {
        // Templates refer to components by type name, so the types are registered before a test
        // body calls Load.
        RegisterPhysicsComponents();
        RegisterPhysicsComponents();  // harmless twice
    }
    // Gives null if the text does not parse. The caller's optional error pointer serves both
    // stages: a parse message is copied into it, and otherwise it is handed on to Instantiate.
    Ref<GameObject> Load(const std::string& text, std::string* error = nullptr) {
        std::string parseError;
        auto tpl = Template::Parse("fighter", text, &parseError);
        if (!tpl) {
            if (error) *error = parseError;
            return nullptr;
        }
        return scene().Instantiate(*tpl, nullptr, error);
    }
};

TEST_F(PhysicsTemplateTest, FighterTemplateSetsBodiesCollidersAndJoints) {
    const auto fighter = Load(R"({
        "name": "Fighter",
        "children": [
            {"name": "Torso", "transform": {"position": [0, 2]},
             "components": [
                {"type": "BoxCollider2D", "size": [0.32, 0.5], "offset": [0, 0.1], "density": 2},
                {"type": "Rigidbody2D", "mass": 3, "gravityScale": 0.5, "bodyType": "Dynamic",
                 "angularDrag": 0, "sleepMode": "NeverSleep"}
             ],
             "children": [
                {"name": "Arm", "transform": {"position": [0.3, 0]},
                 "components": [
                    {"type": "CapsuleCollider2D", "size": [0.09, 0.3], "direction": "Vertical",
                     "isTrigger": false, "friction": 0.8},
                    {"type": "Rigidbody2D", "mass": 0.5, "inertia": 0.02},
                    {"type": "HingeJoint2D", "connectedBody": "Torso", "anchor": [0, 0.15],
                     "useLimits": true, "limits": {"min": -60, "max": 170},
                     "useMotor": true, "motor": {"motorSpeed": 30, "maxMotorTorque": 5}}
                 ]},
                {"name": "Pickup", "transform": {"position": [-0.3, 0]},
                 "components": [
                    {"type": "PolygonCollider2D", "points": [[0, 0], [0.2, 0], [0.1, 0.2]], "isTrigger": true}
                 ]}
             ]}
        ]
    })");
    ASSERT_TRUE(fighter);
    GameObject* torso = scene().Find("Fighter/Torso");
    auto* torsoBody = torso->GetComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(torsoBody->mass(), 3);
    EXPECT_FLOAT_EQ(torsoBody->gravityScale(), 0.5f);
    EXPECT_EQ(torsoBody->sleepMode(), RigidbodySleepMode2D::NeverSleep);
    // The box's own offset of 0.1 is the whole answer. The Pickup triangle hangs on the same body
    // with its centroid at y = 0.067, so giving that trigger any noticeable mass would pull the
    // centre out of tolerance.
    EXPECT_NEAR(torsoBody->centerOfMass().y, 0.1f, 1e-5f);
    GameObject* arm = scene().Find("Fighter/Torso/Arm");
    auto* armBody = arm->GetComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(armBody->inertia(), 0.02f);
    auto* capsule = arm->GetComponent<CapsuleCollider2D>();
    EXPECT_FLOAT_EQ(capsule->friction(), 0.8f);
    EXPECT_EQ(capsule->attachedRigidbody(), armBody);
    auto* hinge = arm->GetComponent<HingeJoint2D>();
    EXPECT_EQ(hinge->connectedBody(), torsoBody);
    EXPECT_TRUE(hinge->isActive());
    EXPECT_FLOAT_EQ(hinge->limits().max, 170);
    EXPECT_FLOAT_EQ(hinge->motor().motorSpeed, 30);
    auto* pickup = scene().Find("Fighter/Torso/Pickup")->GetComponent<PolygonCollider2D>();
    EXPECT_TRUE(pickup->isTrigger());
    // Pickup has no Rigidbody2D of its own, so its collider belongs to the body on its parent. Arm
    // has one, which is why its capsule stays off the torso.
    EXPECT_EQ(pickup->attachedRigidbody(), torsoBody);
    Steps(30);
    // Clones carry the same settings.
    const auto copy = scene().Instantiate(*fighter);
    ASSERT_TRUE(copy);
    auto* copyHinge =
        copy->transform()->Find("Torso/Arm")->gameObject()->GetComponent<HingeJoint2D>();
    EXPECT_TRUE(copyHinge->isActive());
    // The name "Torso" must lead to the clone's own torso. A link carried over from the source
    // would tie the new arm to the first fighter.
    EXPECT_NE(copyHinge->connectedBody(), torsoBody);
    EXPECT_FLOAT_EQ(copyHinge->limits().min, -60);
}

TEST_F(PhysicsTemplateTest, BadPhysicsFieldsAreReportedWithWhere) {
    std::string error;
    EXPECT_FALSE(
        Load(R"({"name": "F", "components": [{"type": "Rigidbody2D", "bodyType": "Floating"}]})",
             &error));
    EXPECT_NE(error.find("bodyType"), std::string::npos) << error;
    EXPECT_FALSE(
        Load(R"({"name": "F", "components": [{"type": "HingeJoint2D", "limits": {"min": "low"}}]})",
             &error));
    EXPECT_NE(error.find("limits"), std::string::npos) << error;
}

TEST_F(PhysicsTemplateTest, NonsenseValuesAreRepairedWithAMessage) {
    // The capture has to exist before Load, because the message is logged while the object is
    // being built.
    LogCapture log;
    const auto go = Load(R"({"name": "Crate", "components": [
        {"type": "BoxCollider2D"}, {"type": "Rigidbody2D", "mass": -4, "drag": -1}]})");
    ASSERT_TRUE(go);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Crate'"));
    auto* rb = go->GetComponent<Rigidbody2D>();
    // The load succeeds despite mass -4 and drag -1: mass becomes some positive value and drag
    // becomes exactly 0. The steps that follow run the solver on the repaired body.
    EXPECT_GT(rb->mass(), 0);
    EXPECT_EQ(rb->drag(), 0);
    Steps(5);
}

}  // namespace
}  // namespace engine
