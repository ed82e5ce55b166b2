/*
 * Checks that PlayerInputRespawn removes a dead player's object two seconds after
 * OnPlayerInputDeath, and that the sword it held is dropped and not destroyed with it. The tests
 * join player 0 through the manager, let it pick up the sword, report a death and then step frames
 * of 0.02 s. Ref handles watch the objects, since they turn false once their object is destroyed.
 * The later tests cover a second death, a player removed before its time, and objects that are no
 * joined player.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/input/player_input.h"
#include "engine/input/player_input_manager.h"
#include "ragdoll/interact.h"
#include "ragdoll/player_input_respawn.h"
#include "ragdoll/sword.h"
#include "tests/ragdoll/hold_scene.h"

using namespace engine;
using namespace ragdoll;

namespace {

// A player manager whose players are weightless carriers with a reach, and a sword beside the
// spot where they appear.
class PlayerInputRespawnTest : public ragdoll::test::HoldScene {
protected:
    void SetUp() override {
        HoldScene::SetUp();
        Weightless();
        AddTemplate("Player", ragdoll::test::kPlayerTemplate);
        GameObject* go = scene().CreateGameObject("Players");
        // The object is inactive while the manager is added, so playerTemplate is already set when
        // the manager becomes active.
        go->SetActive(false);
        manager = go->AddComponent<PlayerInputManager>();
        manager->playerTemplate = "Player";
        go->SetActive(true);
        respawn = scene().CreateGameObject("Respawn")->AddComponent<PlayerInputRespawn>();
        sword = Body("Sword", {0.9f, 0.5f}, {0.1f, 0.8f}, nullptr, 0);
        sword->SetTag(std::string(Interact::kItemTag));
        sword->AddComponent<Sword>();
    }

    // A joined player holding the sword.
    PlayerInput* ArmedPlayer() {
        // Null when the manager refuses the join, so callers assert on the result before using it.
        PlayerInput* player = manager->JoinPlayer(0);
        if (!player) return nullptr;
        // Physics runs before Equip, so the player's reach has had steps in which to meet the
        // sword. Equip's outcome is not checked here; tests that depend on the sword check its
        // parent.
        Frames(2);
        auto* interact = player->GetComponentInChildren<Interact>();
        if (interact) interact->Equip();
        return player;
    }

    PlayerInputManager* manager = nullptr;
    PlayerInputRespawn* respawn = nullptr;
    GameObject* sword = nullptr;
};

TEST_F(PlayerInputRespawnTest, ADeadPlayerDropsWhatItHoldsAndGoesTwoSecondsLater) {
    PlayerInput* input = ArmedPlayer();
    ASSERT_NE(input, nullptr);
    Ref<GameObject> player(input->gameObject());
    ASSERT_TRUE(sword->transform()->IsChildOf(player->transform())) << "the sword is held";
    respawn->OnPlayerInputDeath(player.get());
    EXPECT_NE(respawn->respawnRoutine(), 0u);
    Frames(99);  // 1.98 s
    ASSERT_TRUE(player);
    EXPECT_FALSE(player->IsBeingDestroyed());
    // The drop belongs to the removal, not to the death: just before two seconds the sword still
    // hangs on the player.
    EXPECT_TRUE(sword->transform()->IsChildOf(player->transform()));
    // Brings the time since the death to 2.02 s, one frame past the limit.
    Frames(2);
    EXPECT_FALSE(player) << "the player's object is gone";
    EXPECT_TRUE(manager->players().empty()) << "and with it the player";
    ASSERT_TRUE(Ref<GameObject>(sword)) << "the sword was dropped, not destroyed with it";
    EXPECT_EQ(sword->transform()->parent(), nullptr);
    EXPECT_FALSE(sword->GetComponent<Rigidbody2D>()->isKinematic());
}

// Each death starts its own removal; the newer one is kept, and the one that finds the player
// already gone does nothing.
TEST_F(PlayerInputRespawnTest, ASecondDeathStartsANewRemoval) {
    PlayerInput* input = ArmedPlayer();
    ASSERT_NE(input, nullptr);
    Ref<GameObject> player(input->gameObject());
    respawn->OnPlayerInputDeath(player.get());
    const RoutineId first = respawn->respawnRoutine();
    // The second death comes 1 s after the first, so the removals are due at 2 s and 3 s. The 51
    // frames after it end at 2.02 s, between the two.
    Frames(50);
    respawn->OnPlayerInputDeath(player.get());
    EXPECT_NE(respawn->respawnRoutine(), first);
    Frames(51);
    EXPECT_FALSE(player) << "removed two seconds after the first death";
    // The same spot is taken again by a new player before the second removal is due.
    PlayerInput* again = manager->JoinPlayer(0);
    // The newcomer has player index 0 again, so a removal that went by index would take the wrong
    // object.
    ASSERT_NE(again, nullptr);
    Ref<GameObject> newcomer(again->gameObject());
    LogCapture log;
    // Runs on to 3.22 s, past the second removal. It must end in one warning about the old player.
    Frames(60);
    EXPECT_TRUE(newcomer) << "the second removal belonged to the old player";
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "player 0 ('Player') was removed before"));
}

TEST_F(PlayerInputRespawnTest, APlayerRemovedMeanwhileIsSkipped) {
    PlayerInput* input = ArmedPlayer();
    ASSERT_NE(input, nullptr);
    Ref<GameObject> player(input->gameObject());
    respawn->OnPlayerInputDeath(player.get());
    Frames(20);
    // Removes the player 0.4 s after its death by another route. The next frame completes the
    // destruction.
    scene().Destroy(player.get());
    Frames(1);
    ASSERT_FALSE(player);
    LogCapture log;
    // 121 frames since the death, or 2.42 s, so the pending removal has come due and found no
    // player.
    Frames(100);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "one line, naming the player";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "player 0 ('Player') was removed before"));
}

TEST_F(PlayerInputRespawnTest, AnObjectThatIsNoJoinedPlayerIsLeftAlone) {
    PlayerInput* input = ArmedPlayer();
    ASSERT_NE(input, nullptr);
    Ref<GameObject> player(input->gameObject());
    GameObject* dummy = Body("Dummy", {5, 0});
    Ref<GameObject> dummyRef(dummy);
    // Three targets are refused: a body that never joined, a child of a joined player, and null.
    // None may start a routine, so the routine id stays 0.
    respawn->OnPlayerInputDeath(dummy);
    // A part of the player is not the player's object either.
    respawn->OnPlayerInputDeath(player->transform()->Find("Chest")->gameObject());
    respawn->OnPlayerInputDeath(nullptr);
    EXPECT_EQ(respawn->respawnRoutine(), 0u);
    // 3 s, longer than the two-second delay, so a removal started by mistake would have happened
    // by now.
    Frames(150);
    EXPECT_TRUE(dummyRef);
    EXPECT_TRUE(player);
    EXPECT_TRUE(sword->transform()->IsChildOf(player->transform()));
}

}  // namespace
