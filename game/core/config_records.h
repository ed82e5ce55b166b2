#pragma once

#include <string>
#include <vector>

#include "engine/core/vector3.h"
#include "game/core/config_enums.h"

namespace game {

// Catalogue records of the items. Field names are the stored names: every field ending in "_Url"
// names an asset of the package. Records are plain data, loaded once and never changed.

struct WeaponConfig {
    std::string ID;
    WeaponKind kind = WeaponKind::Cold;
    std::string headIma_Url;  // picker icon (sprite)
    std::string Weapon_Url;   // held weapon template
    std::string drop_Url;     // pick-up template
    float AtkRange = 0;
    int Power = 0;
    AtkAniKind aniValue = AtkAniKind::Hand;
    float CD = 0;
    std::string AtkAudio_Url;
    bool needAdUnlock = false;
    bool canTakeShield = false;
    int price = 0;
};

struct PeopleConfig {
    std::string ID;
    std::string HeadIma_Url;       // picker icon (sprite)
    std::string playerPeople_Url;  // fighter template of the Player side
    std::string enemyPeople_Url;   // fighter template of the Enemy side
    int life = 0;
    bool needAdUnlock = false;
    bool canRide = false;
    bool canCloth = false;
    int price = 0;
};

// A creature or a vehicle.
struct AnimalConfig {
    std::string ID;
    std::string HeadIma_Url;  // picker icon (sprite)
    std::string Animal_Url;   // creature template
    int life = 0;
    float moveSpeed = 0;
    float atkCD = 0;
    int power = 0;
    float atkRange = 0;
    bool needAdUnlock = false;
    int price = 0;
};

struct ShieldConfig {
    std::string ID;
    std::string HeadIma_Url;  // picker icon (sprite)
    std::string drop_Url;     // pick-up template
    std::string Shield_Url;   // held shield template
    int life = 0;
    bool needAdUnlock = false;
    int price = 0;
};

// A bomb or a jetpack.
struct BoomConfig {
    std::string ID;
    std::string headIma_Url;  // picker icon (sprite)
    std::string boom_Url;     // bomb or jetpack template
    float TriggerRange = 0;
    float AtkRange = 0;
    int Power = 0;
    std::string AtkAudio_Url;
    bool needAdUnlock = false;
    int price = 0;
};

// One sprite of a cloth, shown in one cloth slot of the wearer.
struct ClothPart {
    ClothKind kind = ClothKind::head;
    std::string sprite_Url;
    engine::Vector3 rightPos;  // local position while facing right
    engine::Vector3 leftPos;   // local position while facing left
};

// One cloth: an armour set.
struct ClothConfig {
    std::string ID;
    std::string headIma_Url;  // picker icon (sprite)
    std::string drop_Url;     // pick-up template
    std::vector<ClothPart> allPart;
    int life = 0;  // added to the wearer's life
    bool needAdUnlock = false;
    int price = 0;
};

}  // namespace game
