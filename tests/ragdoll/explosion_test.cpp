/*
 * Checks that an explosion pushes centre limbs within its radius, and that it is set off by the
 * right input. The tests put a one-limb creature near a bomb, trigger it by a direct call, a
 * scripted mouse press or a bound action, and read the push back as mass times velocity. A static
 * switch decides whether a new bomb polls the mouse or listens to actions, so it must be set
 * before the bomb is created.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/template.h"
#include "engine/input/input_action.h"
#include "engine/input/input_system.h"
#include "engine/input/register_input_components.h"
#include "ragdoll/explosion.h"
#include "ragdoll/ragdoll_creature.h"
#include "tests/ragdoll/ragdoll_scene.h"

using namespace engine;
using namespace ragdoll;

namespace {

class ExplosionTest : public ::testing::Test, protected ragdoll::test::RagdollScene {
protected:
    // The switch is static and outlives the fixture. Googletest runs TearDown even after a failed
    // ASSERT has left the test body, so the next test starts on polling again.
    void TearDown() override { InputSystemSwitcher::UseNewInputSystem = false; }

    // A floating one-limb creature at `at`, 10 kg.
    RagdollLimb* Creature(Vector2 at, bool centre) {
        GameObject* root = scene().CreateGameObject("Creature");
        RagdollLimb* limb = Limb("Limb", at, root->transform(), 0, {0.2f, 0.2f});
        // Heavy enough that the pushes stay below the physics world's speed limit.
        limb->rigidbody->SetMass(10);
        limb->isCenterOfRagdoll = centre;
        root->AddComponent<RagdollCreature>()->deactivateMusclesInAir = false;
        return limb;
    }
    Explosion* Bomb(Vector2 at) {
        GameObject* go = scene().CreateGameObject("Explosion");
        go->transform()->SetPosition({at.x, at.y, 0});
        return go->AddComponent<Explosion>();
    }
    // The impulse a body took, from its change of velocity.
    static Vector2 Impulse(const RagdollLimb* limb) {
        // Holds only for a body that started at rest, and pushes add up: at 10 kg one push of 100
        // reads as 10 m/s, and a second would make it 200.
        return limb->rigidbody->velocity() * limb->rigidbody->mass();
    }
};

TEST_F(ExplosionTest, PushesCentreLimbsByTheirOffsetTimesTheForce) {
    struct Case {
        const char* name;
        Vector2 offset;
        bool centre;
        Vector2 impulse;
    };
    // The offset is not normalised, so a farther limb is pushed harder until the radius cuts it
    // off: (-0.6, -0.8) times 100 gives (-60, -80).
    const Case cases[] = {
        {"1.5 to the right", {1.5f, 0}, true, {150, 0}},
        {"0.5 to the right", {0.5f, 0}, true, {50, 0}},
        {"below and to the left", {-0.6f, -0.8f}, true, {-60, -80}},
        {"outside the radius", {2.3f, 0}, true, {0, 0}},
        {"not a centre limb", {1, 0}, false, {0, 0}},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RagdollLimb* limb = Creature({x + c.offset.x, c.offset.y}, c.centre);
        Explosion* bomb = Bomb({x, 0});
        // Earlier creatures stay in the scene; 20 units between cases keep them out of reach of a
        // radius of 2.
        x += 20;
        EXPECT_EQ(bomb->explosionRadius, 2);
        EXPECT_EQ(bomb->explosionForce, 100);
        Frames(1);
        bomb->Explode();
        // Read straight after Explode with no frame in between, so no physics step can alter the
        // velocity first.
        const Vector2 impulse = Impulse(limb);
        EXPECT_NEAR(impulse.x, c.impulse.x, 1e-3f);
        EXPECT_NEAR(impulse.y, c.impulse.y, 1e-3f);
    }
}

TEST_F(ExplosionTest, ACentreLimbIsPushedOncePerColliderInTheCircle) {
    RagdollLimb* limb = Creature({1, 0}, true);
    // Both colliders belong to one body at offset 1, so it takes 1 * 100 twice.
    auto* second = limb->gameObject()->AddComponent<BoxCollider2D>();
    second->SetSize({0.1f, 0.1f});
    Explosion* bomb = Bomb({0, 0});
    Frames(1);
    bomb->Explode();
    EXPECT_NEAR(Impulse(limb).x, 200, 1e-3f);
}

TEST_F(ExplosionTest, PollingExplodesOnTheLeftButtonGoingDown) {
    RagdollLimb* limb = Creature({1, 0}, true);
    Explosion* bomb = Bomb({0, 0});
    ASSERT_FALSE(bomb->UseNewInputSystem());
    auto& input = scene().GetSystem<InputSystem>();
    input.script()
        .MouseDown(MouseButton::Right, {10, 10})
        .Wait(2)
        .MouseDown(MouseButton::Left, {10, 10});
    Frames(2);
    EXPECT_NEAR(Impulse(limb).x, 0, 1e-3f) << "the right button does nothing";
    Frames(2);
    EXPECT_NEAR(Impulse(limb).x, 100, 1e-3f);
    Frames(5);
    EXPECT_NEAR(Impulse(limb).x, 100, 1e-3f) << "a held button explodes once";

    // On the action path the button is not polled.
    input.script()
        .MouseUp(MouseButton::Left, {10, 10})
        .Wait(1)
        .MouseDown(MouseButton::Left, {10, 10});
    // The button was released first because a held one would not explode again anyway. No frame
    // runs before this switch, so the new press arrives with polling already off.
    bomb->SetUseNewInputSystem(true);
    Frames(4);
    EXPECT_NEAR(Impulse(limb).x, 100, 1e-3f);
}

TEST_F(ExplosionTest, TheActionPathExplodesWhenTheBoundActionStarts) {
    // A player action bound in a template, as the kit's scenes bind it.
    RegisterInputComponents();
    std::string error;
    auto tpl = Template::Parse("Bomb", R"({"name": "Bomb", "components": [
        {"type": "Explosion"},
        {"type": "PlayerInput", "actions": [{"name": "Explode", "type": "Button",
            "bindings": ["mouse/left"], "onAction": [{"target": "", "method": "OnExplode"}]}]}]})",
                               &error);
    ASSERT_TRUE(tpl) << error;
    InputSystemSwitcher::UseNewInputSystem = true;
    RagdollLimb* limb = Creature({1, 0}, true);
    Ref<GameObject> go = scene().Instantiate(*tpl, nullptr, &error);
    ASSERT_TRUE(go) << error;
    auto* bomb = go->GetComponent<Explosion>();
    ASSERT_TRUE(bomb->UseNewInputSystem()) << "copied from the switcher when created";
    auto& input = scene().GetSystem<InputSystem>();
    input.script()
        .MouseDown(MouseButton::Left, {10, 10})
        .Wait(3)
        .MouseUp(MouseButton::Left, {10, 10});
    // Six frames outlast the press, the wait of three and the release, so the later phases get
    // their chance to explode wrongly.
    Frames(6);
    EXPECT_NEAR(Impulse(limb).x, 100, 1e-3f) << "started once; performed and canceled do not";

    bomb->SetUseNewInputSystem(false);
    // Started is the phase that explodes on the action path, so only the flag can stop this call.
    InputActionContext started;
    started.phase = InputActionPhase::Started;
    bomb->OnExplode(started);
    EXPECT_NEAR(Impulse(limb).x, 100, 1e-3f) << "the polling path ignores actions";
}

}  // namespace
