#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/debug/debug_panel.h"
#include "engine/ui/canvas_group.h"
#include "game/core/builtin_resources.h"
#include "game/core/debug_options.h"
#include "publisher/kit_enums.h"
#include "tests/game/ui/pages_fixture.h"

namespace game::test {
namespace {

// The shipped game with a tester's catalogue (its debug flag set), which starts the debug panel.
class DebugOptionsTest : public PagesFixture {
protected:
    void UseDebugCatalogue() {
        const std::filesystem::path resources = StoreFile().parent_path() / "resources";
        const std::filesystem::path shipped =
            std::filesystem::path(BRAWLSAND_BINARY_DIR) / "assets";
        std::filesystem::create_directories(resources);
        for (const char* file : {"brawlsand.pak", "Scene_Main.json"})
            std::filesystem::copy_file(shipped / file, resources / file,
                                       std::filesystem::copy_options::overwrite_existing);
        std::ifstream in(shipped / "catalogue.json");
        nlohmann::json catalogue = nlohmann::json::parse(in);
        catalogue["isDebug"] = true;
        std::ofstream(resources / "catalogue.json") << catalogue.dump();
        BuiltinResources::SetFolder(resources);
    }
    void StartDebug(int passLevelIndex = -1) {
        UseDebugCatalogue();
        StartReturning(passLevelIndex);
        ASSERT_TRUE(Set().matter->isDebug);
        panel = Scene().FindSystem<engine::DebugPanel>();
        ASSERT_NE(panel, nullptr) << "a debug catalogue starts the panel";
    }
    bool Reads(const char* option) {
        const std::optional<bool> value = panel->GetSwitch(option);
        EXPECT_TRUE(value.has_value()) << option;
        return value.value_or(false);
    }
    engine::AudioSource& Music() { return *Manager().BGM; }
    size_t Interstitials() {
        service->WaitIdle();
        return NativeCalls(publisher::native_names::kShowInterstitial);
    }

    engine::DebugPanel* panel = nullptr;
};

TEST_F(DebugOptionsTest, TheDebugPanelListsTheGameOptionsByName) {
    StartDebug();
    const std::vector<engine::DebugPanel::Entry> entries = panel->ListOptions();
    struct Expected {
        const char* name;
        engine::DebugOption::Kind kind;
    };
    const Expected expected[] = {{"BGM", engine::DebugOption::Kind::Switch},
                                 {"HideUI", engine::DebugOption::Kind::Switch},
                                 {"NOAD", engine::DebugOption::Kind::Switch},
                                 {"UnlockAllLevel", engine::DebugOption::Kind::Action}};
    ASSERT_EQ(entries.size(), std::size(expected));
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].container, DebugOptions::kContainerName);
        EXPECT_EQ(entries[i].name, expected[i].name);
        EXPECT_EQ(entries[i].kind, expected[i].kind) << expected[i].name;
    }
}

TEST_F(DebugOptionsTest, APlayersCatalogueRegistersNoOptions) {
    StartReturning();
    ASSERT_FALSE(Set().matter->isDebug);
    const engine::DebugPanel* none = Scene().FindSystem<engine::DebugPanel>();
    EXPECT_TRUE(!none || !none->FindContainer(DebugOptions::kContainerName));
}

// The music switch reads the music and starts or stops it, whatever the sound setting says, and
// leaves the setting as it was; the next settings change applies the setting again.
TEST_F(DebugOptionsTest, TheMusicSwitchPlaysAndStopsTheMusicWithoutTheSetting) {
    StartDebug();
    ASSERT_TRUE(Set().userData.setData.audioOn);
    ASSERT_TRUE(Music().isPlaying()) << "sound is on at start";
    EXPECT_TRUE(Reads("BGM"));
    ASSERT_TRUE(panel->SetSwitch("BGM", false));
    EXPECT_FALSE(Music().isPlaying());
    EXPECT_FALSE(Reads("BGM"));
    EXPECT_TRUE(Set().userData.setData.audioOn) << "the setting is not changed";
    Run(1);
    EXPECT_FALSE(Music().isPlaying()) << "the music stays off";
    Manager().SetBGMState();
    EXPECT_TRUE(Music().isPlaying()) << "until the setting is applied again";

    // With sound off the switch still starts the music, even before it ever had its clip.
    Set().userData.setData.audioOn = false;
    Manager().SetBGMState();
    Music().clip = nullptr;
    const size_t plays = Plays(Set().matter->BGM_Url);
    ASSERT_TRUE(panel->SetSwitch("BGM", true));
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_TRUE(Reads("BGM"));
    EXPECT_EQ(Plays(Set().matter->BGM_Url), plays + 1);
    EXPECT_FALSE(Set().userData.setData.audioOn);
}

