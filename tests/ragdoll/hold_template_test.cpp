#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder.h"
#include "engine/input/player_input_manager.h"
#include "engine/physics/spring_joint_2d.h"
#include "ragdoll/equipable.h"
#include "ragdoll/grab.h"
#include "ragdoll/interact.h"
#include "ragdoll/player_input_respawn.h"
#include "ragdoll/rotation_flipper.h"
#include "ragdoll/sniper.h"
#include "ragdoll/sword.h"
#include "tests/ragdoll/hold_scene.h"

using namespace engine;
using namespace ragdoll;

namespace {

// Stands in for the health system: raises a death with the dead creature's root.
class DeathEmitter : public Component {
public:
    Event<GameObject*> OnDeath;
};

// A player built from a template on the action path: its actions call the grab and the hands by
// name, and a death bound by name removes it.
class HoldTemplateTest : public ragdoll::test::HoldScene {
protected:
    void SetUp() override {
        HoldScene::SetUp();
        RegisterComponent<DeathEmitter>("DeathEmitter").Field("OnDeath", &DeathEmitter::OnDeath);
        Weightless();
        InputSystemSwitcher::UseNewInputSystem = true;
        AddTemplate("Player", R"({"name": "Player", "components": [{"type": "PlayerInput",
            "actions": [
              {"name": "Grab", "type": "Button", "bindings": ["mouse/right"],
               "onAction": [{"target": "Hand", "method": "OnGrab"}]},
              {"name": "Interact", "type": "Button", "bindings": ["key/e"],
               "onAction": [{"target": "Chest/Reach", "method": "OnInteract"}]},
              {"name": "Attack", "type": "Button", "bindings": ["mouse/left"],
               "onAction": [{"target": "Chest/Reach", "method": "OnAttack"}]}]}],
          "children": [
            {"name": "Chest", "components": [
                {"type": "Rigidbody2D", "gravityScale": 0},
                {"type": "BoxCollider2D", "size": [0.4, 0.6]}],
             "children": [{"name": "Reach", "components": [
                {"type": "CircleCollider2D", "radius": 1.2, "isTrigger": true},
                {"type": "Interact", "root": ".", "position": "Hand", "parent": "Chest"}]}]},
            {"name": "Hand", "layer": 10, "transform": {"position": [0.5, 0, 0]}, "components": [
                {"type": "Rigidbody2D", "gravityScale": 0},
                {"type": "BoxCollider2D", "size": [0.1, 0.1]},
                {"type": "RagdollLimb", "isMuscleActive": false},
                {"type": "Grab", "grabMode": "Spring", "springfrequency": 3,
                 "grabLayer": {"value": 1024}}]}]})");
        AddTemplate("Sword", R"({"name": "Sword", "tag": "Item",
          "transform": {"position": [0.9, 0.5, 0]}, "components": [
            {"type": "Rigidbody2D", "gravityScale": 0},
            {"type": "BoxCollider2D", "size": [0.1, 0.8]},
            {"type": "Equipable", "rotationOffset": -90},
            {"type": "RotationFlipper", "minRotation": -80, "endRotation": 80, "flipMode": "Y"},
            {"type": "Sword", "damage": 7, "hitForce": 30, "hitDelay": 0.5}]})");
        AddTemplate("Rifle", R"({"name": "Rifle", "tag": "Item", "components": [
            {"type": "Sniper", "startPosition": "Muzzle", "bulletPrefab": "Bullet", "damage": 30,
             "bulletSpeed": 20, "recoil": 5, "shootDelay": 1}],
          "children": [{"name": "Muzzle", "transform": {"position": [1, 0, 0]}}]})");
        AddTemplate("World", R"({"name": "World", "components": [
            {"type": "PlayerInputManager", "playerTemplate": "Player"},
            {"type": "PlayerInputRespawn"},
            {"type": "DeathEmitter", "OnDeath": [{"target": ".", "method": "OnPlayerInputDeath"}]}]})");
    }

    Ref<GameObject> Make(const std::string& name) {
        std::string error;
        Ref<GameObject> made = scene().Instantiate(*templates.at(name), nullptr, &error);
        EXPECT_TRUE(made) << error;
        return made;
    }
};

