#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/mathf.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/type_builder.h"
#include "game/core/game_manager.h"
#include "game/core/game_set.h"
#include "game/core/map.h"
#include "game/core/resource_manager.h"
#include "game/fighters/people.h"
#include "game/modules/all_components.h"
#include "ragdoll/ragdoll_creature.h"
#include "ragdoll/ragdoll_limb.h"
#include "tests/game/core/game_fixture.h"
#include "tests/game/core/stand_in_screens.h"

namespace game::test {

// How far the fighter's worst limb is from its muscle's target angle, in degrees.
inline float StandingError(People* fighter) {
    float worst = 0;
    for (const auto& limb : fighter->RC->ragdollLimbs) {
        if (!limb) continue;
        worst = std::max(worst, std::fabs(engine::Mathf::DeltaAngle(limb->rigidbody->rotation(),
                                                                    limb->muscleRotation)));
    }
    return worst;
}

// The world x of the fighter's chest.
inline float ChestX(People* fighter) {
    return fighter->transform()->Find(std::string(GameConst::kTorsoName1))->position().x;
}

// A headless battle on the shipped catalogue, package and first scene: the sandbox's first map,
// a stand-in in-game screen holding the two side holders, and fighters made from the shipped
// templates as the placement code makes them.
class BattleFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        RegisterAllComponents();
        RegisterStandIns();
        // A returning player's start opens the main page: the in-game screen builds no map of
        // its own beside the one built here.
        UserData returning;
        returning.isFirstPlay = false;
        ASSERT_TRUE(store->SetObject(GameConst::kUserDataKey, returning.ToJson()));
        StartGame();
        engine::Scene& scene = runtime->scene();
        engine::GameObject* screen = scene.CreateGameObject("GameUI");
        gameScreen = screen->AddComponent<StandInGameScreen>();
        playerNode = scene.CreateGameObject("playerNode", screen->transform())->transform();
        enemyNode = scene.CreateGameObject("enemyNode", screen->transform())->transform();
        manager()->gameUI.Reset(gameScreen);
        BuildMap(Set().matter->allMap.front().ID);
    }

    GameManager* manager() { return Set().gameManager.get(); }

    // The map template of `mapID` under the manager's map holder.
    void BuildMap(const std::string& mapID) {
        const MapConfig* map = Set().matter->GetMap(mapID);
        ASSERT_NE(map, nullptr) << mapID;
        auto tpl = ResourceManager::Instance()->LoadRes<engine::Template>(map->Map_Url);
        ASSERT_TRUE(tpl) << map->Map_Url;
        ASSERT_TRUE(runtime->scene().Instantiate(*tpl, manager()->mapNode.get()));
    }

    // A fighter of the catalogue record `id` for `side`, standing with its feet at `x` on the
    // ground, set up as a placement sets it up.
    People* SpawnFighter(const std::string& id, From side, float x, float y = 0, float pr = 1.0f) {
        const PeopleConfig* config = Set().matter->GetPeople(id);
        EXPECT_NE(config, nullptr) << id;
        if (!config) return nullptr;
        const std::string& name =
            side == From::Player ? config->playerPeople_Url : config->enemyPeople_Url;
        auto tpl = ResourceManager::Instance()->LoadRes<engine::Template>(name);
        EXPECT_TRUE(tpl) << name;
        if (!tpl) return nullptr;
        engine::Ref<engine::GameObject> made = runtime->scene().Instantiate(
            *tpl, engine::Vector3(x, y, 0), engine::Quaternion::Identity(),
            side == From::Player ? playerNode : enemyNode);
        People* people = made ? made->GetComponent<People>() : nullptr;
        EXPECT_NE(people, nullptr) << name;
        if (people) people->Init(side, id, pr);
        return people;
    }

    // Runs `frames` frames and returns the farthest `fighter`'s torso got from where it was; a
    // torso that leaves the current map's bounds fails the test and ends the run.
    float FlightOnTheMap(People* fighter, int frames) {
        const Map* map = manager()->nowMap.get();
        EXPECT_NE(map, nullptr);
        if (!map) return 0;
        const engine::Vector2 start = fighter->CenterPosition();
        float flight = 0;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1);
            const engine::Vector2 at = fighter->CenterPosition();
            flight = std::max(flight, std::hypot(at.x - start.x, at.y - start.y));
            const bool inside = at.x > map->left->position().x && at.x < map->right->position().x &&
                                at.y > map->bottom->position().y;
            EXPECT_TRUE(inside) << "left the map at (" << at.x << ", " << at.y << ") in frame "
                                << frame;
            if (!inside) break;
        }
        return flight;
    }

    // Steps the game in 60 Hz frames (three physics steps every five frames).
    void RunSeconds(float seconds) { runtime->RunSeconds(seconds); }
    void RunFrames(int frames) { runtime->RunFrames(frames); }

    StandInGameScreen* gameScreen = nullptr;
    engine::Transform* playerNode = nullptr;
    engine::Transform* enemyNode = nullptr;
};

}  // namespace game::test
