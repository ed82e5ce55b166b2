#pragma once

#include <string>
#include <vector>

#include "engine/core/vector3.h"
#include "game/core/choose_kind.h"

namespace game {

struct MapConfig {
    std::string ID;
    std::string mapName;      // text on the map's button
    std::string HeadIma;      // sprite; nothing reads it
    std::string HeadIma_Url;  // picture of the map's button (sprite)
    std::string Map_Url;      // map template
};

// One enemy placed at a level's start. The blank text in an ID means nothing to equip.
struct EnemyConfig {
    engine::Vector3 pos;
    std::string PeopleID;
    std::string WeaponID;
    std::string ShieldID;
    bool HaveBodyBoom = false;
    bool HaveFlyBag = false;  // nothing reads it
    std::string ClothID;
};

// One further item placed at a level's start, for the Enemy side.
struct ObjConfig {
    engine::Vector3 pos;
    ChooseKind kind = ChooseKind::People;
    std::string id;
};

// One picker category that a level locks, with the text shown on its tab.
struct lockKindConfig {
    ChooseKind kind = ChooseKind::People;
    std::string Tips;
};

struct LevelConfig {
    std::string ID;
    std::string MapID;
    std::string mapName;  // text on the level's button
    int Money = 0;
    float pr = 0;  // handed to the spawning of the level's enemies
    std::vector<EnemyConfig> allEnemy;
    std::vector<ObjConfig> allObj;
    std::vector<lockKindConfig> allLockKind;
};

}  // namespace game
