#include <string>
#include <vector>

#include "game/core/choose_kind_name.h"
#include "game/ui/ad_unlock_item_ui.h"
#include "publisher/sim/sim_settings.h"
#include "tests/game/ui/game_ui_fixture.h"

namespace game::test {
namespace {

namespace names = publisher::native_names;
using publisher::sim::SimAdOutcome;
using AdList = std::vector<std::string> GameSet::*;

constexpr AdList kAllLists[] = {&GameSet::adUnlockWeapons, &GameSet::adUnlockPeople,
                                &GameSet::adUnlockBooms,   &GameSet::adUnlockAnimals,
                                &GameSet::adUnlockShields, &GameSet::adUnlockCloths};

class AdUnlockTest : public GameUIFixture {
protected:
    void SetUp() override {
        GameUIFixture::SetUp();
        StartReturning();
        OpenSandbox();
        prompt = Screen<ADUnlockItemUI>("Canvas/ADUnlockItemUI");
        ASSERT_NE(prompt, nullptr);
        ASSERT_EQ(dynamic_cast<ADUnlockItemUI*>(Manager().ADUnlockItemUI.get()), prompt)
            << "GameManager.ADUnlockItemUI is the scene's prompt";
        ASSERT_TRUE(prompt->btn);
        Deliver();
    }

    void Answer(SimAdOutcome outcome) {
        service->Configure([&](auto& settings) { settings.adOutcome = outcome; });
    }
    bool PromptShown() const { return prompt->gameObject()->activeSelf(); }
    // A tap on the prompt's watch button, and the ad's answer delivered.
    void Watch() {
        prompt->btn->Press();
        Deliver();
        Deliver();
    }
    std::string LastAdPosition() const {
        const auto calls = service->CallsTo(names::kShowRewardedAd);
        return calls.empty() ? "" : calls.back().args.at(0).AsString();
    }
    size_t TotalUnlocked() const {
        size_t n = 0;
        for (AdList list : kAllLists) n += (Set().*list).size();
        return n;
    }

