#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/rect.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/game_kind.h"
#include "game/fighters/item_placer.h"
#include "game/ui/drop_item_ui.h"
#include "game/ui/game_ui.h"
#include "game/ui/teach_ui.h"
#include "tests/game/ui/screens_fixture.h"
#include "tests/game/ui/teach_targets.h"

namespace game::test {
namespace {

struct WindowSize {
    int width;
    int height;
    const char* name;
};

void PrintTo(const WindowSize& size, std::ostream* os) {
    *os << size.name << " " << size.width << "x" << size.height;
}

constexpr WindowSize kSizes[] = {
    {1280, 720, "16x9"}, {1280, 800, "16x10"}, {1024, 768, "4x3"}, {1680, 720, "21x9"}};

// A control as the player sees it: the part of its rectangle that its scroll area's mask lets
// through, on the screen (pixels, bottom-left origin).
struct Shown {
    engine::Selectable* control;
    engine::Rect rect;
};

engine::Rect ScreenRect(engine::GameObject* object) {
    engine::Vector3 corners[4];
    object->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const engine::Vector3& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin()), yMin = std::max(a.yMin(), b.yMin());
    const float xMax = std::min(a.xMax(), b.xMax()), yMax = std::min(a.yMax(), b.yMax());
    if (xMax <= xMin || yMax <= yMin) return engine::Rect(xMin, yMin, 0, 0);
    return engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

bool IsUnder(const engine::GameObject* object, const engine::GameObject* ancestor) {
    for (const engine::GameObject* o = object; o; o = o->parentObject())
        if (o == ancestor) return true;
    return false;
}

std::string PathOf(const engine::GameObject* object) {
    std::string path = object->name();
    for (const engine::GameObject* o = object->parentObject(); o; o = o->parentObject())
        path = o->name() + "/" + path;
    return path;
}

// The shipped game started headless at one window size, with its screens opened the way the
// game opens them.
class SceneLayoutTest : public ScreensFixture, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        size = GetParam();
        ASSERT_NO_FATAL_FAILURE(OpenWindow(size.width, size.height));
        // Past the first launch, whose tutorial covers the in-game screen.
        ASSERT_NO_FATAL_FAILURE(StartReturning());
        Settle();
    }

    engine::GameObject* ScreenObject(const char* name) {
        return Scene().Find(std::string("Canvas/") + name);
    }
    // The screens' open animations take 0.3 s.
    void Settle() { runtime->RunSeconds(0.5f); }

    void OpenMainPage() {
        Manager().HideAllUI();
        ASSERT_NE(Manager().mainPageUI.get(), nullptr);
        Manager().mainPageUI->ShowUI();
        Settle();
    }
    void OpenSandBox() {
        Set().gameKind = GameKind::SandBox;
        Set().nowMapID = Set().matter->allMap.front().ID;
        Manager().StartGame();
        Settle();
    }
    void OpenLevel(int index) {
        Set().gameKind = GameKind::Fight;
        Set().nowLevelIndex = index;
        Set().nowMapID = Set().matter->allLevel.at(index);
        Manager().StartGame();
        Settle();
    }

