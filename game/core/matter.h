#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/config_records.h"
#include "game/core/level_config.h"

namespace game {

// The catalogue: every item, map and level with its numbers, and the names of the sounds, effect
// templates, screen templates and limb sprites that the code uses. Loaded once, shared read-only.
struct Matter {
    bool isDebug = false;
    std::string CloseBtnAudio_Url;
    std::string BtnAudio_Url;
    std::string ToastAudio_Url;
    std::string RPGBoomAudio_Url;
    std::string FightAudio_Url;
    std::string BGM_Url;
    std::string hitOnAudio_Url;
    std::string useWeaponAudio_Url;
    std::string dropItem_Url;
    std::string addCoin_Url;
    std::vector<WeaponConfig> allWeapon;
    std::vector<PeopleConfig> allPeople;
    std::vector<AnimalConfig> allAnimal;
    std::vector<ShieldConfig> allShield;
    std::vector<BoomConfig> allBoom;
    std::vector<ClothConfig> allCloth;
    std::vector<MapConfig> allMap;  // the first is the default map
    std::vector<LevelConfig> allLevelConfig;
    std::vector<std::string> allLevel;  // level IDs in play order
    std::string head_Url;
    std::string body_Url;
    std::string body2_Url;
    std::string hip_Url;
    std::string arm_Url;
    std::string leg_Url;
    std::string toastUI_Url;
    std::string bloodEff_Url;
    std::string dropItemUI_Url;
    std::string smallBloodEff_Url;
    std::string fireEff_Url;
    std::string boomGasEff_Url;
    std::string BoomEff_Url;
    std::string HitOnShieldEff_Url;
    std::string rockEff_Url;
    std::string mapItemUI_Url;
    std::string flyCoin_Url;

    // The first record whose ID equals `id` exactly (case-sensitive); null when none does.
    const MapConfig* GetMap(std::string_view id) const;
    const LevelConfig* GetLevel(std::string_view id) const;
    const WeaponConfig* GetWeapon(std::string_view id) const;
    const PeopleConfig* GetPeople(std::string_view id) const;
    const AnimalConfig* GetAnimal(std::string_view id) const;
    const ShieldConfig* GetShield(std::string_view id) const;
    const BoomConfig* GetBoom(std::string_view id) const;
    const ClothConfig* GetCloth(std::string_view id) const;

    void SetURL() {}

    // Parses a catalogue document. Unknown fields and values of the wrong type fail the whole
    // document; `error` then names the document, the list, the record index and the field.
    // Fields left out keep their defaults.
    static std::shared_ptr<const Matter> Parse(std::string_view documentName, std::string_view text,
                                               std::string* error);
    // The catalogue as a JSON document (what Parse reads back).
    std::string ToJsonText() const;
};

// Registers the catalogue's record and enumeration types with the engine's registry (idempotent).
void RegisterMatterRecords();

}  // namespace game
