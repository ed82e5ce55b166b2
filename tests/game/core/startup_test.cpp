/*
 * Starts the game through GameFixture and checks what it leaves behind: the configured GameSet,
 * the user data in the store, the calls made to the publisher kit and the scene's objects. Loading
 * the main scene triggers the configuration, and running frames then carries out the scene start.
 * Relaunches and scene reloads show which state is read back from the store and which must not be
 * built twice. Other tests damage the stored entry or swap the resource folder first, and expect
 * start-up to log the problem and carry on with defaults. Store contents, the resource folder and
 * log captures must therefore be prepared before the start they are meant to affect.
 */
#include <sqlite3.h>

#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/debug/debug_panel.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "game/core/audio_manager.h"
#include "game_fixture.h"

namespace game::test {
namespace {

class StartupTest : public GameFixture {
protected:
    // Configures the game, which finds neither catalogue nor package: it says why, keeps an empty
    // catalogue and still saves the user data.
    void ExpectStartWithoutCatalogueAndPackage(const engine::LogCapture& log) {
        // The caller's log capture has to exist before this call, or the two error messages below
        // would be missed.
        Set().SetGameConfig();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "catalogue.json"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "brawlsand.pak"));
        // A failed ASSERT leaves only this helper, not the test that called it; here it keeps the
        // next line from using an absent catalogue.
        ASSERT_TRUE(Set().matter);
        EXPECT_TRUE(Set().matter->allMap.empty());
        EXPECT_FALSE(Set().assetPackage);
        EXPECT_TRUE(StoredUserData()) << "user data is still saved";
    }
};

TEST_F(StartupTest, FirstLaunchSavesFreshUserDataBeforeTheKitStarts) {
    // The kit logs its channel while it starts, after its native init call: what the store holds
    // at that moment was saved before the kit started.
    std::optional<nlohmann::json> storedAtKitStart;
    // Set at the first channel message, so the store is sampled once, and checked afterwards to
    // prove that the message came at all.
    bool kitSpoke = false;
    std::vector<std::string> messages;
    const engine::LogLevel level = engine::Log::MinimumLevel();
    // Lowered so that debug messages reach the sink as well; the former level is put back after
    // loading.
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    // The sink refers to this test's local variables, so it must be removed before they go out of
    // scope.
    engine::Log::Sink previous = engine::Log::SetSink([&](const engine::LogRecord& record) {
        // Each message is kept before the early return, because the check for the fresh-data
        // message needs the whole list.
        messages.push_back(record.message);
        if (kitSpoke || record.message.find("publisher kit: channel") == std::string::npos) return;
        kitSpoke = true;
        EXPECT_EQ(NativeCalls(publisher::native_names::kInit), 1u);
        storedAtKitStart = StoredUserData();
    });
    std::string error;
    const bool loaded = LoadMainScene(runtime->scene(), &error);
    // Sink and level are restored before the ASSERT below, which would otherwise return early and
    // leave a sink pointing at dead locals.
    engine::Log::SetSink(previous);
    engine::Log::SetMinimumLevel(level);
    ASSERT_TRUE(loaded) << error;

    ASSERT_TRUE(kitSpoke);
    ASSERT_TRUE(storedAtKitStart) << "user data reaches the store before the kit starts";
    // What was saved equals a default-constructed UserData, so isFirstPlay was still true in the
    // store at that moment.
    EXPECT_EQ(*storedAtKitStart, UserData().ToJson());
    EXPECT_NE(std::find(messages.begin(), messages.end(), GameConst::kLogUserDataFresh),
              messages.end());
    EXPECT_EQ(NativeCalls(publisher::native_names::kInit), 1u);
    GameSet& set = Set();
    EXPECT_TRUE(set.isConfigured);
    ASSERT_TRUE(set.matter);
    EXPECT_EQ(set.matter->allMap.size(), 3u);
    EXPECT_EQ(set.matter->allLevel.size(), 10u);
    EXPECT_TRUE(set.assetPackage);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    auto* manager = runtime->scene().FindObjectOfType<GameManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(set.gameManager.get(), manager);
    EXPECT_EQ(set.audioManager.get(), runtime->scene().FindObjectOfType<AudioManager>());

    // The game's layers: limbs pass through limbs but stand on the ground.
    EXPECT_EQ(engine::LayerTable::NameToLayer(GameConst::kLimbTag), GameConst::kLimbLayer);
    EXPECT_EQ(engine::LayerTable::NameToLayer(GameConst::kGroundTag), GameConst::kGroundLayer);
    EXPECT_TRUE(
        engine::Physics2D::GetIgnoreLayerCollision(GameConst::kLimbLayer, GameConst::kLimbLayer));
    EXPECT_FALSE(
        engine::Physics2D::GetIgnoreLayerCollision(GameConst::kLimbLayer, GameConst::kGroundLayer));
    ASSERT_TRUE(manager->mainCam);
    ASSERT_TRUE(manager->CG);
    ASSERT_TRUE(manager->TopUINode);
    ASSERT_TRUE(manager->mapNode);

    // The scene start of a first launch: the sandbox on the first map, the flag cleared and saved.
    EXPECT_TRUE(set.userData.isFirstPlay);
    // Loading alone leaves the first-play flag set; this one frame runs the scene start, which
    // picks the sandbox and clears the flag.
    runtime->RunFrames(1);
    EXPECT_EQ(set.gameKind, GameKind::SandBox);
    EXPECT_EQ(set.nowMapID, "Grassland");
    EXPECT_FALSE(set.userData.isFirstPlay);
    EXPECT_EQ(StoredUserData()->at("isFirstPlay"), false);
}

