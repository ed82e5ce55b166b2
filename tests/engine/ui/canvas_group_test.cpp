/*
 * Checks how canvas groups on ancestors change what is drawn and what can be pressed beneath them.
 * Opacity is read from the canvas system's collected draw list, while interactability is tested by
 * sending pointer phases through the event system. Group fields are plain writes that the next
 * query must already see; for a control's tint the tests run a frame first.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "ui_test_scene.h"

using namespace engine;

namespace {

class CanvasGroupTest : public UiTest {
protected:
    // Collects the draw list afresh on each call. An object missing from it fails the test and
    // yields -1, which no clamped alpha equals, so the case with an outer alpha of 0 also requires
    // that fully transparent objects stay in the list.
    float AlphaOf(GameObject* o) {
        std::vector<UiGraphicEntry> entries;
        canvases().CollectGraphics(entries);
        for (const UiGraphicEntry& e : entries)
            if (e.graphic->gameObject() == o) return e.alpha;
        ADD_FAILURE() << o->name() << " is not drawn";
        return -1;
    }
};

TEST_F(CanvasGroupTest, AlphaMultipliesDownTheSubtree) {
    GameObject* screen = Box("Screen", nullptr, {}, {400, 400});
    GameObject* panel = Box("Panel", screen, {}, {200, 200});
    GameObject* icon = Box("Icon", panel, {}, {50, 50});
    GameObject* other = Box("Other", nullptr, {}, {50, 50});
    auto* outer = screen->AddComponent<CanvasGroup>();
    auto* inner = panel->AddComponent<CanvasGroup>();

    struct Case {
        float outer, inner;
        bool innerIgnoresParents;
        float screen, panel, icon;
    };
    const Case cases[] = {
        {1, 1, false, 1, 1, 1},          {0.5f, 0.4f, false, 0.5f, 0.2f, 0.2f},
        {0, 1, false, 0, 0, 0},          {0.5f, 0.4f, true, 0.5f, 0.4f, 0.4f},
        {2, 0.5f, false, 1, 0.5f, 0.5f},  // alpha is clamped to [0, 1]
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outer << " x " << c.inner);
        outer->alpha = c.outer;
        inner->alpha = c.inner;
        inner->ignoreParentGroups = c.innerIgnoresParents;
        EXPECT_FLOAT_EQ(AlphaOf(screen), c.screen);
        EXPECT_FLOAT_EQ(AlphaOf(panel), c.panel);
        EXPECT_FLOAT_EQ(AlphaOf(icon), c.icon);
        EXPECT_FLOAT_EQ(AlphaOf(other), 1);
        EXPECT_FLOAT_EQ(CanvasGroup::AlphaFor(icon), c.icon);
    }
    // The inner group still holds alpha 0.5 from the last case, so if it counted, the icon would
    // come out at 0.25.
    inner->SetEnabled(false);
    outer->alpha = 0.5f;
    EXPECT_FLOAT_EQ(AlphaOf(icon), 0.5f) << "a disabled group counts for nothing";
}

TEST_F(CanvasGroupTest, DrawColourCombinesColourTintFadeAndGroups) {
    GameObject* o = Box("Icon", nullptr, {}, {10, 10});
    auto* g = o->GetComponent<Graphic>();
    g->color = Color(1, 0.5f, 0.25f, 0.8f);
    g->SetTint(Color(0.5f, 1, 1, 0.5f));
    g->SetFadeAlpha(0.5f);
    // Colour and tint multiply per channel, e.g. red 1 * 0.5. The fade and the group alpha passed
    // in touch alpha alone: 0.8 * 0.5 * 0.5 * 0.5 = 0.1.
    const Color c = g->DrawColor(0.5f);
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_FLOAT_EQ(c.b, 0.25f);
    EXPECT_FLOAT_EQ(c.a, 0.8f * 0.5f * 0.5f * 0.5f);
}

TEST_F(CanvasGroupTest, InteractableOffDisablesControlsAndTintsThem) {
    GameObject* screen = Node("Screen", nullptr, {}, {400, 400});
    GameObject* buttonObject = Box("Btn", screen, {}, {100, 100});
    auto* button = buttonObject->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    auto* group = screen->AddComponent<CanvasGroup>();
    group->interactable = false;
    EXPECT_FALSE(button->IsInteractable());
    events().ProcessPointer(0, PointerPhase::Began, Centre());
    events().ProcessPointer(0, PointerPhase::Ended, Centre());
    EXPECT_EQ(clicks, 0);
    runtime.RunFrames(1);
    EXPECT_EQ(buttonObject->GetComponent<Graphic>()->tint(), button->colors.disabledColor);
    group->interactable = true;
    runtime.RunFrames(1);
    EXPECT_EQ(buttonObject->GetComponent<Graphic>()->tint(), button->colors.normalColor);
    events().ProcessPointer(0, PointerPhase::Began, Centre());
    // No frame runs between the press and this check, so the press itself has to set the tint.
    EXPECT_EQ(buttonObject->GetComponent<Graphic>()->tint(), button->colors.pressedColor);
    events().ProcessPointer(0, PointerPhase::Ended, Centre());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
