/*
 * Follows toasts from being shown until their objects are gone, in a started game with the sandbox
 * open. One test steps the clock and compares the standing messages with the logged shows and
 * hides just before and just after each expiry. The other checks the pop-in scale, the drawing
 * order and what a raycast at the toast's centre hits. Both reach the toasts as children of the
 * manager's TopUINode.
 */
#include <string>
#include <vector>

#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_text.h"
#include "game/ui/toast_ui.h"
#include "tests/game/ui/game_ui_fixture.h"

namespace game::test {
namespace {

using ToastTest = GameUIFixture;

// The messages of the toasts standing under the top holder, in order.
std::vector<std::string> Standing(engine::Transform& top) {
    std::vector<std::string> out;
    for (engine::Transform* child : top.children()) {
        // An object marked for destruction can still be listed as a child, so it is passed over
        // here.
        if (child->gameObject()->IsBeingDestroyed()) continue;
        auto* toast = child->GetComponent<ToastUI>();
        if (toast && toast->gameObject()->activeSelf() && toast->msg)
            out.push_back(toast->msg->text);
    }
    return out;
}

// Three toasts shown a second apart stand together, and each goes 3 s after its own show, with
// the toast sound for each; the log pairs each toast's show with a hide as it goes.
TEST_F(ToastTest, ThreeToastsStandTogetherAndGoOneByOne) {
    // Other screens log under the same event names, so only records whose screen is ToastUI count.
    auto logged = [this](const char* name) {
        size_t n = 0;
        for (const auto& record : Events(name))
            if (record.value("screen", "") == "ToastUI") ++n;
        return n;
    };
    StartReturning();
    OpenSandbox();
    engine::Transform& top = *Manager().TopUINode;
    // Read before the first toast, so the later check measures just the three plays added by this
    // test.
    const size_t sounds = Plays(Set().matter->ToastAudio_Url);
    Manager().ShowToast("first");
    runtime->RunSeconds(1.0f);
    Manager().ShowToast("second");
    runtime->RunSeconds(1.0f);
    Manager().ShowToastTerm(GameConst::kTermNoMoney);
    EXPECT_EQ(Plays(Set().matter->ToastAudio_Url), sounds + 3);
    EXPECT_EQ(logged("ui_show"), 3u);
    EXPECT_EQ(logged("ui_hide"), 0u);
    const std::string noMoney = GameText(GameConst::kTermNoMoney);
    ASSERT_FALSE(noMoney.empty());

    struct Check {
        float after;  // seconds since the third show
        std::vector<std::string> standing;
    };
    // Times count from the third show. The first toast was shown 2 s before it, so it goes at 3 -
    // 2 = 1 s, the second at 2 s and the third at 3 s; each expiry is probed 0.1 s to either side.
    const Check checks[] = {{0.9f, {"first", "second", noMoney}},
                            {1.1f, {"second", noMoney}},
                            {1.9f, {"second", noMoney}},
                            {2.1f, {noMoney}},
                            {2.9f, {noMoney}},
                            {3.1f, {}}};
    float now = 0;
    for (const Check& check : checks) {
        // The table's times are absolute, so only the difference is run: from 0.9 to 1.1 that is
        // 0.2 s.
        runtime->RunSeconds(check.after - now);
        now = check.after;
        EXPECT_EQ(Standing(top), check.standing) << now << " s after the third";
        EXPECT_EQ(logged("ui_hide"), 3 - check.standing.size()) << now << " s after the third";
    }
    // Standing() skips inactive children, while this count includes them, so a toast merely
    // switched off would fail here.
    EXPECT_EQ(top.childCount(), 0) << "every toast removed its object";
}

// A toast pops in like every screen, over everything else of the canvas, and takes no taps.
TEST_F(ToastTest, AToastPopsInOverTheScreensAndLetsTapsThrough) {
    OpenWindow();
    StartReturning();
    OpenSandbox();
    runtime->RunSeconds(0.5f);
    Manager().ShowToast("hello");
    engine::Transform& top = *Manager().TopUINode;
    ASSERT_EQ(top.childCount(), 1);
    ToastUI* toast = top.children().front()->GetComponent<ToastUI>();
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(toast->allUI);
    // No frame has run since ShowToast, so this reads the scale the pop-in starts from.
    EXPECT_LT(toast->allUI->localScale().x, 0.5f) << "popping in";
    runtime->RunSeconds(0.5f);
    EXPECT_NEAR(toast->allUI->localScale().x, 1.0f, 1e-3f);
    engine::Transform* canvas = top.parent();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->children().back(), &top) << "the top holder is drawn last";

    engine::Vector3 corners[4];
    toast->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonally opposite, so their mean is the centre of the rectangle.
    const engine::Vector2 centre((corners[0].x + corners[2].x) / 2,
                                 (corners[0].y + corners[2].y) / 2);
    engine::EventSystem* system = engine::EventSystem::Current();
    ASSERT_NE(system, nullptr);
    engine::GameObject* hit = system->Raycast(centre);
    ASSERT_NE(hit, nullptr);
    // The raycast may return a descendant of the toast, so the whole parent chain is compared, not
    // just the object hit.
    for (engine::Transform* t = hit->transform(); t; t = t->parent())
        EXPECT_NE(t, toast->transform()) << "the toast takes the tap";
    EXPECT_EQ(hit->name(), "touch") << "the tap reaches the play field";
}

}  // namespace
}  // namespace game::test