TEST_F(StartupTest, SecondConfigurationAndSceneReloadChangeNothing) {
    StartGame();
    GameSet& set = Set();
    // Outstanding kit results are delivered before the call list is copied, so calls they cause
    // are not blamed on the second configuration.
    Deliver();
    const auto calls = service->CallNames();
    const auto matter = set.matter;
    const auto package = set.assetPackage;
    set.SetGameConfig();
    EXPECT_EQ(service->CallNames(), calls);
    EXPECT_EQ(set.matter, matter);
    EXPECT_EQ(set.assetPackage, package);

    engine::Ref<GameManager> first = set.gameManager;
    // Read now, because the reference is expected to be empty after the reload and could not
    // supply the id then.
    const uint64_t firstId = first->InstanceId();
    std::string error;
    ASSERT_TRUE(LoadMainScene(runtime->scene(), &error)) << error;
    runtime->RunFrames(2);
    // The count covers the whole test, so 1 means that only the first start initialised the kit.
    EXPECT_EQ(NativeCalls(publisher::native_names::kInit), 1u) << "a reload starts nothing again";
    EXPECT_EQ(service->CallNames(), calls);
    EXPECT_EQ(set.matter, matter);
    EXPECT_EQ(set.assetPackage, package);
    ASSERT_TRUE(set.gameManager);
    EXPECT_FALSE(first) << "the first scene's GameManager is gone";
    EXPECT_NE(set.gameManager->InstanceId(), firstId) << "the reloaded scene's one registers";
    EXPECT_FALSE(set.userData.isFirstPlay);
    // The sound player survives the reload.
    EXPECT_TRUE(set.audioManager);
}

TEST_F(StartupTest, SavedUserDataRoundTripsThroughTheStore) {
    StartGame();
    GameSet& set = Set();
    // Each value differs from its default (sound and shake on, counts 0, level index -1, flag
    // false), so a field lost on the way would show up as its default.
    set.userData.setData.audioOn = false;
    set.userData.setData.shakeOn = false;
    set.userData.fightCount = 17;
    set.userData.passLevelIndex = 6;
    set.userData.insertADCount = 9;
    set.userData.extraFlag1 = true;
    ASSERT_TRUE(set.SaveUserData());
    // Kept as JSON before the relaunch, so the comparison does not depend on the GameSet of the
    // first launch.
    const nlohmann::json saved = set.userData.ToJson();

    // Opened after the first start, so the message about found data can come only from the
    // relaunch.
    engine::LogCapture log;
    Relaunch();
    EXPECT_TRUE(log.Contains(GameConst::kLogUserDataFound));
    EXPECT_EQ(Set().userData.ToJson(), saved);
    EXPECT_EQ(*StoredUserData(), saved);
    // The scene's own screens: a returning player sees the main page, not the tutorial's sandbox.
    auto shown = [](const auto& screen) {
        // The screens are held by interface, while the active state belongs to the component's
        // game object, so the cast crosses from one base to the other. A null screen gives a null
        // component and counts as not shown.
        auto* component = dynamic_cast<const engine::Component*>(screen.get());
        return component && component->gameObject()->activeSelf();
    };
    EXPECT_FALSE(shown(Set().gameManager->gameUI))
        << "a second launch does not start the tutorial's sandbox";
    EXPECT_TRUE(shown(Set().gameManager->mainPageUI));
}

