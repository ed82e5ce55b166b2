#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

// The player's settings.
struct SetData {
    bool audioOn = true;  // governs music, the jetpack's and the motorbike's sound
    bool shakeOn = true;  // vibration; nothing in the game changes it

    nlohmann::json ToJson() const;
    // Fields that are missing or of the wrong type keep their defaults; each such field is named
    // in `problems` (prefixed with `where`).
    static SetData FromJson(const nlohmann::json& j, std::vector<std::string>* problems,
                            const std::string& where = "setData");
};

// Everything kept between launches, saved whole under one key of the save store. Fields are
// stored by these names, in this order. The counters stop at the largest int. Being saved whole,
// they are not atomic across copies of the game sharing one data folder: the copy that saves last
// sets them (the kit's counters, each an entry of its own, are).
struct UserData {
    SetData setData;
    int fightCount = 0;       // battles started; the level number of level reports
    int passLevelIndex = -1;  // highest cleared level (index into Matter::allLevel); -1: none
    int insertADCount = 0;    // interstitial ads requested
    bool extraFlag1 = false;
    bool extraFlag2 = true;
    bool isFirstPlay = true;  // the first launch (and its tutorial) is still to come

    nlohmann::json ToJson() const;
    // Tolerant: a field that is missing or malformed takes its default and is named in
    // `problems`; a value that is not an object at all gives a fresh UserData.
    static UserData FromJson(const nlohmann::json& j, std::vector<std::string>* problems);
};

// Declared beside UserData; nothing creates, stores or reads it.
struct UserSkinData {
    std::string text;
    bool flag = false;
    int number = 0;
};

}  // namespace game