    // Every button and toggle under `screen` that the player can see: inside the window, clear
    // of every other, and the topmost thing at its centre (or a part of it), so a tap there
    // reaches it. Controls a scroll area has scrolled out of view are left out. Returns how many
    // were checked.
    size_t ExpectControlsUsable(engine::GameObject* screen) {
        std::vector<Shown> shown;
        const engine::Rect window(0, 0, static_cast<float>(size.width),
                                  static_cast<float>(size.height));
        for (engine::Selectable* control :
             runtime->scene().FindObjectsOfType<engine::Selectable>()) {
            engine::GameObject* object = control->gameObject();
            if (!control->isActiveAndEnabled() || !IsUnder(object, screen)) continue;
            engine::Rect rect = ScreenRect(object);
            for (engine::GameObject* o = object->parentObject(); o; o = o->parentObject())
                if (auto* mask = o->GetComponent<engine::RectMask2D>())
                    rect = Intersect(rect, mask->ScreenBounds());
            if (rect.width < 1 || rect.height < 1) continue;  // scrolled out of view
            shown.push_back({control, rect});
        }
        engine::EventSystem* events = engine::EventSystem::Current();
        EXPECT_NE(events, nullptr);
        if (!events) return 0;
        for (size_t i = 0; i < shown.size(); ++i) {
            const Shown& a = shown[i];
            engine::GameObject* object = a.control->gameObject();
            const std::string name = PathOf(object);
            const engine::Rect inside = Intersect(a.rect, window);
            EXPECT_NEAR(inside.width, a.rect.width, 0.5f) << name << " leaves the window";
            EXPECT_NEAR(inside.height, a.rect.height, 0.5f) << name << " leaves the window";
            const engine::Vector2 centre(a.rect.center().x, a.rect.center().y);
            engine::GameObject* hit = events->Raycast(centre);
            EXPECT_TRUE(hit && IsUnder(hit, object))
                << name << " is covered by " << (hit ? PathOf(hit) : std::string("nothing"));
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const engine::Rect overlap = Intersect(a.rect, shown[j].rect);
                EXPECT_LT(overlap.width * overlap.height, 1.0f)
                    << name << " overlaps " << PathOf(shown[j].control->gameObject());
            }
        }
        return shown.size();
    }

    // Every label shown under `screen` is at least 18 canvas units high.
    void ExpectLabelsReadable(engine::GameObject* screen) {
        for (engine::Text* label : runtime->scene().FindObjectsOfType<engine::Text>()) {
            if (!label->isActiveAndEnabled() || !IsUnder(label->gameObject(), screen)) continue;
            EXPECT_GE(label->fontSize, 18) << PathOf(label->gameObject());
        }
    }

    // The controls and labels of `screen` checked as above, and its picture written as `shot` for
    // this window size; gives how many controls were checked.
    size_t ExpectScreenUsable(engine::GameObject* screen, const std::string& shot) {
        const size_t controls = ExpectControlsUsable(screen);
        ExpectLabelsReadable(screen);
        Screenshot(shot + "_" + size.name + "_" + std::to_string(size.width) + "x" +
                   std::to_string(size.height));
        return controls;
    }
    // The in-game screen, open, checked as above: the eight tabs and the buttons at least.
    void ExpectInGameUsable(const std::string& shot) {
        engine::GameObject* screen = ScreenObject("GameUI");
        ASSERT_TRUE(screen && screen->activeInHierarchy());
        EXPECT_GE(ExpectScreenUsable(screen, shot), 8u + 6u) << "the eight tabs and the buttons";
    }

    // A few fighters of each side standing on the field, as the picker places them.
    void PlaceFighters() {
        auto* screen = Manager().gameUI.As<engine::Component>().get();
        ASSERT_NE(screen, nullptr);
        engine::Transform* player = runtime->scene().Find("playerNode")->transform();
        engine::Transform* enemy = runtime->scene().Find("enemyNode")->transform();
        ItemPlacer placer(player, enemy);
        const char* people[] = {"Soldier", "Knight", "Viking"};
        for (int i = 0; i < 3; ++i) {
            placer.Place(ChooseKind::People, people[i], From::Player,
                         engine::Vector3(-6.0f + 1.5f * i, 0.5f, 0));
            placer.Place(ChooseKind::People, people[i], From::Enemy,
                         engine::Vector3(3.0f + 1.5f * i, 0.5f, 0));
        }
        runtime->RunSeconds(1.0f);
    }

    WindowSize size{};
};

TEST_P(SceneLayoutTest, MainPageControlsAreInTheWindowApartAndUncoveredInBothLists) {
    OpenMainPage();
    engine::GameObject* page = ScreenObject("MainPageUI");
    ASSERT_TRUE(page && page->activeInHierarchy());
    const size_t maps = Set().matter->allMap.size();
    EXPECT_GE(ExpectScreenUsable(page, "main_page_sandbox"), 5u + maps)
        << "the list toggles, buttons and maps";

    engine::GameObject* levels =
        runtime->scene().Find("Canvas/MainPageUI/allUI/ListGroup/LevelToggle");
    ASSERT_NE(levels, nullptr);
    ASSERT_TRUE(engine::EventSystem::Current()->ExecuteClick(levels));
    Settle();
    EXPECT_GE(ExpectScreenUsable(page, "main_page_levels"), 5u + 3u)
        << "the list toggles, buttons and levels";
}

// The title banner (a picture sized when the page starts) sits inside the window, clear of every
// control of the page.
TEST_P(SceneLayoutTest, TheMainPageTitleFitsClearOfTheControls) {
    OpenMainPage();
    engine::GameObject* title = Scene().Find("Canvas/MainPageUI/allUI/title");
    ASSERT_TRUE(title && title->activeInHierarchy());
    const engine::Rect banner = ScreenRect(title);
    const engine::Rect window(0, 0, static_cast<float>(size.width),
                              static_cast<float>(size.height));
    EXPECT_GT(banner.width, 100);
    EXPECT_NEAR(Intersect(banner, window).width, banner.width, 0.5f);
    EXPECT_NEAR(Intersect(banner, window).height, banner.height, 0.5f);
    for (engine::Selectable* control : runtime->scene().FindObjectsOfType<engine::Selectable>()) {
        if (!control->isActiveAndEnabled()) continue;
        const engine::Rect overlap = Intersect(banner, ScreenRect(control->gameObject()));
        EXPECT_LT(overlap.width * overlap.height, 1.0f)
            << "the title covers " << PathOf(control->gameObject());
    }
}

