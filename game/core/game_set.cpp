/*
 * Holds the single process-wide registry and runs the start-up that fills it: catalogue, asset
 * package, languages, saved user data, then the publisher kit. The order matters, because
 * languages are read from the opened package and the debug switches from the parsed catalogue.
 * Later calls change userData and write it back through Store(), which prefers the process's
 * current save store over one the registry opens itself. Kit callbacks look the registry up again
 * through instance() and reach the scene through gameManager, which may be null.
 */
#include "game/core/game_set.h"

#include <md5.h>
#include <unistd.h>
#include <uuid/uuid.h>

#include <cstdio>
#include <fstream>

#include "engine/assets/asset_package.h"
#include "engine/assets/default_asset_loaders.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/debug/debug_panel.h"
#include "engine/render/renderer.h"
#include "engine/store/localisation_store.h"
#include "engine/store/save_store.h"
#include "game/core/builtin_resources.h"
#include "game/core/debug_options.h"
#include "game/core/encypt.h"
#include "game/core/game_const.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "publisher/mvz_sdk_manager.h"

namespace game {

namespace {

// The pointer is a function-local static, built on first use, so it does not depend on the
// initialisation order of other globals. ResetInstance can empty it, which a plain static GameSet
// would not allow.
std::unique_ptr<GameSet>& Registry() {
    static std::unique_ptr<GameSet> registry;
    return registry;
}

}  // namespace

GameSet& GameSet::instance() {
    std::unique_ptr<GameSet>& registry = Registry();
    // The constructor is private, so std::make_unique could not call it.
    if (!registry) registry.reset(new GameSet());
    return *registry;
}

void GameSet::ResetInstance() {
    std::unique_ptr<GameSet>& registry = Registry();
    // The stores and the kit's preferences are published as process-wide raw pointers. Each is
    // withdrawn before the registry dies, or it would dangle, and the comparison leaves alone a
    // store that someone else installed.
    if (registry && engine::SaveStore::Current() == registry->ownStore_.get())
        engine::SaveStore::SetCurrent(nullptr);
    if (registry && engine::LocalisationStore::Current() == registry->ownLocalisation_.get())
        engine::LocalisationStore::SetCurrent(nullptr);
    if (registry && &publisher::MVZPrefs::Current() == &registry->kitPrefs_)
        publisher::MVZPrefs::SetCurrent(nullptr);
    registry.reset();
}

// Defaulted here because the header merely forward-declares the two store classes, and their
// unique_ptr members need the complete types to destroy them.
GameSet::~GameSet() = default;

void GameSet::SetGameConfig() {
    if (isConfigured) return;
    // Set first: a failure further down is not retried in this process.
    isConfigured = true;
    engine::Time::SetTargetFrameRate(60);
    LoadCatalogue();
    OpenPackage();
    LoadLanguages();
    if (matter->isDebug) StartDebugPanel();
    // Development lines (the motorbike's ram sweep) show only in a debug build of the catalogue.
    engine::DebugDraw::SetShown(matter->isDebug);
    LoadUserData();
    // Writes the result back at once, so fresh defaults, or data read with problems, are on record
    // in the store from the first run.
    SaveUserData();
    // Comes before InitSDK, so the kit's counters already go through the game's store when the kit
    // starts.
    publisher::MVZPrefs::SetCurrent(&kitPrefs_);
    publisher::MVZSDKManager* kit = publisher::MVZSDKManager::Instance();
    if (!kit) return;
    // The callbacks capture nothing and ask instance() when they run, so they hold no pointer to a
    // registry that ResetInstance may have destroyed.
    kit->InitSDK([] { instance().OnKitInited(); });
    kit->SetGameFocusListener([](bool isOn) { instance().OnFocus(isOn); });
}

void GameSet::StartDebugPanel() {
    // The panel is a system of the scene; the game's options register on it.
    if (engine::Scene* scene = engine::Scene::Current())
        DebugOptions::Register(scene->GetSystem<engine::DebugPanel>());
}

void GameSet::LoadCatalogue() {
    std::string error;
    auto text = BuiltinResources::ReadText(GameConst::kCatalogueResource, &error);
    if (text) matter = Matter::Parse(GameConst::kCatalogueResource, *text, &error);
    // A failed read and a failed parse both end here with matter still null, and error holds the
    // reason. After this block matter is non-null, which SetGameConfig relies on when it reads
    // isDebug.
    if (!matter) {
        // The game cannot run without its catalogue; an empty one keeps every lookup safe.
        engine::Log::Error(error);
        matter = std::make_shared<Matter>();
    }
}

bool GameSet::OpenPackage(std::string* reason) {
    if (assetPackage) return true;
    std::string error;
    std::optional<std::filesystem::path> file =
        BuiltinResources::Locate(GameConst::kPackageResource, &error);
    // The header is checked before the body is read, so a foreign file in the package's place is
    // refused without reading it whole; the body is then deciphered once, by the game's cipher.
    std::shared_ptr<engine::AssetPackage> package;
    // When Locate finds no file, this step is skipped and error keeps the reason Locate gave.
    if (file) package = engine::AssetPackage::OpenFile(*file, Encypt::DealData, error);
    if (!package) {
        // A caller that passes reason takes over the reporting, so nothing is logged here.
        // assetPackage stays null on failure, and a later call tries again.
        if (reason)
            *reason = error;
        else
            engine::Log::Error(error);
        return false;
    }
    engine::DefaultAssetLoaderSettings settings;
    settings.spritePixelsPerUnit = GameConst::kSpritePixelsPerUnit;
    settings.scene = engine::Scene::Current();
    engine::RegisterDefaultAssetLoaders(package, settings);
    // Assigned last, since a non-null assetPackage is what makes the next call return early.
    assetPackage = std::move(package);
    return true;
}

void GameSet::LoadLanguages() {
    engine::LocalisationStore* store = engine::LocalisationStore::Current();
    if (!store) {
        ownLocalisation_ = std::make_unique<engine::LocalisationStore>();
        store = ownLocalisation_.get();
        engine::LocalisationStore::SetCurrent(store);
    }
    if (!assetPackage) return;
    // Taken before the documents load, so a language already chosen in an existing store is kept
    // and the default applies only where there was none.
    bool hadLanguage = !store->CurrentLanguage().empty();
    for (const std::string& name : assetPackage->Names(engine::AssetType::Data)) {
        // Searching backwards from position 0 can match only at the start of the name, so this is
        // a prefix test.
        if (name.rfind(GameConst::kLanguagePrefix, 0) != 0) continue;
        auto bytes = assetPackage->ReadBytes(name, engine::AssetType::Data);
        std::string error;
        // A document that fails is logged and the loop goes on, so one bad language does not block
        // the others.
        if (!bytes || !store->LoadDocument(name, std::span<const uint8_t>(*bytes), &error))
            engine::Log::Error("language '" + name + "' not loaded: " + error);
    }
    if (!hadLanguage && store->HasLanguage(GameConst::kDefaultLanguage))
        store->SetLanguage(GameConst::kDefaultLanguage);
}

void GameSet::LoadUserData() {
    engine::SaveStore& store = Store();
    if (!store.HasKey(GameConst::kUserDataKey)) {
        engine::Log::Info(GameConst::kLogUserDataFresh);
        userData = UserData();
        userData.setData = SetData();
        return;
    }
    engine::Log::Info(GameConst::kLogUserDataFound);
    std::optional<nlohmann::json> stored = store.GetObject(GameConst::kUserDataKey);
    // The key exists but its value cannot be read as an object. Defaults take its place, and the
    // save that follows in SetGameConfig overwrites the stored value.
    if (!stored) {
        engine::Log::Warning("saved user data cannot be read: it is replaced by fresh user data");
        userData = UserData();
        return;
    }
    std::vector<std::string> problems;
    userData = UserData::FromJson(*stored, &problems);
    for (const std::string& problem : problems) engine::Log::Warning("saved " + problem);
}

bool GameSet::SaveUserData() {
    if (!Store().SetObject(GameConst::kUserDataKey, userData.ToJson())) return false;
    // Logged only after the store accepted the write, so a refused save leaves no save event.
    GameEvents::Log("save", {{"key", std::string(GameConst::kUserDataKey)}});
    return true;
}

engine::SaveStore& GameSet::Store() {
    if (engine::SaveStore* current = engine::SaveStore::Current()) return *current;
    if (!ownStore_) {
        std::string error;
        ownStore_ = engine::SaveStore::OpenDefault(&error);
        if (!ownStore_) {
            engine::Log::Error("no save store (" + error + "): progress is kept in memory only");
            ownStore_ = engine::SaveStore::OpenInMemory();
        }
        // Publishing the store lets other users of SaveStore::Current() share it with userData.
        engine::SaveStore::SetCurrent(ownStore_.get());
    }
    return *ownStore_;
}

void GameSet::ChangeAudioSetting(bool audioOn) {
    userData.setData.audioOn = audioOn;
    SaveUserData();
}

void GameSet::CountFight() {
    userData.fightCount = engine::Mathf::SaturatingIncrement(userData.fightCount);
    SaveUserData();
}

void GameSet::PlayInsertAD(publisher::MVZIVAdPositionName key, publisher::IVADType type) {
    GameEvents::Log("ad_interstitial",
                    {{"position", publisher::EnumName(key)}, {"type", publisher::EnumName(type)}});
    if (auto* kit = publisher::MVZSDKManager::Instance())
        kit->ShowInterstitialAd(key, nullptr, type);
    // Counts requests: the number goes up and is saved even when there is no kit to show the ad.
    userData.insertADCount = engine::Mathf::SaturatingIncrement(userData.insertADCount);
    SaveUserData();
}

void GameSet::PlayVideoAD(publisher::MVZRVPositionName key, std::function<void()> call) {
    // There is one slot, so each request replaces the previous callback.
    videoCallback = std::move(call);
    publisher::MVZSDKManager* kit = publisher::MVZSDKManager::Instance();
    if (!kit) return;
    // Copied into both lambdas by value, because they can run after this function has returned.
    const std::string position = publisher::EnumName(key);
    kit->ShowRewardAd(
        key,
        [position](bool rewarded) {
            GameEvents::Log("ad_reward", {{"position", position},
                                          {"result", rewarded ? "granted" : "declined"}});
            GameSet& set = instance();
            if (rewarded && set.videoCallback) set.videoCallback();
        },
        [position] {
            GameEvents::Log("ad_reward", {{"position", position}, {"result", "failed"}});
            if (GameManager* manager = instance().gameManager.get())
                manager->ShowToastTerm(GameConst::kTermRewardFailed);
        },
        false);
}

void GameSet::Shake(AllShake kind) {
    if (!userData.setData.shakeOn) return;
    publisher::MVZSDKManager* kit = publisher::MVZSDKManager::Instance();
    if (!kit) return;
    switch (kind) {
        case AllShake::btn:
            kit->Shake(1, 1.0f);
            break;
        case AllShake::lit:
            kit->Shake(0, 1.0f);
            break;
        case AllShake::tips:
            kit->Shake(1, 0.5f);
            break;
    }
}

Lan GameSet::GetLan() const {
    engine::LocalisationStore* texts = engine::LocalisationStore::Current();
    // CN is the fallback for a missing store, a missing term and any marker other than the English
    // one.
    if (!texts) return Lan::CN;
    std::optional<std::string> marker = texts->Find(GameConst::kTermLanguage);
    return marker && *marker == GameConst::kLanguageMarkerEN ? Lan::EN : Lan::CN;
}

void GameSet::ResetAllUnlockData() {
    // The lists are emptied before ResetItemState, so the picker reopens without the dropped
    // unlocks.
    adUnlockWeapons = {};
    adUnlockPeople = {};
    adUnlockBooms = {};
    adUnlockAnimals = {};
    adUnlockShields = {};
    adUnlockCloths = {};
    if (GameManager* manager = gameManager.get())
        if (IGameScreen* game = manager->gameUI.get()) game->ResetItemState();
}

void GameSet::OnKitInited() {
    if (GameManager* manager = gameManager.get()) manager->SetBGMState();
}

void GameSet::OnFocus(bool isOn) {
    // One value drives both music volume and time scale: losing focus gives 0 for each, which
    // mutes the music and stops scaled game time.
    float level = isOn ? 1.0f : 0.0f;
    if (GameManager* manager = gameManager.get()) manager->SetMusicVolume(level);
    engine::Time::SetTimeScale(level);
}

std::string GameSet::GetMD5String(std::string_view strText) {
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const uint8_t*>(strText.data()), strText.size());
    uint8_t digest[MD5_DIGEST_LENGTH];
    MD5Final(digest, &context);
    std::string text;
    // Room for two hexadecimal digits and the terminator; the 16 digest bytes thus give 32
    // characters.
    char byte[3];
    for (uint8_t b : digest) {
        std::snprintf(byte, sizeof byte, GameConst::kMD5ByteFormat, b);
        text += byte;
    }
    return text;
}

std::string GameSet::GetMachineID() {
    // The machine's stable identifier on Linux; the host name where there is none.
    std::string id;
    // Extraction reads one whitespace-delimited word, which drops the trailing newline. If the
    // file cannot be opened, id stays empty and the host name is tried.
    std::ifstream("/etc/machine-id") >> id;
    if (id.empty()) {
        char host[256] = {};
        // The buffer is zeroed and its last byte withheld, so a host name cut to fit is still
        // terminated.
        if (gethostname(host, sizeof host - 1) == 0) id = host;
    }
    return GetMD5String(id);
}

std::string GameSet::GetID() {
    uuid_t uuid;
    uuid_generate_random(uuid);
    // 36 characters, 32 digits and 4 hyphens, plus the terminator.
    char text[37];
    uuid_unparse_lower(uuid, text);
    return text;
}

}  // namespace game
