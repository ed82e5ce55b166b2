/*
 * Checks toggles alone, in groups and bound from templates, mostly by comparing the order of
 * change events. Toggles made by the fixture write name:on or name:off to a shared log, so one
 * comparison shows both which toggles changed and in what order. Changes come in through SetIsOn,
 * through clicks sent straight to an object, or through pointer events that first have to hit a
 * toggle's box. The template test uses a screen component with its own call list instead.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/core/type_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "ui_test_scene.h"

using namespace engine;
using Calls = std::vector<std::string>;

namespace {

class ToggleTest : public UiTest {
protected:
    Toggle* MakeToggle(const std::string& name, ToggleGroup* group, bool on) {
        // Boxes are 100 wide and 120 apart (centres at x -200, -80, 40), so they do not overlap.
        // The position comes from toggles.size(), so the new toggle joins the list only
        // afterwards.
        GameObject* o =
            Box(name, nullptr, {static_cast<float>(toggles.size()) * 120 - 200, 0}, {100, 100});
        auto* t = o->AddComponent<Toggle>();
        // The starting state is set before the listener is added, and the group is joined after
        // it, so the log holds what joining changes but not the initial value.
        t->SetIsOnWithoutNotify(on);
        t->onValueChanged.AddListener(
            [this, name](bool isOn) { log.push_back(name + (isOn ? ":on" : ":off")); });
        t->SetGroup(group);
        toggles.push_back(t);
        return t;
    }
    ToggleGroup* MakeGroup(bool allowSwitchOff) {
        auto* g = scene().CreateGameObject("Group")->AddComponent<ToggleGroup>();
        g->allowSwitchOff = allowSwitchOff;
        return g;
    }

    Calls log;
    std::vector<Toggle*> toggles;
};

TEST_F(ToggleTest, ValueChangedIsRaisedOnlyOnAChange) {
    Toggle* t = MakeToggle("solo", nullptr, false);
    t->SetIsOn(false);
    EXPECT_TRUE(log.empty());
    t->SetIsOn(true);
    t->SetIsOn(true);
    // Turned off silently, so the next SetIsOn(false) finds nothing to change and the log keeps
    // its single entry.
    t->SetIsOnWithoutNotify(false);
    t->SetIsOn(false);
    EXPECT_EQ(log, (Calls{"solo:on"}));
}

TEST_F(ToggleTest, GroupReportsThePreviousToggleOffBeforeTheNewOneOn) {
    ToggleGroup* group = MakeGroup(false);
    Toggle* a = MakeToggle("a", group, true);
    Toggle* b = MakeToggle("b", group, false);
    Toggle* c = MakeToggle("c", group, false);

    // No frame runs here: the group acts within SetIsOn itself, and the old toggle's listeners
    // hear of it first.
    b->SetIsOn(true);
    EXPECT_EQ(log, (Calls{"a:off", "b:on"}));
    log.clear();
    events().ExecuteClick(c->gameObject());
    EXPECT_EQ(log, (Calls{"b:off", "c:on"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{c}));

    // The last one on stays on: no event, no change.
    log.clear();
    c->SetIsOn(false);
    events().ExecuteClick(c->gameObject());
    EXPECT_TRUE(c->isOn());
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(a->isOn());
}

TEST_F(ToggleTest, AllowSwitchOffLetsTheLastOneGo) {
    ToggleGroup* group = MakeGroup(true);
    Toggle* a = MakeToggle("a", group, false);
    MakeToggle("b", group, false);
    // The first click turns a on. The second turns off the only toggle that is on, which a group
    // without allowSwitchOff refuses.
    events().ExecuteClick(a->gameObject());
    events().ExecuteClick(a->gameObject());
    EXPECT_EQ(log, (Calls{"a:on", "a:off"}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, TapFlipsOnlyWhileInteractable) {
    Toggle* t = MakeToggle("t", nullptr, false);
    // The canvas maps one to one to the screen, so the toggle's world position serves as the
    // pointer position.
    const Vector2 at = Vector2(t->transform()->position());
    events().ProcessPointer(0, PointerPhase::Began, at);
    events().ProcessPointer(0, PointerPhase::Ended, at);
    EXPECT_TRUE(t->isOn());
    t->interactable = false;
    events().ProcessPointer(0, PointerPhase::Began, at);
    events().ProcessPointer(0, PointerPhase::Ended, at);
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(log, (Calls{"t:on"}));
}

TEST_F(ToggleTest, JoiningWhileOnTurnsTheOthersOff) {
    ToggleGroup* group = MakeGroup(false);
    Toggle* a = MakeToggle("a", group, true);
    // b is already on when it joins, which would make two. The joining toggle wins, and it raises
    // no event because its own state does not change.
    Toggle* b = MakeToggle("b", nullptr, true);
    log.clear();
    b->SetGroup(group);
    EXPECT_EQ(log, (Calls{"a:off"}));
    EXPECT_FALSE(a->isOn());
    EXPECT_EQ(b->group(), group);

    // Leaving the group frees it from the rule.
    b->SetGroup(nullptr);
    log.clear();
    b->SetIsOn(false);
    EXPECT_EQ(log, (Calls{"b:off"}));
}

TEST_F(ToggleTest, InactiveTogglesAreNotMembers) {
    ToggleGroup* group = MakeGroup(false);
    Toggle* a = MakeToggle("a", group, true);
    Toggle* b = MakeToggle("b", group, false);
    a->gameObject()->SetActive(false);
    EXPECT_EQ(group->toggles(), (std::vector<Toggle*>{b}));
    // With a out of the group, both may be on at once. When a returns it acts like a toggle that
    // joins while on, and b is switched off.
    b->SetIsOn(true);
    EXPECT_TRUE(a->isOn()) << "an inactive toggle is left alone";
    log.clear();
    a->gameObject()->SetActive(true);
    EXPECT_EQ(log, (Calls{"b:off"})) << "coming back on, it keeps the rule";
}

TEST_F(ToggleTest, GroupStartsWithOneOnUnlessSwitchingOffIsAllowed) {
    ToggleGroup* strict = MakeGroup(false);
    ToggleGroup* loose = MakeGroup(true);
    Toggle* a = MakeToggle("a", strict, false);
    MakeToggle("b", strict, false);
    Toggle* c = MakeToggle("c", loose, false);
    // By the end of the first frame the strict group has turned on a, the first to join, and
    // raised its event; the loose group stays all off.
    runtime.RunFrames(1);
    EXPECT_TRUE(a->isOn());
    EXPECT_FALSE(c->isOn());
    EXPECT_EQ(log, (Calls{"a:on"}));
}

TEST_F(ToggleTest, MarkFollowsTheState) {
    Toggle* t = MakeToggle("t", nullptr, false);
    GameObject* mark = Box("Check", t->gameObject(), {}, {20, 20});
    t->graphic = mark->GetComponent<Graphic>();
    t->SetIsOn(true);
    // Read without running a frame: the mark changes at once instead of fading over time.
    EXPECT_EQ(mark->GetComponent<Graphic>()->fadeAlpha(), 1);
    t->SetIsOn(false);
    EXPECT_EQ(mark->GetComponent<Graphic>()->fadeAlpha(), 0);
}

// A screen script whose handlers the template binds by name.
class TabScreen : public Component {
public:
    std::vector<std::string> calls;
    void ChoosePeopleToggle(bool isOn) {
        calls.push_back(std::string("people:") + (isOn ? "1" : "0"));
    }
    void ChooseBoomToggle(bool isOn) { calls.push_back(std::string("boom:") + (isOn ? "1" : "0")); }
    void StartGameClick() { calls.push_back("start"); }
};

TEST_F(ToggleTest, TemplatesBindTabsAndButtonsByMethodName) {
    // The methods are registered before the template is instantiated, since the JSON refers to
    // them by name. In that JSON "." leads from each tab to the template's root, which carries
    // both the script and the ToggleGroup.
    RegisterComponent<TabScreen>("TabScreen")
        .Method("ChoosePeopleToggle", &TabScreen::ChoosePeopleToggle)
        .Method("ChooseBoomToggle", &TabScreen::ChooseBoomToggle)
        .Method("StartGameClick", &TabScreen::StartGameClick);
    std::string error;
    auto tpl = Template::Parse("screen", R"({
        "name": "GameUI",
        "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                        "sizeDelta": [0, 0]},
                       {"type": "TabScreen"}, {"type": "ToggleGroup", "allowSwitchOff": false}],
        "children": [
          {"name": "PeopleTab", "components": [
             {"type": "RectTransform", "anchoredPosition": [-100, 0], "sizeDelta": [80, 40]},
             {"type": "Graphic", "color": "#ff8800"},
             {"type": "Toggle", "isOn": true, "group": ".",
              "onValueChanged": [{"target": ".", "method": "ChoosePeopleToggle"}]}]},
          {"name": "BoomTab", "components": [
             {"type": "RectTransform", "anchoredPosition": [100, 0], "sizeDelta": [80, 40]},
             {"type": "Graphic"},
             {"type": "Toggle", "isOn": false, "group": ".", "interactable": true,
              "onValueChanged": [{"target": ".", "method": "ChooseBoomToggle"}]}]},
          {"name": "StartGameBtn", "components": [
             {"type": "RectTransform", "anchoredPosition": [0, -100], "sizeDelta": [120, 50]},
             {"type": "Graphic"},
             {"type": "Button", "onClick": [{"target": ".", "method": "StartGameClick"}]}]}
        ]})",
                               &error);
    ASSERT_TRUE(tpl) << error;
    Ref<GameObject> screen = scene().Instantiate(*tpl, canvasObject->transform(), &error);
    ASSERT_TRUE(screen) << error;
    auto* script = screen->GetComponent<TabScreen>();
    runtime.RunFrames(1);

    events().ProcessPointer(0, PointerPhase::Began, Centre({100, 0}));
    events().ProcessPointer(0, PointerPhase::Ended, Centre({100, 0}));
    // An exact comparison: loading PeopleTab with isOn true called no handler, and the tap on
    // BoomTab turns People off before it turns Boom on.
    EXPECT_EQ(script->calls, (Calls{"people:0", "boom:1"}));

    auto* button = screen->transform()->Find("StartGameBtn")->GetComponent<Button>();
    int runtimeCalls = 0;
    button->onClick.AddListener([&] { ++runtimeCalls; });
    button->onClick.RemoveAllListeners();
    events().ExecuteClick(button->gameObject());
    EXPECT_EQ(script->calls.back(), "start") << "persistent listeners survive RemoveAllListeners";
    EXPECT_EQ(runtimeCalls, 0);
}

TEST_F(ToggleTest, BrokenToggleFieldsAreReportedWithTheirPlace) {
    std::string error;
    auto tpl = Template::Parse("bad", R"({"name": "Tab", "components": [
        {"type": "Toggle", "isOn": "yes"}]})",
                               &error);
    // Parsing succeeds because the JSON is well formed; the wrong type of isOn comes to light only
    // when the template is instantiated. The error has to name both the field and the template.
    ASSERT_TRUE(tpl);
    LogCapture capture;
    EXPECT_FALSE(scene().Instantiate(*tpl, nullptr, &error));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "isOn"));
    EXPECT_NE(error.find("isOn"), std::string::npos) << error;
    EXPECT_NE(error.find("bad"), std::string::npos) << error;
}

}  // namespace