TEST_P(SceneLayoutTest, InGameControlsAreInTheWindowApartAndUncoveredInTheSandbox) {
    OpenSandBox();
    PlaceFighters();
    ExpectInGameUsable("in_game_sandbox");
}

// Opening the in-game screen pops in only its picker: from the first frame the buttons and the
// play field take taps at their full size, inside the window.
TEST_P(SceneLayoutTest, TheInGameScreenTakesTapsFromItsFirstFrame) {
    Set().gameKind = GameKind::SandBox;
    Set().nowMapID = Set().matter->allMap.front().ID;
    Manager().StartGame();
    runtime->RunFrames(1);
    engine::GameObject* picker = Scene().Find("Canvas/GameUI/ChooseUI");
    ASSERT_NE(picker, nullptr);
    EXPECT_LT(picker->transform()->localScale().x, 0.5f) << "the picker is popping in";
    engine::EventSystem* events = engine::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    const engine::Rect window(0, 0, static_cast<float>(size.width),
                              static_cast<float>(size.height));
    for (const char* path : {"Canvas/GameUI/FightBtn", "Canvas/GameUI/RestartBtn",
                             "Canvas/GameUI/exitBtnNode", "Canvas/GameUI/touch"}) {
        SCOPED_TRACE(path);
        engine::GameObject* object = Scene().Find(path);
        ASSERT_NE(object, nullptr);
        const engine::Rect rect = ScreenRect(object);
        const engine::Rect inside = Intersect(rect, window);
        EXPECT_NEAR(inside.width, rect.width, 0.5f) << "leaves the window";
        EXPECT_NEAR(inside.height, rect.height, 0.5f) << "leaves the window";
        EXPECT_GT(rect.width, 1.0f);
    }
    // A point of the play field above the picker reaches the touch layer.
    const engine::Vector2 field(0.25f * static_cast<float>(size.width),
                                0.6f * static_cast<float>(size.height));
    engine::GameObject* hit = events->Raycast(field);
    EXPECT_TRUE(hit && PathOf(hit) == "Canvas/GameUI/touch")
        << (hit ? PathOf(hit) : std::string("nothing"));
    engine::GameObject* fight = Scene().Find("Canvas/GameUI/FightBtn");
    const engine::Rect fightRect = ScreenRect(fight);
    hit = events->Raycast(engine::Vector2(fightRect.center().x, fightRect.center().y));
    EXPECT_TRUE(hit && IsUnder(hit, fight)) << (hit ? PathOf(hit) : std::string("nothing"));
}

// A category of fewer than ten items is laid out in the picker's visible width, where it cannot
// scroll: every tab's entries must all be in view, whatever the window's shape.
TEST_P(SceneLayoutTest, EveryTabShowsAllItsEntriesInView) {
    OpenSandBox();
    engine::GameObject* viewport = runtime->scene().Find("Canvas/GameUI/ChooseUI/ItemScroll");
    ASSERT_NE(viewport, nullptr);
    ASSERT_NE(viewport->GetComponent<engine::RectMask2D>(), nullptr);
    const engine::Rect view = viewport->GetComponent<engine::RectMask2D>()->ScreenBounds();
    GameUI* screen = Game();
    ASSERT_NE(screen, nullptr);
    for (const KindUI& row : screen->allKindUI) {
        ASSERT_NE(row.Toggle.get(), nullptr);
        const std::string tab = row.Toggle->gameObject()->name();
        SCOPED_TRACE(tab);
        ASSERT_TRUE(engine::EventSystem::Current()->ExecuteClick(row.Toggle->gameObject()));
        runtime->RunFrames(2);
        ASSERT_FALSE(screen->allItem.empty());
        for (const auto& item : screen->allItem) {
            ASSERT_TRUE(item);
            const engine::Rect r = ScreenRect(item->gameObject());
            const engine::Rect shown = Intersect(r, view);
            EXPECT_NEAR(shown.width * shown.height, r.width * r.height, 1.0f)
                << item->gameObject()->name() << " is out of view";
        }
    }
}