// Hiding the screen layer makes it transparent and nothing else: the screens keep what they
// show, and showing it again brings them back as they were.
TEST_F(DebugOptionsTest, HidingTheScreensKeepsTheirState) {
    StartDebug();
    Set().gameKind = GameKind::SandBox;
    Set().nowMapID = Set().matter->allMap.front().ID;
    Manager().StartGame();
    Run(0.5f);
    Game()->ChooseBoomToggle(true);
    engine::CanvasGroup& layer = *Manager().CG;
    auto shownScreens = [&] {
        std::vector<std::string> shown;
        for (engine::Transform* child : Scene().Find("Canvas")->transform()->children())
            if (child->gameObject()->activeSelf()) shown.push_back(child->gameObject()->name());
        return shown;
    };
    const std::vector<std::string> before = shownScreens();
    ASSERT_FALSE(before.empty());
    EXPECT_FALSE(Reads("HideUI"));
    ASSERT_TRUE(panel->SetSwitch("HideUI", true));
    EXPECT_FLOAT_EQ(layer.alpha, 0);
    EXPECT_TRUE(Reads("HideUI"));
    Run(0.5f);
    EXPECT_EQ(shownScreens(), before);
    ASSERT_TRUE(panel->SetSwitch("HideUI", false));
    EXPECT_FLOAT_EQ(layer.alpha, 1);
    EXPECT_FALSE(Reads("HideUI"));
    EXPECT_EQ(shownScreens(), before);
    EXPECT_EQ(Game()->chooseKind, ChooseKind::Boom) << "the open tab is kept";
}

// All ads off is the kit's own flag: while it is on no interstitial reaches the native side,
// and off they are requested again.
TEST_F(DebugOptionsTest, TheNoAdSwitchIsTheKitsFlagAndStopsInterstitials) {
    StartDebug();
    ASSERT_FALSE(Kit()->IsNoAllAD());
    EXPECT_FALSE(Reads("NOAD"));
    ASSERT_TRUE(panel->SetSwitch("NOAD", true));
    EXPECT_TRUE(Kit()->IsNoAllAD());
    EXPECT_TRUE(Reads("NOAD"));
    const size_t shown = Interstitials();
    Set().PlayInsertAD(publisher::MVZIVAdPositionName::IV_Place, publisher::IVADType::IV2);
    EXPECT_EQ(Interstitials(), shown);
    ASSERT_TRUE(panel->SetSwitch("NOAD", false));
    EXPECT_FALSE(Kit()->IsNoAllAD());
    Set().PlayInsertAD(publisher::MVZIVAdPositionName::IV_Place, publisher::IVADType::IV2);
    EXPECT_EQ(Interstitials(), shown + 1);
}

// Opening every level stores the number of levels, saves it, and every level button is open,
// also after the game starts again.
TEST_F(DebugOptionsTest, UnlockingAllLevelsIsSavedAndOpensEveryLevelButton) {
    StartDebug();
    const int levels = static_cast<int>(Set().matter->allLevel.size());
    ASSERT_GT(levels, 1);
    events.clear();
    ASSERT_TRUE(panel->Press("UnlockAllLevel"));
    EXPECT_EQ(Set().userData.passLevelIndex, levels);
    EXPECT_FALSE(Events("save").empty());
    const std::optional<nlohmann::json> stored = StoredUserData();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->value("passLevelIndex", -2), levels);

    NewProcess();
    UseDebugCatalogue();
    StartGame();
    EXPECT_EQ(Set().userData.passLevelIndex, levels);
    ASSERT_TRUE(Click("LevelToggle"));
    Run(0.02f);
    size_t buttons = 0;
    for (engine::Transform* child : Page()->itemNode->children()) {
        if (child->gameObject()->IsBeingDestroyed()) continue;
        auto* button = child->gameObject()->GetComponent<MapItemUI>();
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->toggle->interactable) << child->gameObject()->name();
        EXPECT_FALSE(Shown(button->lockNode.get())) << child->gameObject()->name();
        ++buttons;
    }
    EXPECT_EQ(buttons, static_cast<size_t>(levels));
}

// With no catalogue loaded the number of levels is unknown: opening every level keeps the
// progress as it was, in memory and in the save, and says why.
TEST_F(DebugOptionsTest, UnlockingAllLevelsWithoutACatalogueKeepsTheProgress) {
    StartDebug(2);
    ASSERT_EQ(Set().userData.passLevelIndex, 2);
    const std::shared_ptr<const Matter> matter = Set().matter;
    const std::optional<nlohmann::json> before = StoredUserData();
    ASSERT_TRUE(before);
    events.clear();
    engine::LogCapture log;
    Set().matter = nullptr;
    const bool pressed = panel->Press("UnlockAllLevel");
    Set().matter = matter;
    ASSERT_TRUE(pressed);
    EXPECT_EQ(Set().userData.passLevelIndex, 2);
    EXPECT_TRUE(Events("save").empty());
    const std::optional<nlohmann::json> after = StoredUserData();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->value("passLevelIndex", -2), before->value("passLevelIndex", -3));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UnlockAllLevel"));
}

// Without the music source or the screen layer the switches read off and change nothing.
TEST_F(DebugOptionsTest, MissingMusicOrScreenLayerReadsOffAndWritesNothing) {
    StartDebug();
    engine::Ref<engine::AudioSource> music = Manager().BGM;
    engine::Ref<engine::CanvasGroup> layer = Manager().CG;
    ASSERT_TRUE(music && layer);
    engine::LogCapture log;
    Manager().BGM = nullptr;
    Manager().CG = nullptr;
    EXPECT_FALSE(Reads("BGM"));
    EXPECT_FALSE(Reads("HideUI"));
    ASSERT_TRUE(panel->SetSwitch("BGM", false));
    ASSERT_TRUE(panel->SetSwitch("HideUI", true));
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(layer->alpha, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "GameManager.BGM"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "GameManager.CG"));
    Manager().BGM = music;
    Manager().CG = layer;
}

}  // namespace
}  // namespace game::test