TEST_F(StartupTest, SoundSettingAndFightCountSurviveARestart) {
    StartGame();
    // Unlike the round-trip test, this one never calls SaveUserData itself, so the changes must
    // reach the store without its help.
    Set().ChangeAudioSetting(false);
    Set().CountFight();
    Set().CountFight();
    Relaunch();
    EXPECT_FALSE(Set().userData.setData.audioOn);
    EXPECT_EQ(Set().userData.fightCount, 2);
}

// Overwrites the stored user data with raw text, as a damaged file would hold it.
void WriteRawEntry(const std::filesystem::path& file, const char* type, const char* value) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(
                  db, "INSERT OR REPLACE INTO entries(key, type, value) VALUES (?1, ?2, ?3)", -1,
                  &statement, nullptr),
              SQLITE_OK);
    const std::string key(GameConst::kUserDataKey);
    // Parameter numbers start at 1, the length -1 means up to the terminating zero, and
    // SQLITE_TRANSIENT makes SQLite take its own copy.
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, type, -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 3, value, -1, SQLITE_TRANSIENT);
    // An INSERT yields no rows, so a successful step reports SQLITE_DONE, not SQLITE_OK.
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST_F(StartupTest, DamagedSavedUserDataLoadsDefaultsWithoutACrash) {
    struct Case {
        const char* type;
        std::string stored;
        int fightCount;
        int passLevelIndex;
        bool audioOn;
        // Part of a message that must appear as a warning or an error.
        const char* logged;
    };
    // Damage to one field costs only that field: in the fourth case 2.5 is no whole number, so
    // passLevelIndex falls back to -1 while audioOn keeps its stored false. Text that cannot be
    // parsed, or whose top level is no object, loses everything: the first case holds fightCount 5
    // but loads 0.
    const Case cases[] = {
        {"object", "{\"fightCount\": 5, \"passLev", 0, -1, true, "cannot be read"},
        {"object", R"({"fightCount": 5})", 5, -1, true, "passLevelIndex is missing"},
        {"object", R"({"setData": "loud", "passLevelIndex": "x", "fightCount": 3})", 3, -1, true,
         "setData is not an object"},
        {"object", R"({"setData": {"audioOn": false}, "passLevelIndex": 2.5})", 0, -1, false,
         "passLevelIndex is not a whole number"},
        {"object", "[1, 2, 3]", 0, -1, true, "not an object"},
        {"int", "7", 0, -1, true, "cannot be read"},
        // Nested far too deep to be read safely.
        {"object",
         R"({"fightCount": 5, "setData": )" + std::string(50000, '[') + std::string(50000, ']') +
             "}",
         0, -1, true, "cannot be read"},
    };
    for (const Case& c : cases) {
        // Cut to 80 characters because the deeply nested case is more than 100000 characters long.
        SCOPED_TRACE(c.stored.substr(0, 80));
        // The order matters: the entry is changed while the store is closed, and the runtime and
        // the GameSet instance are renewed before StartGame, so that the start reads the damaged
        // entry instead of keeping the previous case's data.
        CloseStore();
        WriteRawEntry(StoreFile(), c.type, c.stored.c_str());
        OpenStore();
        runtime = std::make_unique<engine::Runtime>();
        GameSet::ResetInstance();
        engine::LogCapture log;
        StartGame();
        const UserData& data = Set().userData;
        EXPECT_EQ(data.fightCount, c.fightCount);
        EXPECT_EQ(data.passLevelIndex, c.passLevelIndex);
        EXPECT_EQ(data.setData.audioOn, c.audioOn);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged) ||
                    log.Contains(engine::LogLevel::Error, c.logged))
            << "no message mentions '" << c.logged << "'";
        // The repaired data is saved at once, whole and readable.
        std::vector<std::string> problems;
        auto stored = StoredUserData();
        ASSERT_TRUE(stored);
        // Only the problem list matters here. It stays empty when no field is missing or
        // malformed, which shows that the saved copy was completed and not merely left as it was.
        UserData::FromJson(*stored, &problems);
        EXPECT_TRUE(problems.empty());
    }
}

TEST_F(StartupTest, FocusDrivesTimeScaleAndMusicVolume) {
    StartGame();
    Deliver();
    engine::AudioSource* music = Set().gameManager->BGM.get();
    ASSERT_NE(music, nullptr);
    // The kit's init result starts the music, so it is delivered before this stop; arriving later
    // it would set the music playing again.
    music->Stop();
    service->SetWindowFocus(false);
    Deliver();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(music->volume(), 0.0f);
    // Getting the focus back also returns the engine-wide time scale to 1.
    service->SetWindowFocus(true);
    Deliver();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(music->volume(), 1.0f) << "the volume returns even while the music is stopped";
}