TEST_P(SceneLayoutTest, InGameControlsAreInTheWindowApartAndUncoveredInALevel) {
    OpenLevel(0);
    // An entry chosen shows the price beside the money.
    std::vector<engine::GameObject*> entries = runtime->scene().FindAllByName("DropItem_Soldier");
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_TRUE(engine::EventSystem::Current()->ExecuteClick(entries.front()));
    Settle();
    ExpectInGameUsable("in_game_level0");
}

// The picker sits below the ground line of the play field, so what stands on the ground stays in
// view above it whatever the window's shape.
TEST_P(SceneLayoutTest, ThePickerStaysBelowTheGroundLine) {
    OpenSandBox();
    engine::GameObject* picker = runtime->scene().Find("Canvas/GameUI/ChooseUI");
    ASSERT_TRUE(picker && picker->activeInHierarchy());
    engine::Camera* camera = Manager().mainCam.get();
    ASSERT_NE(camera, nullptr);
    const float ground = camera->WorldToScreenPoint(engine::Vector3(0, 0, 0)).y;
    EXPECT_LE(ScreenRect(picker).yMax(), ground);
    EXPECT_NEAR(ScreenRect(picker).width, static_cast<float>(size.width), 0.5f)
        << "the picker spans the window";
}

TEST_P(SceneLayoutTest, GameOverControlsAreInTheWindowApartAndUncovered) {
    struct Case {
        const char* name;
        bool level;
        bool win;
        size_t controls;  // the next-level button after a won level, replay after a lost one
    };
    const Case cases[] = {{"game_over_win", true, true, 1},
                          {"game_over_loss", true, false, 1},
                          {"game_over_sandbox", false, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.level)
            OpenLevel(0);
        else
            OpenSandBox();
        Set().isGameOver = false;
        ASSERT_NE(Manager().gameOverUI.get(), nullptr);
        Manager().gameOverUI->ShowUI(c.win);
        Settle();
        engine::GameObject* screen = ScreenObject("GameOverUI");
        ASSERT_TRUE(screen && screen->activeInHierarchy());
        EXPECT_EQ(ExpectScreenUsable(screen, c.name), c.controls);
        Manager().gameOverUI->HideUI();
    }
}

// The tutorial's pointing hand lies wholly inside the window.
void ExpectHandInWindow(TeachUI* teach, const engine::Rect& window) {
    ASSERT_TRUE(teach->Hand && teach->Hand->gameObject()->activeInHierarchy());
    ASSERT_GT(teach->Hand->childCount(), 0);
    const engine::Rect hand = ScreenRect(teach->Hand->GetChild(0)->gameObject());
    EXPECT_TRUE(hand.xMin() >= window.xMin() && hand.xMax() <= window.xMax() &&
                hand.yMin() >= window.yMin() && hand.yMax() <= window.yMax())
        << "the hand spans " << hand.xMin() << ".." << hand.xMax() << " x " << hand.yMin() << ".."
        << hand.yMax();
}

