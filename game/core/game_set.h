#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "game/core/game_kind.h"
#include "game/core/matter.h"
#include "game/core/user_data.h"
#include "publisher/kit_enums.h"
#include "publisher/save_store_prefs.h"

namespace engine {
class AssetPackage;
class LocalisationStore;
class SaveStore;
}  // namespace engine

namespace game {

class AudioManager;
class GameManager;

// The game's one registry: catalogue, saved user data, asset package, the scene's match
// controller and sound player, the current game kind, map and level, the battle flag and the
// ad-unlock lists. Made on first use, lives for the process; main thread only.
class GameSet {
public:
    static GameSet& instance();
    // Drops the registry so the next instance() starts afresh, as a new process would (tests and
    // tools that run several start-ups in one process).
    static void ResetInstance();
    ~GameSet();
    GameSet(const GameSet&) = delete;
    GameSet& operator=(const GameSet&) = delete;

    bool isConfigured = false;
    engine::Ref<AudioManager> audioManager;
    std::shared_ptr<const Matter> matter;
    engine::Ref<GameManager> gameManager;
    std::shared_ptr<engine::AssetPackage> assetPackage;
    UserData userData;
    std::function<void()> videoCallback;
    std::function<void()> gameOverCall;
    bool isFighting = false;
    bool isGameOver = false;
    GameKind gameKind = GameKind::SandBox;
    std::string nowMapID;
    int nowLevelIndex = 0;
    std::vector<std::string> adUnlockWeapons;
    std::vector<std::string> adUnlockPeople;
    std::vector<std::string> adUnlockBooms;
    std::vector<std::string> adUnlockAnimals;
    std::vector<std::string> adUnlockShields;
    std::vector<std::string> adUnlockCloths;

    // The start-up, once per process (the scene's GameManager calls it when it is created).
    void SetGameConfig();
    // Opens the shipped asset package into assetPackage, with the engine's loaders and name
    // lookups (nested templates of the current scene), unless it is open already. False when it
    // cannot be opened, with the file and the reason in `reason`, else in the log. Start-up calls
    // it; so does loading another scene of the package.
    bool OpenPackage(std::string* reason = nullptr);
    // Writes userData whole under the user-data key. False (logged) when the store refused it.
    bool SaveUserData();
    // The sound switch and the fight counter: each change is saved at once, so a setting survives
    // a restart even when no other save follows.
    void ChangeAudioSetting(bool audioOn);
    void CountFight();
    void PlayInsertAD(publisher::MVZIVAdPositionName key, publisher::IVADType type);
    void PlayVideoAD(publisher::MVZRVPositionName key, std::function<void()> call);
    void Shake(AllShake kind);
    Lan GetLan() const;
    // Empties the six ad-unlock lists, then reopens the in-game screen's picker.
    void ResetAllUnlockData();
    void CheckUserData() {}

    // The save store that userData goes to: the process's current store, else one opened in the
    // user's data folder on first use (in memory when no folder is writable).
    engine::SaveStore& Store();

    // Lower-case hexadecimal MD5 of the text's bytes.
    static std::string GetMD5String(std::string_view strText);
    static std::string GetMachineID();
    // A new random GUID, 8-4-4-4-12 hexadecimal digits.
    static std::string GetID();
    // value - 360 above 180, else value (one correction only).
    static float CheckAngle(float value) { return value > 180 ? value - 360 : value; }

    // A new list with the items in uniformly random order: each item, in turn, goes in at an index
    // drawn from 0 to the count so far (inclusive). The input is left as it is.
    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& list, engine::Random& random) {
        std::vector<T> sorted;
        sorted.reserve(list.size());
        for (const T& item : list) {
            int at = random.Range(0, static_cast<int>(sorted.size()) + 1);
            sorted.insert(sorted.begin() + at, item);
        }
        return sorted;
    }
    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& list) {
        engine::Random random(std::random_device{}());
        return RandomSortList(list, random);
    }

private:
    GameSet() = default;

    void StartDebugPanel();
    void LoadCatalogue();
    void LoadLanguages();
    void LoadUserData();
    void OnKitInited();
    void OnFocus(bool isOn);

    std::unique_ptr<engine::SaveStore> ownStore_;
    // The kit's counters live in the game's save store.
    publisher::SaveStorePrefs kitPrefs_;
    std::unique_ptr<engine::LocalisationStore> ownLocalisation_;
};

}  // namespace game