TEST_F(StartupTest, KitInitStartsTheMusicOnlyWithSoundOn) {
    StartGame();
    engine::AudioSource* music = Set().gameManager->BGM.get();
    ASSERT_NE(music, nullptr);
    Deliver();  // the kit's init result starts the music
    ASSERT_TRUE(music->clip);
    EXPECT_EQ(music->clip->name(), "Music_Battle");
    EXPECT_TRUE(music->isPlaying());
    // Looks for a looping Play among the recorded audio events, so the check does not rest on the
    // source's own playing state alone.
    bool played = false;
    for (const auto& record : recording->records())
        played |= record.kind == engine::AudioRecord::Kind::Play && record.clip == "Music_Battle" &&
                  record.loop;
    EXPECT_TRUE(played);

    // The flag is written directly, and SetBGMState then applies it to the music source.
    Set().userData.setData.audioOn = false;
    Set().gameManager->SetBGMState();
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(StartupTest, DebugCatalogueStartsTheDebugPanelAndShowsDebugLines) {
    // The shipped package with a catalogue that asks for the panel.
    const std::filesystem::path resources = StoreFile().parent_path() / "resources";
    const std::filesystem::path shipped = std::filesystem::path(BRAWLSAND_BINARY_DIR) / "assets";
    std::filesystem::create_directories(resources);
    // Package and scene are copied unchanged; only the catalogue is rewritten, with its isDebug
    // field switched on.
    for (const char* file : {"brawlsand.pak", "Scene_Main.json"})
        std::filesystem::copy_file(shipped / file, resources / file);
    std::ifstream in(shipped / "catalogue.json");
    nlohmann::json catalogue = nlohmann::json::parse(in);
    catalogue["isDebug"] = true;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the game reads it.
    std::ofstream(resources / "catalogue.json") << catalogue.dump();
    BuiltinResources::SetFolder(resources);

    EXPECT_EQ(runtime->scene().FindSystem<engine::DebugPanel>(), nullptr);
    // Forced off first, so that a true value at the end can come only from the start.
    engine::DebugDraw::SetShown(false);
    StartGame();
    EXPECT_TRUE(Set().matter->isDebug);
    EXPECT_NE(runtime->scene().FindSystem<engine::DebugPanel>(), nullptr);
    EXPECT_TRUE(engine::DebugDraw::shown());
}

// The shipped catalogue is a player's: development lines are not drawn over the battle.
TEST_F(StartupTest, ShippedCatalogueHidesDebugLines) {
    // Forced on first, so the start has to switch it off for the check below to hold.
    engine::DebugDraw::SetShown(true);
    StartGame();
    EXPECT_FALSE(Set().matter->isDebug);
    EXPECT_FALSE(engine::DebugDraw::shown());
}

TEST_F(StartupTest, MissingResourcesAreReportedAndNothingCrashes) {
    // The test never creates this folder, so no resource can be found in it.
    BuiltinResources::SetFolder(StoreFile().parent_path() / "empty");
    engine::LogCapture log;
    // No scene resource: nothing to load.
    std::string error;
    EXPECT_FALSE(LoadMainScene(runtime->scene(), &error));
    EXPECT_NE(error.find("Scene_Main.json"), std::string::npos) << error;
    // Start-up without catalogue and package keeps an empty catalogue and says why.
    ExpectStartWithoutCatalogueAndPackage(log);
}

// A foreign file in a resource's place (here sparse, so it costs no disk) is refused by its size
// or its header, before it is read whole: start-up goes on with what it has.
TEST_F(StartupTest, HugeFilesInTheResourcesPlaceAreRefusedUnread) {
    const std::filesystem::path folder = StoreFile().parent_path() / "huge";
    std::filesystem::create_directories(folder);
    for (std::string_view name : {GameConst::kCatalogueResource, GameConst::kPackageResource}) {
        // The stream closes at once, leaving a few bytes of wrong header for the resize to extend.
        std::ofstream(folder / std::string(name)) << "not what it should be";
        // 2 shifted by 30 is 2147483648 bytes, or 2 GiB. The cast is needed because that value
        // does not fit a 32-bit int.
        std::filesystem::resize_file(folder / std::string(name), uintmax_t(2) << 30);
    }
    BuiltinResources::SetFolder(folder);
    engine::LogCapture log;
    ExpectStartWithoutCatalogueAndPackage(log);
}

}  // namespace
}  // namespace game::test