TEST_F(HoldTemplateTest, EveryFieldLoads) {
    Ref<GameObject> sword = Make("Sword");
    Ref<GameObject> rifle = Make("Rifle");
    ASSERT_TRUE(sword && rifle);
    EXPECT_FLOAT_EQ(sword->GetComponent<Equipable>()->rotationOffset, -90);
    auto* flipper = sword->GetComponent<RotationFlipper>();
    EXPECT_FLOAT_EQ(flipper->minRotation, -80);
    EXPECT_FLOAT_EQ(flipper->endRotation, 80);
    EXPECT_EQ(flipper->flipMode, FlipMode::Y);
    auto* blade = sword->GetComponent<Sword>();
    EXPECT_EQ(blade->GetDamage(), 7);
    EXPECT_FLOAT_EQ(blade->hitForce, 30);
    EXPECT_FLOAT_EQ(blade->hitDelay, 0.5f);
    auto* gun = rifle->GetComponent<Sniper>();
    EXPECT_EQ(gun->startPosition.get(), rifle->transform()->Find("Muzzle")->gameObject());
    EXPECT_EQ(gun->bulletPrefab, "Bullet");
    EXPECT_EQ(gun->damage, 30);
    EXPECT_FLOAT_EQ(gun->bulletSpeed, 20);
    EXPECT_FLOAT_EQ(gun->recoil, 5);
    EXPECT_FLOAT_EQ(gun->shootDelay, 1);

    LogCapture log;
    AddTemplate("Bad", R"({"name": "Bad", "components": [{"type": "Grab", "grabMode": "Claw"}]})");
    std::string error;
    EXPECT_FALSE(scene().Instantiate(*templates.at("Bad"), nullptr, &error));
    EXPECT_NE(error.find("grabMode"), std::string::npos) << error;
}

TEST_F(HoldTemplateTest, ThePlayersActionsGrabEquipAndUse) {
    Ref<GameObject> world = Make("World");
    Ref<GameObject> sword = Make("Sword");
    ASSERT_TRUE(world && sword);
    PlayerInput* player = world->GetComponent<PlayerInputManager>()->JoinPlayer(0);
    ASSERT_NE(player, nullptr);
    GameObject* hand = player->transform()->Find("Hand")->gameObject();
    auto* grab = hand->GetComponent<Grab>();
    auto* interact = player->GetComponentInChildren<Interact>();
    ASSERT_TRUE(grab && interact);
    EXPECT_TRUE(grab->UseNewInputSystem());
    EXPECT_EQ(grab->grabMode, GrabMode::Spring);
    EXPECT_FLOAT_EQ(grab->springfrequency, 3);
    EXPECT_EQ(interact->root.get(), player->gameObject());
    EXPECT_EQ(interact->position.get(), hand);
    Frames(2);

    script().MouseDown(MouseButton::Right, {10, 10});
    Frames(1);
    EXPECT_TRUE(grab->isGrabbing());
    script().MouseUp(MouseButton::Right, {10, 10});
    Frames(1);
    EXPECT_FALSE(grab->isGrabbing());

    script().KeyPress(KeyCode::E);
    Frames(2);
    EXPECT_EQ(interact->heldItem(), sword.get());
    EXPECT_EQ(sword->transform()->parent(), hand->transform());

    Frames(30);  // past the sword's hit delay
    script().Click({10, 10});
    Frames(1);
    EXPECT_EQ(sword->GetComponent<Sword>()->GetWeaponType(), WeaponType::Meele);
}

TEST_F(HoldTemplateTest, ADeathBoundByNameRemovesThePlayer) {
    Ref<GameObject> world = Make("World");
    ASSERT_TRUE(world);
    PlayerInput* player = world->GetComponent<PlayerInputManager>()->JoinPlayer(0);
    ASSERT_NE(player, nullptr);
    Ref<GameObject> body(player->gameObject());
    world->GetComponent<DeathEmitter>()->OnDeath.Invoke(body.get());
    EXPECT_NE(world->GetComponent<PlayerInputRespawn>()->respawnRoutine(), 0u);
    Frames(101);
    EXPECT_FALSE(body);
}

}  // namespace
