#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pages_fixture.h"

namespace game::test {
namespace {

class MainPageTest : public PagesFixture {
protected:
    const Matter& Catalogue() { return *Set().matter; }
    MapItemUI* Button(const std::string& id) {
        engine::GameObject* object = Named("MapItem_" + id);
        return object ? object->GetComponent<MapItemUI>() : nullptr;
    }
    // The buttons of the list now shown, in order.
    std::vector<MapItemUI*> Buttons() {
        std::vector<MapItemUI*> found;
        for (engine::Transform* child : Page()->itemNode->children())
            if (!child->gameObject()->IsBeingDestroyed())
                found.push_back(child->gameObject()->GetComponent<MapItemUI>());
        return found;
    }
    void OpenLevelList() {
        ASSERT_TRUE(Click("LevelToggle"));
        Run(0.02f);
    }
};

// A returning player sees the sandbox list: one open button per map, in catalogue order, with the
// map's name and picture; the first map is chosen.
TEST_F(MainPageTest, OpensOnTheSandboxListWithTheFirstMapChosen) {
    Set().gameKind = GameKind::Fight;
    Set().nowMapID = "Level4";
    StartReturning();
    Run(0.5f);
    ASSERT_TRUE(Shown(Page()));
    EXPECT_FALSE(Shown(Game()));
    EXPECT_TRUE(Page()->SandBoxToggle->isOn());
    EXPECT_EQ(Set().gameKind, GameKind::SandBox);
    EXPECT_EQ(Set().nowMapID, Catalogue().allMap.front().ID);
    const std::vector<MapItemUI*> buttons = Buttons();
    ASSERT_EQ(buttons.size(), Catalogue().allMap.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        const MapConfig& map = Catalogue().allMap[i];
        SCOPED_TRACE(map.ID);
        ASSERT_NE(buttons[i], nullptr);
        EXPECT_EQ(buttons[i]->gameObject()->name(), "MapItem_" + map.ID);
        EXPECT_TRUE(buttons[i]->toggle->interactable);
        EXPECT_EQ(buttons[i]->toggle->group(), Page()->itemGroup.get());
        EXPECT_FALSE(Shown(buttons[i]->lockNode.get()));
        EXPECT_EQ(buttons[i]->nameLab->text, map.mapName);
        ASSERT_TRUE(buttons[i]->headIma->sprite);
        EXPECT_EQ(buttons[i]->headIma->sprite->name(), map.HeadIma_Url);
    }
}

// Level i is open while i <= passLevelIndex + 1: with nothing cleared only the first, with level
// index 2 cleared the first four; a locked level shows its lock marker.
TEST_F(MainPageTest, LevelButtonsOpenOneAfterAnother) {
    struct Case {
        int passLevelIndex;
        int openLevels;
    };
    for (const Case& c : {Case{-1, 1}, Case{2, 4}}) {
        SCOPED_TRACE("passLevelIndex " + std::to_string(c.passLevelIndex));
        if (c.passLevelIndex != -1) NewProcess();
        StartReturning(c.passLevelIndex);
        OpenLevelList();
        const std::vector<MapItemUI*> buttons = Buttons();
        ASSERT_EQ(buttons.size(), Catalogue().allLevel.size());
        for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
            const std::string& id = Catalogue().allLevel[i];
            SCOPED_TRACE(id);
            ASSERT_NE(buttons[i], nullptr);
            const bool open = i < c.openLevels;
            EXPECT_EQ(buttons[i]->gameObject()->name(), "MapItem_" + id);
            EXPECT_EQ(buttons[i]->toggle->interactable, open);
            EXPECT_EQ(Shown(buttons[i]->lockNode.get()), !open);
            const LevelConfig* level = Catalogue().GetLevel(id);
            ASSERT_NE(level, nullptr);
            EXPECT_EQ(buttons[i]->nameLab->text, level->mapName);
            ASSERT_TRUE(buttons[i]->headIma->sprite);
            EXPECT_EQ(buttons[i]->headIma->sprite->name(),
                      Catalogue().GetMap(level->MapID)->HeadIma_Url);
        }
        EXPECT_EQ(Set().gameKind, GameKind::SandBox) << "switching the list chooses nothing";
    }
}

// Each press of a button writes its choice; when the choice moves, the group reports the old
// button off first and the new one on last, so the new choice stays (two button sounds). A
// locked level takes no press and changes nothing.
TEST_F(MainPageTest, TheLastButtonPressedIsTheChoiceAndALockedLevelChangesNothing) {
    StartReturning(2);
    const std::string& sound = Catalogue().BtnAudio_Url;
    const std::string second = Catalogue().allMap[1].ID;
    const std::string third = Catalogue().allMap[2].ID;

    size_t sounds = Plays(sound);
    ASSERT_TRUE(Click("MapItem_" + second));
    EXPECT_EQ(Set().gameKind, GameKind::SandBox);
    EXPECT_EQ(Set().nowMapID, second);
    EXPECT_EQ(Plays(sound), sounds + 1);
    sounds = Plays(sound);
    ASSERT_TRUE(Click("MapItem_" + third));
    EXPECT_EQ(Set().nowMapID, third);
    EXPECT_EQ(Plays(sound), sounds + 2) << "the old button reports off, the new one on";
    EXPECT_FALSE(Button(second)->toggle->isOn());
    EXPECT_TRUE(Button(third)->toggle->isOn());

    OpenLevelList();
    EXPECT_EQ(Set().nowMapID, third) << "switching the list keeps the choice";
    const std::vector<std::string>& levels = Catalogue().allLevel;
    ASSERT_TRUE(Click("MapItem_" + levels[0]));
    EXPECT_EQ(Set().gameKind, GameKind::Fight);
    EXPECT_EQ(Set().nowMapID, levels[0]);
    EXPECT_EQ(Set().nowLevelIndex, 0);
    ASSERT_TRUE(Click("MapItem_" + levels[3]));
    EXPECT_EQ(Set().nowMapID, levels[3]);
    EXPECT_EQ(Set().nowLevelIndex, 3);

    sounds = Plays(sound);
    Click("MapItem_" + levels[5]);
    EXPECT_FALSE(Button(levels[5])->toggle->isOn());
    EXPECT_EQ(Set().nowMapID, levels[3]);
    EXPECT_EQ(Set().nowLevelIndex, 3);
    EXPECT_EQ(Plays(sound), sounds) << "a locked level has no handler";
    Button(levels[5])->toggle->SetIsOn(true);
    EXPECT_EQ(Set().nowLevelIndex, 3) << "even switched on by code it reports to nobody";
}

// Start right after the page opens plays the first map in SandBox, whatever was chosen before;
// after choosing a map and only switching to the level list, start plays that map.
TEST_F(MainPageTest, StartWithoutPressingALevelPlaysTheSandboxChoice) {
    StartReturning(3);
    Set().gameKind = GameKind::Fight;
    Set().nowLevelIndex = 2;
    Set().nowMapID = Catalogue().allLevel[2];
    Page()->ShowUI();
    Run(0.5f);
    ASSERT_TRUE(Click("StartGameBtn"));
    Run(0.02f);
    EXPECT_FALSE(Shown(Page()));
    EXPECT_TRUE(Shown(Game()));
    EXPECT_EQ(Set().gameKind, GameKind::SandBox);
    EXPECT_EQ(Set().nowMapID, Catalogue().allMap.front().ID);
    ASSERT_TRUE(Manager().nowMap);
    EXPECT_EQ(Manager().nowMap->gameObject()->name(), Catalogue().allMap.front().Map_Url);

    Manager().HideAllUI();
    Page()->ShowUI();
    Run(0.5f);
    const MapConfig& desert = Catalogue().allMap[1];
    ASSERT_TRUE(Click("MapItem_" + desert.ID));
    OpenLevelList();
    ASSERT_TRUE(Click("PlayBtn"));
    Run(0.02f);
    EXPECT_FALSE(Shown(Page()));
    EXPECT_TRUE(Shown(Game()));
    EXPECT_EQ(Set().gameKind, GameKind::SandBox);
    EXPECT_EQ(Set().nowMapID, desert.ID);
    ASSERT_TRUE(Manager().nowMap);
    EXPECT_EQ(Manager().nowMap->gameObject()->name(), desert.Map_Url);
}

// A level button starts that level in Fight.
TEST_F(MainPageTest, StartAfterALevelButtonPlaysThatLevel) {
    StartReturning(0);
    OpenLevelList();
    const std::string& id = Catalogue().allLevel[1];
    ASSERT_TRUE(Click("MapItem_" + id));
    ASSERT_TRUE(Click("StartGameBtn"));
    Run(0.02f);
    EXPECT_EQ(Set().gameKind, GameKind::Fight);
    EXPECT_EQ(Set().nowLevelIndex, 1);
    EXPECT_EQ(Set().nowMapID, id);
    EXPECT_FALSE(Shown(Page()));
    EXPECT_TRUE(Shown(Game()));
    ASSERT_TRUE(Manager().nowMap);
    EXPECT_EQ(Manager().nowMap->gameObject()->name(),
              Catalogue().GetMap(Catalogue().GetLevel(id)->MapID)->Map_Url);
}

// Levels or maps the catalogue lacks leave their buttons out, each named in the log; the other
// buttons are there as usual. A catalogue without maps leaves the sandbox map as it was.
TEST_F(MainPageTest, CatalogueGapsLeaveButtonsOutAndNameThem) {
    StartReturning(20);
    auto matter = std::make_shared<Matter>(*Set().matter);
    LevelConfig moonLevel = matter->allLevelConfig.front();
    moonLevel.ID = "MoonLevel";
    moonLevel.MapID = "Moon";
    matter->allLevelConfig.push_back(moonLevel);
    matter->allLevel.insert(matter->allLevel.begin() + 1, "Ghost");
    matter->allLevel.push_back("MoonLevel");
    Set().matter = matter;

    engine::LogCapture log;
    OpenLevelList();
    EXPECT_TRUE(log.Contains("level 'Ghost' of allLevel is not in the catalogue"));
    EXPECT_TRUE(log.Contains("map 'Moon' of level 'MoonLevel' is not in the catalogue"));
    std::vector<std::string> names;
    for (MapItemUI* button : Buttons()) names.push_back(button->gameObject()->name());
    std::vector<std::string> expected;
    for (const std::string& id : matter->allLevel)
        if (id != "Ghost" && id != "MoonLevel") expected.push_back("MapItem_" + id);
    EXPECT_EQ(names, expected);
    // A level button keeps the index of its level in allLevel.
    ASSERT_TRUE(Click("MapItem_" + matter->allLevel[2]));
    EXPECT_EQ(Set().nowLevelIndex, 2);

    matter->allMap.clear();
    Set().nowMapID = "Snow";
    log.Clear();
    Page()->ShowUI();
    Run(0.02f);
    EXPECT_TRUE(log.Contains("the catalogue has no map"));
    EXPECT_EQ(Set().nowMapID, "Snow");
    EXPECT_TRUE(Buttons().empty());
}

// The settings button sounds and opens the settings screen when the scene has one; without one
// it does nothing more.
TEST_F(MainPageTest, SettingsButtonOpensTheSettingsOrOnlySoundsWithoutThem) {
    StartReturning();
    Run(0.5f);
    ASSERT_TRUE(Manager().settingUI);
    size_t sounds = Plays(Catalogue().BtnAudio_Url);
    size_t shows = Events("ui_show").size();
    ASSERT_TRUE(Click("OpenSettingBtn"));
    Run(0.1f);
    EXPECT_EQ(Plays(Catalogue().BtnAudio_Url), sounds + 1);
    ASSERT_EQ(Events("ui_show").size(), shows + 1);
    EXPECT_EQ(Events("ui_show").back()["screen"], "SettingUI");
    EXPECT_TRUE(Shown(Page())) << "the settings open over the main page";

    Manager().settingUI->HideUI();
    Manager().settingUI.Reset(nullptr);
    sounds = Plays(Catalogue().BtnAudio_Url);
    shows = Events("ui_show").size();
    ASSERT_TRUE(Click("OpenSettingBtn"));
    Run(0.1f);
    EXPECT_EQ(Plays(Catalogue().BtnAudio_Url), sounds + 1);
    EXPECT_EQ(Events("ui_show").size(), shows);
    EXPECT_TRUE(Shown(Page()));
}

// The page as a returning player sees it, at 1280x720.
TEST_F(MainPageTest, ScreenshotOfTheMainPage) {
    StartReturning(1);
    OpenWindow();
    Run(0.5f);
    Screenshot("main_page_sandbox");
    OpenLevelList();
    Screenshot("main_page_levels");
}

}  // namespace
}  // namespace game::test