// On a first launch every step's spotlight button is the topmost thing at its target, so the
// player's tap there reaches it, and the message box is in the window, readable.
TEST_P(SceneLayoutTest, EveryTutorialStepTakesTheTapOnItsTargetWithItsMessageInView) {
    UserData fresh;
    ASSERT_TRUE(store->SetObject(GameConst::kUserDataKey, fresh.ToJson()));
    NewProcess();
    ASSERT_NO_FATAL_FAILURE(OpenWindow(size.width, size.height));
    StartGame();
    auto* teach = Screen<TeachUI>("Canvas/TeachUI");
    ASSERT_TRUE(teach && teach->gameObject()->activeInHierarchy());
    // The first step begins after 0.5 s and types its message over 1 s.
    runtime->RunSeconds(1.6f);
    engine::EventSystem* events = engine::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    const engine::Rect window(0, 0, static_cast<float>(size.width),
                              static_cast<float>(size.height));
    for (int step = 1; step <= 10; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(teach->btn && teach->btn->isActiveAndEnabled());
        const engine::Vector3 at = teach->lookAt->transform()->position();
        const engine::Vector2 target(at.x, at.y);
        EXPECT_TRUE(window.Contains(target)) << "the target is in the window";
        engine::Transform* control = TeachTargetOf(*Game(), kTeachSteps[step - 1].target);
        ASSERT_NE(control, nullptr);
        const engine::Rect controlRect = ScreenRect(control->gameObject());
        EXPECT_TRUE(controlRect.Contains(target))
            << "the tap point lies on " << kTeachSteps[step - 1].target;
        // The whole control is lit and takes the tap: its centre and each corner, just inside.
        const float in = 2;
        const engine::Vector2 points[] = {target,
                                          {controlRect.xMin() + in, controlRect.yMin() + in},
                                          {controlRect.xMax() - in, controlRect.yMin() + in},
                                          {controlRect.xMin() + in, controlRect.yMax() - in},
                                          {controlRect.xMax() - in, controlRect.yMax() - in}};
        for (const engine::Vector2& point : points) {
            engine::GameObject* hit = events->Raycast(point);
            EXPECT_TRUE(hit && IsUnder(hit, teach->btn->gameObject()))
                << "the tap at " << point.x << "," << point.y << " reaches "
                << (hit ? PathOf(hit) : std::string("nothing"));
        }
        ExpectHandInWindow(teach, window);
        if (step < 10) {
            engine::GameObject* box = teach->TipsNode->gameObject();
            ASSERT_TRUE(box->activeInHierarchy());
            const engine::Rect rect = ScreenRect(box);
            const engine::Rect inside = Intersect(rect, window);
            EXPECT_NEAR(inside.width * inside.height, rect.width * rect.height, 1.0f)
                << "the message box leaves the window";
            ExpectLabelsReadable(teach->gameObject());
            if (step == 1 || step == 6)
                Screenshot("tutorial_T" + std::to_string(step) + "_" + size.name);
        } else {
            Screenshot("tutorial_T10_" + std::string(size.name));
        }
        events->ProcessPointer(0, engine::PointerPhase::Began, target);
        events->ProcessPointer(0, engine::PointerPhase::Ended, target);
        runtime->RunSeconds(step < 10 ? 1.5f : 0.5f);
    }
    EXPECT_FALSE(teach->gameObject()->activeSelf()) << "the last tap pressed fight";
    EXPECT_TRUE(Set().isFighting);
    // The markers' screen points placed on their own sides of the centre.
    std::vector<std::string> sides;
    for (const GameEvents::Record& record : Events("place"))
        sides.push_back(record.value("side", ""));
    EXPECT_EQ(sides, (std::vector<std::string>{"Player", "Enemy", "Player", "Enemy"}));

    // After the battle it points at the exit button in the top corner.
    for (float t = 0; t < 120 && Events("game_over").empty(); t += 0.5f) runtime->RunSeconds(0.5f);
    ASSERT_FALSE(Events("game_over").empty());
    runtime->RunSeconds(3.0f);  // the result's interstitial closes after 2 s
    ASSERT_TRUE(teach->btn && teach->btn->isActiveAndEnabled());
    const engine::Rect exit = ScreenRect(Game()->exitBtnNode->gameObject());
    const engine::Vector2 centre(exit.x + exit.width / 2, exit.y + exit.height / 2);
    engine::GameObject* hit = events->Raycast(centre);
    EXPECT_TRUE(hit && IsUnder(hit, teach->btn->gameObject()))
        << "the tap on the exit button reaches " << (hit ? PathOf(hit) : std::string("nothing"));
    ExpectHandInWindow(teach, window);
    Screenshot("tutorial_exit_" + std::string(size.name));
}

// The pop-ups over the in-game screen: the settings (close, sound switch, privacy) and the
// ad-unlock prompt (close, watch), each with every control in the window, apart and on top.
TEST_P(SceneLayoutTest, PopUpControlsAreInTheWindowApartAndUncovered) {
    OpenSandBox();
    struct Case {
        const char* screen;
        const char* shot;
        std::vector<std::string> controls;
    };
    const Case cases[] = {
        {"SettingUI", "settings", {"CloseMeBtn", "ChangeAudioBtn", "InFoBtn"}},
        {"ADUnlockItemUI", "ad_unlock", {"CloseMeBtn", "btn"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        if (std::string(c.screen) == "SettingUI") {
            ASSERT_NE(Manager().settingUI.get(), nullptr);
            Manager().settingUI->ShowUI();
        } else {
            ASSERT_NE(Manager().ADUnlockItemUI.get(), nullptr);
            Manager().ADUnlockItemUI->ShowUI(ChooseKind::Animal, "Tank");
        }
        Settle();
        engine::GameObject* screen = ScreenObject(c.screen);
        ASSERT_TRUE(screen && screen->activeInHierarchy());
        for (const std::string& name : c.controls)
            EXPECT_NE(Scene().Find(std::string("Canvas/") + c.screen + "/allUI/" + name), nullptr)
                << name;
        EXPECT_EQ(ExpectScreenUsable(screen, c.shot), c.controls.size());
        screen->SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, SceneLayoutTest, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
