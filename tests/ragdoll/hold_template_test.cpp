/*
 * Builds players, weapons and a world from JSON templates and checks that fields, object paths and
 * method names in the text end up as working links. Simulated keys and mouse buttons go through
 * the player's actions to the grab and the hands, and a rifle shot goes through the health system
 * to the player's removal. The fixture registers the templates by name, so the world can create
 * its player and the rifle its bullets on demand. Tests step a few frames after building, since
 * reach, subscriptions and delays need the scene to run.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/input/player_input_manager.h"
#include "engine/physics/spring_joint_2d.h"
#include "ragdoll/equipable.h"
#include "ragdoll/grab.h"
#include "ragdoll/health.h"
#include "ragdoll/interact.h"
#include "ragdoll/player_input_respawn.h"
#include "ragdoll/ragdoll_creature.h"
#include "ragdoll/rotation_flipper.h"
#include "ragdoll/sniper.h"
#include "ragdoll/sword.h"
#include "tests/ragdoll/hold_scene.h"

using namespace engine;
using namespace ragdoll;

namespace {

// A player built from a template on the action path: its actions call the grab and the hands by
// name, and its death, bound by name, removes it.
class HoldTemplateTest : public ragdoll::test::HoldScene {
protected:
    // The base set-up comes first, because it prepares the input system and the resolver that
    // finds templates by name. The switch is turned on before anything is built, so components
    // whose template does not mention the input path take the action path; the base's TearDown
    // turns it off again.
    void SetUp() override {
        HoldScene::SetUp();
        Weightless();
        InputSystemSwitcher::UseNewInputSystem = true;
        AddTemplate("Player", ragdoll::test::kPlayerTemplate);
        // At (0.9, 0.5) the sword is about 1.03 from the origin, inside the 1.2 radius of the
        // reach of a player standing there, so the hands can take it without anyone moving.
        AddTemplate("Sword", R"({"name": "Sword", "tag": "Item",
          "transform": {"position": [0.9, 0.5, 0]}, "components": [
            {"type": "Rigidbody2D", "gravityScale": 0},
            {"type": "BoxCollider2D", "size": [0.1, 0.8]},
            {"type": "Equipable", "rotationOffset": -90},
            {"type": "RotationFlipper", "activeRotationFlip": true, "minRotation": -80, "endRotation": 80, "flipMode": "Y"},
            {"type": "Sword", "damage": 7, "hitForce": 30, "hitDelay": 0.5}]})");
        // The muzzle is given as a path to a child and the bullet as a template name, which must
        // be registered by the time the rifle fires.
        AddTemplate("Rifle", R"({"name": "Rifle", "tag": "Item", "components": [
            {"type": "Sniper", "startPosition": "Muzzle", "bulletPrefab": "Bullet", "damage": 30,
             "bulletSpeed": 20, "recoil": 5, "shootDelay": 1}],
          "children": [{"name": "Muzzle", "transform": {"position": [1, 0, 0]}}]})");
        AddTemplate("Bullet", R"({"name": "Bullet", "components": [
            {"type": "Rigidbody2D", "gravityScale": 0},
            {"type": "BoxCollider2D", "size": [0.05, 0.05]},
            {"type": "SniperBullet"}]})");
        // A target of "." is the template's root, here the object that holds all three components,
        // so the health system's death calls its neighbour by method name.
        AddTemplate("World", R"({"name": "World", "components": [
            {"type": "PlayerInputManager", "playerTemplate": "Player"},
            {"type": "PlayerInputRespawn"},
            {"type": "HealthSystem", "OnDeath": [{"target": ".", "method": "OnPlayerInputDeath"}]}]})");
    }

    // Returns a reference that empties when the object is destroyed. A failed build is reported
    // here but still returns an empty reference, so callers assert before using it; an
    // unregistered name throws from at().
    Ref<GameObject> Make(const std::string& name) {
        std::string error;
        Ref<GameObject> made = scene().Instantiate(*templates.at(name), nullptr, &error);
        EXPECT_TRUE(made) << error;
        return made;
    }
};

// Compares loaded fields with the values written in the templates, then covers the two sources of
// the input path, the Drop binding and a template that must fail.
TEST_F(HoldTemplateTest, EveryFieldLoads) {
    Ref<GameObject> sword = Make("Sword");
    Ref<GameObject> rifle = Make("Rifle");
    ASSERT_TRUE(sword && rifle);
    EXPECT_FLOAT_EQ(sword->GetComponent<Equipable>()->rotationOffset, -90);
    auto* flipper = sword->GetComponent<RotationFlipper>();
    EXPECT_TRUE(flipper->activeRotationFlip);
    EXPECT_FLOAT_EQ(flipper->minRotation, -80);
    EXPECT_FLOAT_EQ(flipper->endRotation, 80);
    EXPECT_EQ(flipper->flipMode, FlipMode::Y);
    auto* blade = sword->GetComponent<Sword>();
    EXPECT_EQ(blade->GetDamage(), 7);
    EXPECT_FLOAT_EQ(blade->hitForce, 30);
    EXPECT_FLOAT_EQ(blade->hitDelay, 0.5f);
    auto* gun = rifle->GetComponent<Sniper>();
    // The path has become a pointer to this rifle's own child, not to something in the template.
    EXPECT_EQ(gun->startPosition.get(), rifle->transform()->Find("Muzzle")->gameObject());
    EXPECT_EQ(gun->bulletPrefab, "Bullet");
    EXPECT_EQ(gun->damage, 30);
    EXPECT_FLOAT_EQ(gun->bulletSpeed, 20);
    EXPECT_FLOAT_EQ(gun->recoil, 5);
    EXPECT_FLOAT_EQ(gun->shootDelay, 1);

    // The grab's layer and grab point; the input path as written, against the switch (on here).
    Ref<GameObject> world = Make("World");
    ASSERT_TRUE(world);
    PlayerInput* player = world->GetComponent<PlayerInputManager>()->JoinPlayer(0);
    ASSERT_NE(player, nullptr);
    auto* grab = player->GetComponentInChildren<Grab>();
    ASSERT_NE(grab, nullptr);
    // The mask has one bit per layer: 1 << 10 is 1024, the layer the player's hand is on.
    EXPECT_EQ(grab->grabLayer.value, 1024u);
    Transform* tip = player->transform()->Find("Hand/Tip");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(grab->grabPoint.get(), tip->gameObject());
    EXPECT_TRUE(grab->UseNewInputSystem()) << "the switch's value when the template says nothing";
    // An explicit false must win over the switch, which is still on at this point.
    AddTemplate("PollingHand", R"({"name": "PollingHand", "components": [
        {"type": "Grab", "useNewInputSystem": false},
        {"type": "Interact", "useNewInputSystem": false}]})");
    Ref<GameObject> pollingHand = Make("PollingHand");
    ASSERT_TRUE(pollingHand);
    EXPECT_FALSE(pollingHand->GetComponent<Grab>()->UseNewInputSystem());
    EXPECT_FALSE(pollingHand->GetComponent<Interact>()->UseNewInputSystem());

    // Interact.Reset, bound by name to the Drop action, lets go of the sword.
    auto* interact = player->GetComponentInChildren<Interact>();
    ASSERT_NE(interact, nullptr);
    // Lets the physics report the sword to the reach trigger before the key asks for it.
    Frames(2);
    script().KeyPress(KeyCode::E);
    Frames(2);
    // The rifle carries the same tag but has no collider, so the reach cannot notice it and the
    // sword is the item taken.
    ASSERT_EQ(interact->heldItem(), sword.get());
    script().KeyPress(KeyCode::Q);
    Frames(2);
    EXPECT_EQ(interact->heldItem(), nullptr);
    EXPECT_EQ(sword->transform()->parent(), nullptr) << "dropped";
    // After the drop the body is moved by the physics again.
    EXPECT_FALSE(sword->GetComponent<Rigidbody2D>()->isKinematic());

    LogCapture log;
    // The text is valid JSON, so AddTemplate accepts it; the unknown mode is found only when the
    // object is built, and the error has to name the field.
    AddTemplate("Bad", R"({"name": "Bad", "components": [{"type": "Grab", "grabMode": "Claw"}]})");
    std::string error;
    EXPECT_FALSE(scene().Instantiate(*templates.at("Bad"), nullptr, &error));
    EXPECT_NE(error.find("grabMode"), std::string::npos) << error;
}

// Plays one session through simulated input: hold and release the grab, equip the sword, then
// swing it. Each step waits for a frame so that the action can reach its bound method.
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

    // Pressing starts the action and releasing cancels it, so the grab lasts as long as the button
    // is down.
    script().MouseDown(MouseButton::Right, {10, 10});
    Frames(1);
    EXPECT_TRUE(grab->isGrabbing());
    script().MouseUp(MouseButton::Right, {10, 10});
    Frames(1);
    EXPECT_FALSE(grab->isGrabbing());

    script().KeyPress(KeyCode::E);
    Frames(2);
    EXPECT_EQ(interact->heldItem(), sword.get());
    // The equipped item hangs under the object that the Interact's position field names, which is
    // the hand.
    EXPECT_EQ(sword->transform()->parent(), hand->transform());

    Frames(30);  // past the sword's hit delay
    script().Click({10, 10});
    Frames(1);
    EXPECT_EQ(sword->GetComponent<Sword>()->GetWeaponType(), WeaponType::Meele);
}

// A rifle shot that takes the player's last health: the health system's death, bound by name,
// removes the player two seconds later.
TEST_F(HoldTemplateTest, ADeathBoundByNameRemovesThePlayer) {
    Ref<GameObject> world = Make("World");
    Ref<GameObject> rifle = Make("Rifle");
    ASSERT_TRUE(world && rifle);
    PlayerInput* player = world->GetComponent<PlayerInputManager>()->JoinPlayer(0);
    ASSERT_NE(player, nullptr);
    // Watches the player's object, whose removal is the result under test.
    Ref<GameObject> body(player->gameObject());
    auto* health = body->GetComponent<Health>();
    auto* creature = body->GetComponent<RagdollCreature>();
    ASSERT_TRUE(health && creature);
    ASSERT_EQ(health->health, 20);
    // Three units to the player's left, aimed at its chest; slow enough not to pass through it.
    rifle->transform()->SetPosition({-3, 0, 0});
    auto* gun = rifle->GetComponent<Sniper>();
    gun->bulletSpeed = 10;
    Frames(55);  // past the rifle's shoot delay; the health system has seen the player
    gun->interact(nullptr);
    // Stops at the frame of the death, so the count of frames below starts from there; the limit
    // of 50 ends the wait if the bullet misses.
    for (int i = 0; i < 50 && !creature->isDead; ++i) Frames(1);
    ASSERT_TRUE(creature->isDead) << "the bullet never killed the player";
    // 20 - 30 would be -10; the health stops at 0.
    EXPECT_EQ(health->health, 0);
    auto* respawn = world->GetComponent<PlayerInputRespawn>();
    EXPECT_NE(respawn->respawnRoutine(), 0u) << "the death reached the removal";
    // 98 frames and then 3 more bracket the two seconds: the player still stands after the first
    // wait and is gone after the second.
    Frames(98);
    EXPECT_TRUE(body) << "not before two seconds";
    Frames(3);
    EXPECT_FALSE(body);
    // The manager must drop the player from its list too, not just lose the object.
    EXPECT_TRUE(world->GetComponent<PlayerInputManager>()->players().empty());
}

// The callbacks act only on the action path: the grab holds from start to cancel, the hands equip
// and use on start alone.
TEST_F(HoldTemplateTest, TheCallbacksActOnlyOnTheActionPath) {
    Ref<GameObject> world = Make("World");
    Ref<GameObject> sword = Make("Sword");
    ASSERT_TRUE(world && sword);
    PlayerInput* player = world->GetComponent<PlayerInputManager>()->JoinPlayer(0);
    ASSERT_NE(player, nullptr);
    auto* grab = player->GetComponentInChildren<Grab>();
    auto* interact = player->GetComponentInChildren<Interact>();
    ASSERT_TRUE(grab && interact);
    auto* blade = sword->GetComponent<Sword>();
    // Without a delay each row can swing at once, so a missing swing is due to the phase or the
    // input path.
    blade->hitDelay = 0;
    Frames(2);
    // With the sword known to be in reach, a row that does not equip cannot be blamed on distance.
    ASSERT_EQ(interact->itemInReach(), sword.get());

    using P = InputActionPhase;
    // One call of each callback: the input path, the phase, whether the grab holds beforehand, and
    // what should be true after the grab, interact and attack callbacks.
    struct Case {
        bool actions;
        P phase;
        bool grabbingBefore;
        bool grabbing, equips, uses;
    };
    // Started on the action path does all three things. Performed changes nothing, so a held grab
    // stays held and a free one stays free. On the polling path even Canceled leaves a held grab
    // in place, because the callback is ignored.
    const Case cases[] = {
        {true, P::Started, false, true, true, true},
        {true, P::Performed, false, false, false, false},
        {true, P::Performed, true, true, false, false},
        {true, P::Canceled, true, false, false, false},
        {false, P::Started, false, false, false, false},
        {false, P::Performed, true, true, false, false},
        {false, P::Canceled, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.actions ? "actions " : "polling ") << static_cast<int>(c.phase)
                     << " from " << (c.grabbingBefore ? "holding" : "free"));
        // Brings the grab to the row's starting state through its own callback. That works only on
        // the action path, so the path is switched on first and set to the row's value afterwards.
        InputActionContext set;
        grab->SetUseNewInputSystem(true);
        set.phase = c.grabbingBefore ? P::Started : P::Canceled;
        grab->OnGrab(set);
        ASSERT_EQ(grab->isGrabbing(), c.grabbingBefore);
        grab->SetUseNewInputSystem(c.actions);
        interact->SetUseNewInputSystem(c.actions);
        InputActionContext context;
        context.phase = c.phase;

        grab->OnGrab(context);
        EXPECT_EQ(grab->isGrabbing(), c.grabbing);

        // Empties the hands, so that an item held after the callback can only have come from it.
        interact->Reset();
        interact->OnInteract(context);
        EXPECT_EQ(interact->heldItem() == sword.get(), c.equips);

        // Equips directly, whatever the interact callback did, so that the attack is tested with a
        // weapon in hand in every row.
        interact->Equip();
        ASSERT_EQ(interact->heldItem(), sword.get());
        // A swing stamps the blade with the current time, so a changed stamp means that the attack
        // went through.
        const float last = blade->lastHitTime();
        interact->OnAttack(context);
        EXPECT_EQ(blade->lastHitTime() != last, c.uses);
        interact->Reset();
        Frames(1);  // the game clock moves on, so the next swing is a new time
    }
}

}  // namespace
