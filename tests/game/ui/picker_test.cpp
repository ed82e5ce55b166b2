#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "tests/game/core/stand_in_screens.h"
#include "tests/game/ui/game_ui_fixture.h"

namespace game::test {
namespace {

class PickerTest : public GameUIFixture {
protected:
    // An ad-unlock prompt stand-in bound to GameManager, noting what it is asked to show.
    void BindUnlockPrompt() {
        RegisterStandIns();
        engine::GameObject* prompt = runtime->scene().CreateGameObject("ADUnlockItemUI");
        Manager().ADUnlockItemUI.Reset(prompt->AddComponent<StandInUnlockScreen>());
        ScreenCalls().clear();
    }
    std::vector<std::string> EntryIDs() {
        std::vector<std::string> ids;
        for (const auto& item : Game()->allItem) ids.push_back(item ? item->itemId : "(gone)");
        return ids;
    }
    int SelectedEntries() {
        int n = 0;
        for (const auto& item : Game()->allItem)
            if (item && Active(item->isSelectNode)) ++n;
        return n;
    }
};

// An entry is locked when its record asks for an ad unlock and the item is not on its kind's
// unlock list; the catalogue's debug flag opens everything. A locked entry's click opens the
// prompt and leaves the choice alone; an open one's click chooses it.
TEST_F(PickerTest, LockFollowsTheAdFlagTheUnlockListAndTheDebugFlag) {
    StartReturning();
    OpenLevel(6);
    BindUnlockPrompt();
    struct Case {
        const char* name;
        ChooseKind kind;
        const char* id;  // needAdUnlock in the shipped catalogue: Robot, Axe, RiotShield, ...
        bool onUnlockList;
        bool debug;
        bool locked;
    };
    const Case cases[] = {
        {"ad item", ChooseKind::People, "Robot", false, false, true},
        {"ad item unlocked", ChooseKind::People, "Robot", true, false, false},
        {"ad item in debug", ChooseKind::People, "Robot", false, true, false},
        {"free item", ChooseKind::People, "Soldier", false, false, false},
        {"ad weapon", ChooseKind::Weapon_Cold, "Axe", false, false, true},
        {"ad weapon unlocked", ChooseKind::Weapon_Cold, "Axe", true, false, false},
        {"ad shield", ChooseKind::Shield, "RiotShield", false, false, true},
        {"ad cloth unlocked", ChooseKind::Cloth, "GoldArmor", true, false, false},
    };
    const std::shared_ptr<const Matter> shipped = Set().matter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set().matter = shipped;
        ChangeCatalogue([&](Matter& m) { m.isDebug = c.debug; });
        Set().ResetAllUnlockData();
        if (c.onUnlockList) {
            auto& list = c.kind == ChooseKind::People        ? Set().adUnlockPeople
                         : c.kind == ChooseKind::Weapon_Cold ? Set().adUnlockWeapons
                         : c.kind == ChooseKind::Shield      ? Set().adUnlockShields
                                                             : Set().adUnlockCloths;
            list.push_back(c.id);
        }
        OpenTabDirectly(c.kind);
        DropItemUI* entry = Entry(c.id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->locked(), c.locked);
        EXPECT_EQ(Active(entry->lockNode), c.locked);
        ScreenCalls().clear();
        ClickEntry(c.id);
        if (c.locked) {
            EXPECT_EQ(
                ScreenCalls(),
                (std::vector<std::string>{"ADUnlockItemUI.ShowUI " +
                                          std::to_string(static_cast<int>(c.kind)) + " " + c.id}));
            EXPECT_EQ(Game()->chooseId, GameConst::kBlank);
            EXPECT_EQ(SelectedEntries(), 0);
        } else {
            EXPECT_TRUE(ScreenCalls().empty());
            EXPECT_EQ(Game()->chooseId, c.id);
            EXPECT_TRUE(Active(entry->isSelectNode));
            EXPECT_EQ(SelectedEntries(), 1);
        }
    }
    // Resetting the lists locks the item again.
    Set().matter = shipped;
    Set().adUnlockPeople = {"Robot"};
    OpenTabDirectly(ChooseKind::People);
    EXPECT_FALSE(Entry("Robot")->locked());
    Set().ResetAllUnlockData();
    EXPECT_TRUE(Entry("Robot")->locked()) << "the reset reopens the People tab";
}

// However often the entries are rebuilt, each holds one click action: one click chooses, the
// next un-chooses, and the price display follows the choice in a level.
TEST_F(PickerTest, EveryRebuildLeavesOneClickAction) {
    StartReturning();
    OpenLevel(6);
    GameUI& screen = *Game();
    OpenTabDirectly(ChooseKind::Weapon_Hot);
    for (int i = 0; i < 3; ++i) screen.SetAllChooseItemState();
    for (const auto& item : screen.allItem) {
        ASSERT_TRUE(item);
        EXPECT_EQ(item->btn->onClick.RuntimeListenerCount(), 1u) << item->itemId;
    }
    EXPECT_FALSE(Active(screen.PriceNode));
    ClickEntry("Rifle");
    EXPECT_EQ(screen.chooseId, "Rifle");
    EXPECT_EQ(screen.chooseKind, ChooseKind::Weapon_Hot);
    EXPECT_TRUE(Active(screen.PriceNode));
    EXPECT_EQ(screen.PriceLab->text, std::to_string(Set().matter->GetWeapon("Rifle")->price));
    EXPECT_EQ(SelectedEntries(), 1);
    ClickEntry("Pistol");
    EXPECT_EQ(screen.chooseId, "Pistol");
    EXPECT_EQ(screen.PriceLab->text, std::to_string(Set().matter->GetWeapon("Pistol")->price));
    ClickEntry("Pistol");
    EXPECT_EQ(screen.chooseId, GameConst::kBlank) << "a click on the chosen entry un-chooses it";
    EXPECT_EQ(SelectedEntries(), 0);
    EXPECT_FALSE(Active(screen.PriceNode));
    for (const auto& item : screen.allItem)
        EXPECT_EQ(item->btn->onClick.RuntimeListenerCount(), 1u) << item->itemId;
}

// Each tab lists its IDs in catalogue or list order, as entries named after them; the weapon tabs
// leave out the default weapon and set their own icon scale; prices show only in a level.
TEST_F(PickerTest, TabsListTheirItems) {
    StartReturning();
    OpenSandbox();
    GameUI& screen = *Game();
    const Matter& m = *Set().matter;
    struct Case {
        ChooseKind kind;
        std::vector<std::string> ids;
        float iconScale;  // 0: the entry's own
    };
    std::vector<std::string> people, cold, hot, cloth, shields;
    for (const auto& r : m.allPeople) people.push_back(r.ID);
    for (const auto& r : m.allWeapon)
        if (r.ID != GameConst::kDefaultWeaponID)
            (r.kind == WeaponKind::Cold ? cold : hot).push_back(r.ID);
    for (const auto& r : m.allCloth) cloth.push_back(r.ID);
    for (const auto& r : m.allShield) shields.push_back(r.ID);
    auto list = [](const auto& ids) { return std::vector<std::string>(ids.begin(), ids.end()); };
    const Case cases[] = {
        {ChooseKind::People, people, 0},     {ChooseKind::Weapon_Cold, cold, 0.5f},
        {ChooseKind::Weapon_Hot, hot, 0.6f}, {ChooseKind::Boom, list(GameConst::kBombIDs), 1.6f},
        {ChooseKind::Cloth, cloth, 0.6f},    {ChooseKind::Shield, shields, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        OpenTabDirectly(c.kind);
        EXPECT_EQ(screen.chooseKind, c.kind);
        EXPECT_EQ(EntryIDs(), c.ids);
        for (const auto& item : screen.allItem) {
            EXPECT_EQ(item->gameObject()->name(), "DropItem_" + item->itemId);
            EXPECT_EQ(item->transform()->parent(), screen.itemUINode->transform());
            EXPECT_FALSE(Active(item->priceNode)) << "no prices in the sandbox";
            EXPECT_EQ(item->priceLab->text,
                      std::to_string(CataloguePrice(item->itemKind, item->itemId)))
                << "the label is written all the same";
            ASSERT_TRUE(item->icon);
            EXPECT_TRUE(item->icon->sprite) << item->itemId << ": its icon is in the package";
            if (c.iconScale > 0) {
                EXPECT_FLOAT_EQ(item->icon->transform()->localScale().x, c.iconScale);
            }
        }
    }
    // The two creature tabs open the same kind with their own lists.
    OpenTabDirectly(ChooseKind::Animal);
    EXPECT_EQ(EntryIDs(), list(GameConst::kCreatureIDs));
    screen.ChooseCarToggle(true);
    EXPECT_EQ(screen.chooseKind, ChooseKind::Animal);
    EXPECT_EQ(EntryIDs(), list(GameConst::kVehicleIDs));
    // A large fighter gets the large icon.
    OpenTabDirectly(ChooseKind::People);
    EXPECT_FLOAT_EQ(Entry("Giant")->icon->transform()->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(Entry("Soldier")->icon->transform()->localScale().x, 0.7f);
}

// A fixed list naming an ID the catalogue lacks leaves its entry out, with a log line naming it.
TEST_F(PickerTest, AFixedListIDTheCatalogueLacksIsLeftOut) {
    StartReturning();
    OpenSandbox();
    ChangeCatalogue([](Matter& m) {
        std::erase_if(m.allBoom, [](const BoomConfig& r) { return r.ID == "GasBomb"; });
    });
    engine::LogCapture log;
    OpenTabDirectly(ChooseKind::Boom);
    EXPECT_EQ(EntryIDs(), (std::vector<std::string>{"Bomb", "BodyBomb", "FlyBomb", "JetPack"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'GasBomb'"));
}

// Fewer than 10 IDs: the container's horizontal offsets go to 0 and its width is left alone; 10
// or more: it fits its content and keeps its offsets (also ones an earlier short tab zeroed).
// The weapon tabs count the default weapon too.
TEST_F(PickerTest, ShortTabsFitTheContainerLongOnesScroll) {
    StartReturning();
    OpenSandbox();
    GameUI& screen = *Game();
    engine::RectTransform& container = *screen.itemUINode;
    engine::ContentSizeFitter& fitter = *screen.setSize;
    using Fit = engine::ContentSizeFitter::FitMode;
    const std::shared_ptr<const Matter> shipped = Set().matter;
    // The People and cold-weapon lists grown to `people` and `cold` records (Hand included).
    auto grow = [&](int people, int cold) {
        Set().matter = shipped;
        ChangeCatalogue([&](Matter& m) {
            m.allPeople.resize(std::min<size_t>(m.allPeople.size(), people));
            while (static_cast<int>(m.allPeople.size()) < people) {
                PeopleConfig extra = m.allPeople.front();
                extra.ID = "Extra" + std::to_string(m.allPeople.size());
                m.allPeople.push_back(extra);
            }
            int colds = 0;
            for (const auto& w : m.allWeapon) colds += w.kind == WeaponKind::Cold;
            for (; colds < cold; ++colds) {
                WeaponConfig extra = *m.GetWeapon("Knife");
                extra.ID = "ExtraBlade" + std::to_string(colds);
                m.allWeapon.push_back(extra);
            }
        });
    };
    struct Case {
        const char* name;
        int people, cold;
        ChooseKind tab;
        size_t entries;
        Fit fit;
        bool zeroed;
    };
    const Case cases[] = {
        {"9 fighters", 9, 6, ChooseKind::People, 9, Fit::Unconstrained, true},
        {"10 fighters", 10, 6, ChooseKind::People, 10, Fit::MinSize, false},
        {"9 blades and the hand", 8, 10, ChooseKind::Weapon_Cold, 9, Fit::MinSize, false},
        {"8 blades and the hand", 8, 9, ChooseKind::Weapon_Cold, 8, Fit::Unconstrained, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grow(c.people, c.cold);
        container.SetOffsetMin(engine::Vector2(-40, 5));
        container.SetOffsetMax(engine::Vector2(300, -7));
        const engine::Vector2 minBefore = container.offsetMin();
        const engine::Vector2 maxBefore = container.offsetMax();
        fitter.horizontalFit = c.fit == Fit::MinSize ? Fit::Unconstrained : Fit::MinSize;
        OpenTabDirectly(c.tab);
        EXPECT_EQ(screen.allItem.size(), c.entries);
        EXPECT_EQ(fitter.horizontalFit, c.fit);
        EXPECT_FLOAT_EQ(container.offsetMin().x, c.zeroed ? 0 : minBefore.x);
        EXPECT_FLOAT_EQ(container.offsetMax().x, c.zeroed ? 0 : maxBefore.x);
        EXPECT_FLOAT_EQ(container.offsetMin().y, minBefore.y) << "y stays";
        EXPECT_FLOAT_EQ(container.offsetMax().y, maxBefore.y) << "y stays";
    }
    // A long tab after a short one keeps the zeroed offsets.
    grow(9, 6);
    OpenTabDirectly(ChooseKind::People);
    grow(10, 6);
    OpenTabDirectly(ChooseKind::People);
    EXPECT_FLOAT_EQ(container.offsetMin().x, 0);
    EXPECT_FLOAT_EQ(container.offsetMax().x, 0);
    EXPECT_EQ(fitter.horizontalFit, Fit::MinSize);
}

// In a level the category locks follow the level: its locked rows cannot be tapped and show
// their tips; the People tab still opens, and the sandbox opens every row.
TEST_F(PickerTest, LevelLocksTheirCategoriesAndTheSandboxOpensThemAll) {
    StartReturning();
    OpenLevel(0);  // locks Boom, Animal (both rows) and Machine
    GameUI& screen = *Game();
    const LevelConfig& level = *Set().matter->GetLevel(Set().matter->allLevel[0]);
    for (const KindUI& row : screen.allKindUI) {
        SCOPED_TRACE(static_cast<int>(row.Kind));
        const lockKindConfig* lock = nullptr;
        for (const auto& l : level.allLockKind)
            if (l.kind == row.Kind) lock = &l;
        ASSERT_TRUE(row.Toggle);
        EXPECT_EQ(row.Toggle->interactable, lock == nullptr);
        EXPECT_EQ(Active(row.LockNode), lock != nullptr);
        EXPECT_EQ(row.tipsLab->text, lock ? lock->Tips : std::string(GameConst::kBlank));
    }
    EXPECT_EQ(screen.chooseKind, ChooseKind::People);
    EXPECT_FALSE(screen.allItem.empty());
    EXPECT_TRUE(Active(screen.MoneyNode));
    EXPECT_EQ(screen.MoneyNum, level.Money);
    EXPECT_FALSE(Active(screen.cleanRightNode));
    EXPECT_TRUE(Active(screen.ADAddCoinBtnNode));
    runtime->RunFrames(2);
    EXPECT_EQ(screen.MoneyLab->text, std::to_string(level.Money)) << "refreshed each step";

    screen.ExitClick();
    OpenSandbox();
    for (const KindUI& row : screen.allKindUI) {
        EXPECT_TRUE(row.Toggle->interactable);
        EXPECT_FALSE(Active(row.LockNode));
        EXPECT_EQ(row.tipsLab->text, GameConst::kBlank);
    }
    EXPECT_FALSE(Active(screen.MoneyNode));
    EXPECT_TRUE(Active(screen.cleanRightNode));
    EXPECT_FALSE(Active(screen.ADAddCoinBtnNode));
}

// A level may lock the People row itself: the screen still opens on the People tab with entries
// that choose and place; only that row's toggle refuses taps.
TEST_F(PickerTest, ALevelThatLocksPeopleStillOpensOnUsablePeopleEntries) {
    StartReturning();
    int index = 0;
    ChangeCatalogue([&](Matter& m) {
        LevelConfig level = *m.GetLevel(m.allLevel[6]);
        level.ID = "PeopleLocked";
        level.allLockKind = {lockKindConfig{ChooseKind::People, "No fighters here"}};
        m.allLevelConfig.push_back(level);
        m.allLevel.push_back(level.ID);
        index = static_cast<int>(m.allLevel.size()) - 1;
    });
    OpenLevel(index);
    GameUI& screen = *Game();
    EXPECT_EQ(screen.chooseKind, ChooseKind::People);
    std::vector<std::string> people;
    for (const PeopleConfig& r : Set().matter->allPeople) people.push_back(r.ID);
    EXPECT_EQ(EntryIDs(), people);
    int peopleRows = 0;
    for (const KindUI& row : screen.allKindUI) {
        SCOPED_TRACE(row.Toggle->gameObject()->name());
        const bool locked = row.Kind == ChooseKind::People;
        peopleRows += locked ? 1 : 0;
        EXPECT_EQ(row.Toggle->interactable, !locked);
        EXPECT_EQ(Active(row.LockNode), locked);
        EXPECT_EQ(row.tipsLab->text, locked ? "No fighters here" : std::string(GameConst::kBlank));
    }
    EXPECT_EQ(peopleRows, 1);
    EXPECT_TRUE(screen.choosePeopleToggle->isOn()) << "the locked tab stays the open one";

    ClickEntry("Soldier");
    EXPECT_EQ(screen.chooseId, "Soldier");
    const int money = screen.MoneyNum;
    Tap(ScreenOf(-3, 3));
    EXPECT_EQ(Manager().PlayerCount(), 1) << "the entry places";
    EXPECT_EQ(screen.MoneyNum, money - CataloguePrice(ChooseKind::People, "Soldier"));
}

}  // namespace
}  // namespace game::test