    ADUnlockItemUI* prompt = nullptr;
};

// Each kind asks the kit for its own ad position and extends its own list (cold and hot weapons
// share one; Machine has none), and all but Machine log the kind's analytics event.
TEST_F(AdUnlockTest, EachKindAsksForItsPositionAndExtendsItsList) {
    struct Case {
        ChooseKind kind;
        const char* id;
        const char* position;
        AdList list;             // null: nothing is unlocked
        const char* eventValue;  // null: no analytics event
    };
    const Case cases[] = {
        {ChooseKind::People, "Robot", "Get_Role", &GameSet::adUnlockPeople, "People"},
        {ChooseKind::Weapon_Cold, "Axe", "Get_Weapon", &GameSet::adUnlockWeapons, "Weapon_Cold"},
        {ChooseKind::Weapon_Hot, "Flamer", "Get_Gun", &GameSet::adUnlockWeapons, "Weapon_Hot"},
        {ChooseKind::Boom, "JetPack", "Get_Boom", &GameSet::adUnlockBooms, "Boom"},
        {ChooseKind::Animal, "Dragon", "Get_Animal", &GameSet::adUnlockAnimals, "Animal"},
        {ChooseKind::Shield, "RiotShield", "Get_Shield", &GameSet::adUnlockShields, "Shield"},
        {ChooseKind::Cloth, "GoldArmor", "Get_Cloth", &GameSet::adUnlockCloths, "Cloth"},
        {ChooseKind::Machine, "Tank", "Get_Role", nullptr, nullptr},
    };
    Answer(SimAdOutcome::Grant);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Set().ResetAllUnlockData();
        service->ClearCalls();
        events.clear();
        prompt->ShowUI(c.kind, c.id);
        const auto logged = service->CallsTo(names::kEvent);
        if (c.eventValue) {
            ASSERT_EQ(logged.size(), 1u);
            EXPECT_EQ(logged[0].args,
                      (engine::NativeArgs{std::string(GameConst::kEventUnlockSort),
                                          std::string(GameConst::kEventUnlockKey), c.eventValue}));
        } else {
            EXPECT_TRUE(logged.empty());
        }
        Watch();
        EXPECT_EQ(LastAdPosition(), c.position);
        const auto unlocks = Events("unlock");
        if (c.list) {
            EXPECT_EQ(Set().*c.list, std::vector<std::string>{c.id});
            EXPECT_EQ(TotalUnlocked(), 1u) << "no other list grows";
            ASSERT_EQ(unlocks.size(), 1u);
            EXPECT_EQ(unlocks[0]["kind"], ChooseKindName(c.kind));
            EXPECT_EQ(unlocks[0]["id"], c.id);
        } else {
            EXPECT_EQ(TotalUnlocked(), 0u);
            EXPECT_TRUE(unlocks.empty());
        }
        runtime->RunSeconds(0.5f);
        EXPECT_FALSE(PromptShown()) << "the reward closes the prompt";
    }
}

// A cold and a hot weapon unlocked one after the other land in the same list.
TEST_F(AdUnlockTest, ColdAndHotWeaponsShareOneList) {
    Answer(SimAdOutcome::Grant);
    prompt->ShowUI(ChooseKind::Weapon_Cold, "Hammer");
    Watch();
    prompt->ShowUI(ChooseKind::Weapon_Hot, "Rocket");
    Watch();
    EXPECT_EQ(Set().adUnlockWeapons, (std::vector<std::string>{"Hammer", "Rocket"}));
    EXPECT_EQ(TotalUnlocked(), 2u);
}

// The player's road: a locked vehicle's entry opens the prompt; a declined and a failed ad leave
// it open and the vehicle locked (a failure toasts); a granted one unlocks the entry, closes the
// prompt and logs the unlock, without choosing the item.
TEST_F(AdUnlockTest, ALockedEntryOpensThePromptAndAGrantedAdUnlocksIt) {
    OpenTab("Kind_Animal_1");
    DropItemUI* tank = Entry("Tank");
    ASSERT_NE(tank, nullptr);
    ASSERT_TRUE(tank->locked());
    ClickEntry("Tank");
    EXPECT_TRUE(PromptShown());
    ASSERT_FALSE(Events("ui_show").empty());
    EXPECT_EQ(Events("ui_show").back()["screen"], "ADUnlockItemUI");
    EXPECT_EQ(Game()->chooseId, GameConst::kBlank) << "a locked entry is not chosen";

    struct Case {
        SimAdOutcome outcome;
        size_t toasts;
    };
    for (Case c : {Case{SimAdOutcome::Decline, 0}, Case{SimAdOutcome::Fail, 1}}) {
        SCOPED_TRACE(publisher::sim::SimAdOutcomeName(c.outcome));
        Answer(c.outcome);
        events.clear();
        Watch();
        runtime->RunSeconds(0.5f);
        EXPECT_EQ(LastAdPosition(), "Get_Animal");
        EXPECT_TRUE(PromptShown());
        EXPECT_TRUE(Set().adUnlockAnimals.empty());
        EXPECT_TRUE(Events("unlock").empty());
        EXPECT_EQ(Events("toast").size(), c.toasts);
        ASSERT_NE(Entry("Tank"), nullptr);
        EXPECT_TRUE(Entry("Tank")->locked());
        EXPECT_TRUE(Active(Entry("Tank")->lockNode));
    }

    Answer(SimAdOutcome::Grant);
    events.clear();
    Watch();
    ASSERT_NE(Entry("Tank"), nullptr);
    EXPECT_FALSE(Entry("Tank")->locked());
    EXPECT_FALSE(Active(Entry("Tank")->lockNode));
    ASSERT_EQ(Events("unlock").size(), 1u);
    EXPECT_EQ(Events("unlock")[0]["kind"], "Animal");
    EXPECT_EQ(Events("unlock")[0]["id"], "Tank");
    EXPECT_EQ(Set().adUnlockAnimals, std::vector<std::string>{"Tank"});
    runtime->RunSeconds(0.5f);
    EXPECT_FALSE(PromptShown());
    EXPECT_EQ(Game()->chooseId, GameConst::kBlank) << "the reward does not choose the item";
    ClickEntry("Tank");
    EXPECT_EQ(Game()->chooseId, "Tank") << "the unlocked entry is chosen by a click";
}

// A new showing takes the watch button over: one tap asks one ad, for the new item only. Two
// rewards within one showing append its item twice.
TEST_F(AdUnlockTest, ANewShowingReplacesTheWatchActionAndEveryRewardAppends) {
    Answer(SimAdOutcome::Grant);
    prompt->ShowUI(ChooseKind::People, "Giant");
    prompt->ShowUI(ChooseKind::Boom, "FlyBomb");
    service->ClearCalls();
    Watch();
    EXPECT_EQ(service->CallsTo(names::kShowRewardedAd).size(), 1u);
    EXPECT_EQ(LastAdPosition(), "Get_Boom");
    EXPECT_TRUE(Set().adUnlockPeople.empty());
    EXPECT_EQ(Set().adUnlockBooms, std::vector<std::string>{"FlyBomb"});

    Set().ResetAllUnlockData();
    events.clear();
    prompt->ShowUI(ChooseKind::Shield, "RiotShield");
    // A second tap before the first reward's close ends: two rewards for the same item.
    Watch();
    ASSERT_TRUE(PromptShown()) << "still closing";
    Watch();
    EXPECT_EQ(Set().adUnlockShields, (std::vector<std::string>{"RiotShield", "RiotShield"}));
    EXPECT_EQ(Events("unlock").size(), 2u);
    OpenTabDirectly(ChooseKind::Shield);
    ASSERT_NE(Entry("RiotShield"), nullptr);
    EXPECT_FALSE(Entry("RiotShield")->locked());
}

// A reward that arrives after its showing has ended unlocks the item, but closes nothing: not a
// prompt the player has closed (no second close sound), nor the prompt reopened for another item.
TEST_F(AdUnlockTest, ALateRewardUnlocksButClosesOnlyItsOwnShowing) {
    struct Case {
        const char* name;
        bool closeFirst;     // the player closes the prompt while the ad is on screen
        const char* reopen;  // then the prompt opens for this item; null: stays closed
    };
    const Case cases[] = {
        {"closed", true, nullptr},
        {"closed, then reopened for another item", true, "Robot"},
        {"reopened for another item without a close", false, "Robot"},
    };
    Answer(SimAdOutcome::Grant);
    const std::string& closeSound = Set().matter->CloseBtnAudio_Url;
    engine::GameObject* closeObject = Find("Canvas/ADUnlockItemUI/allUI/CloseMeBtn");
    ASSERT_NE(closeObject, nullptr);
    engine::Button* closeButton = closeObject->GetComponent<engine::Button>();
    ASSERT_NE(closeButton, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set().ResetAllUnlockData();
        OpenTab("Kind_Animal_1");
        ClickEntry("Tank");
        runtime->RunSeconds(0.5f);
        ASSERT_TRUE(PromptShown());
        // An overlay keeps the ad on screen until the test finishes it.
        service->SetOverlayAttached(true);
        prompt->btn->Press();
        Deliver();
        ASSERT_TRUE(service->ActiveAd());
        if (c.closeFirst) closeButton->Press();
        runtime->RunSeconds(0.5f);
        if (c.reopen) {
            prompt->ShowUI(ChooseKind::People, c.reopen);
            runtime->RunSeconds(0.5f);
        }
        ASSERT_EQ(PromptShown(), c.reopen != nullptr);
        ASSERT_TRUE(Set().adUnlockAnimals.empty()) << "no reward yet";
        const size_t closes = Plays(closeSound);
        events.clear();

        service->FinishActiveAd();
        Deliver();
        Deliver();
        runtime->RunSeconds(0.5f);
        EXPECT_EQ(Set().adUnlockAnimals, std::vector<std::string>{"Tank"});
        ASSERT_NE(Entry("Tank"), nullptr);
        EXPECT_FALSE(Entry("Tank")->locked());
        EXPECT_EQ(Plays(closeSound), closes) << "no close sound";
        EXPECT_TRUE(Events("ui_hide").empty());
        EXPECT_EQ(PromptShown(), c.reopen != nullptr) << "the prompt stays as it was";

        service->SetOverlayAttached(false);
        if (!c.reopen) continue;
        // The reopened showing still does its own work: its reward unlocks its item and closes it.
        Watch();
        runtime->RunSeconds(0.5f);
        EXPECT_EQ(Set().adUnlockPeople, std::vector<std::string>{c.reopen});
        EXPECT_FALSE(PromptShown());
        EXPECT_EQ(Plays(closeSound), closes + 1);
    }
}

// The unlocks are not kept: exit to the main page locks every item again, and so does the next
// level.
TEST_F(AdUnlockTest, UnlocksLastUntilExitAndUntilTheNextLevel) {
    Answer(SimAdOutcome::Grant);
    OpenTab("Kind_Animal_1");
    ClickEntry("Tank");
    Watch();
    ASSERT_FALSE(Entry("Tank")->locked());
    Game()->RestartClick();
    Deliver();
    OpenTab("Kind_Animal_1");
    EXPECT_FALSE(Entry("Tank")->locked()) << "a restart keeps the unlock";

    Game()->ExitClick();
    runtime->RunSeconds(0.5f);
    EXPECT_EQ(TotalUnlocked(), 0u);
    OpenSandbox();
    OpenTab("Kind_Animal_1");
    ASSERT_NE(Entry("Tank"), nullptr);
    EXPECT_TRUE(Entry("Tank")->locked()) << "locked again after exit";

    OpenLevel(5);
    OpenTabDirectly(ChooseKind::People);
    ClickEntry("Robot");
    ASSERT_TRUE(PromptShown());
    Watch();
    ASSERT_FALSE(Entry("Robot")->locked());
    ASSERT_NE(Over(), nullptr);
    Over()->NextClick();
    runtime->RunSeconds(0.5f);
    EXPECT_EQ(Set().nowLevelIndex, 6);
    EXPECT_EQ(TotalUnlocked(), 0u);
    OpenTabDirectly(ChooseKind::People);
    ASSERT_NE(Entry("Robot"), nullptr);
    EXPECT_TRUE(Entry("Robot")->locked()) << "locked again in the next level";
}

}  // namespace
}  // namespace game::test
