/*
 * Builds small trees of UI objects, lets layout run and compares the resulting pixel edges and
 * sizes with sums worked out by hand. Layout runs either through a direct
 * canvases().UpdateCanvases() or through runtime.RunFrames(1), and edges and sizes are read only
 * after that. The picker tests add a size fitter to a stretched container and rebuild its entries
 * between frames, so they also cover what carries over from one rebuild to the next. At canvas
 * scale 1 one unit is one screen pixel, which lets the expected values be plain screen
 * coordinates.
 */
#include <gtest/gtest.h>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "ui_test_scene.h"

using namespace engine;

namespace {

class LayoutTest : public UiTest {
protected:
    // World corner 0 is the bottom left one, so its x is the left edge in screen pixels.
    float LeftEdge(GameObject* o) {
        Vector3 c[4];
        RT(o)->GetWorldCorners(c);
        return c[0].x;
    }
    // World corner 1 is the top left one; y grows upwards, so a higher value is nearer the top of
    // the screen.
    float TopEdge(GameObject* o) {
        Vector3 c[4];
        RT(o)->GetWorldCorners(c);
        return c[1].y;
    }
    float Width(GameObject* o) { return RT(o)->rect().width; }
};

// Child widths are not controlled here, so the 100 x 50 the items were made with is what gets
// placed. Lefts step by width plus spacing: 390 + 10 = 400, then 400 + 100 + 20 = 520, then 640.
TEST_F(LayoutTest, RowKeepsChildSizesAndAppliesPaddingSpacingAndAlignment) {
    GameObject* row = Node("Row", nullptr, {}, {500, 100});  // x 390..890, y 310..410
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom. The padded height therefore runs from 315 to 405, and
    // an item 50 high centred in it has its top at 360 + 25 = 385.
    layout->padding = {10, 10, 5, 5};
    layout->spacing = 20;
    layout->childAlignment = TextAnchor::MiddleLeft;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    std::vector<GameObject*> items;
    for (int i = 0; i < 3; ++i)
        items.push_back(Node("Item" + std::to_string(i), row, {}, {100, 50}));
    canvases().UpdateCanvases();

    EXPECT_EQ(LeftEdge(items[0]), 400);
    EXPECT_EQ(LeftEdge(items[1]), 520);
    EXPECT_EQ(LeftEdge(items[2]), 640);
    EXPECT_EQ(TopEdge(items[0]), 385) << "centred in the padded height";
    EXPECT_EQ(Width(items[2]), 100);
    // Axis 0 is the horizontal one. The sum is 360: both paddings, three items and the two gaps
    // between them.
    EXPECT_FLOAT_EQ(layout->LayoutMin(0), 10 + 3 * 100 + 2 * 20 + 10);

    // The group now ends at 890 - 10 = 880, so the last item starts at 780, and the tops sit at
    // 410 - 5 = 405.
    layout->childAlignment = TextAnchor::UpperRight;
    canvases().UpdateCanvases();
    EXPECT_EQ(LeftEdge(items[2]), 780) << "right-aligned: ends at the right padding";
    EXPECT_EQ(TopEdge(items[0]), 405);
}

// Covers both sides of the sharing rule: room left over beyond the preferred sizes, then too
// little room for them.
TEST_F(LayoutTest, ControlledChildrenShareSpareRoomByFlexibility) {
    GameObject* row = Node("Row", nullptr, {}, {500, 100});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    // Force expand gives each child an equal claim on the spare room. The preferred widths use 300
    // of 500, and the remaining 200 is split 100 and 100, giving 200 and 300.
    layout->childForceExpandWidth = true;
    GameObject* a = Node("A", row, {}, {10, 10});
    GameObject* b = Node("B", row, {}, {10, 10});
    a->AddComponent<LayoutElement>()->preferredWidth = 100;
    b->AddComponent<LayoutElement>()->preferredWidth = 200;
    canvases().UpdateCanvases();
    EXPECT_EQ(Width(a), 200);
    EXPECT_EQ(Width(b), 300);
    EXPECT_EQ(RT(a)->rect().height, 100) << "force-expanded height fills the row";

    // Too narrow for the preferred sizes: between minimum and preferred.
    a->GetComponent<LayoutElement>()->minWidth = 50;
    b->GetComponent<LayoutElement>()->minWidth = 50;
    // Minimums add up to 100 and preferred widths to 300, so a row of 200 lies halfway between.
    // Each child gets half of its own range on top of its minimum: 75 and 125, which fill the row
    // exactly.
    RT(row)->SetSizeDelta({200, 100});
    canvases().UpdateCanvases();
    EXPECT_FLOAT_EQ(Width(a), 50 + 50 * (100.0f / 200));
    EXPECT_FLOAT_EQ(Width(b), 50 + 150 * (100.0f / 200));

    // Ignored and inactive children take no room.
    b->GetComponent<LayoutElement>()->ignoreLayout = true;
    GameObject* hidden = Node("Hidden", row, {}, {10, 10});
    hidden->SetActive(false);
    // With one child left in the layout, it takes its preferred 100 and the whole spare 100.
    canvases().UpdateCanvases();
    EXPECT_EQ(Width(a), 200);
}

// The picker's rule: fewer than 10 entries fill the viewport (offsets zeroed, no fit), 10 or more
// make the container as wide as its content (minimum size fit) so it scrolls.
class PickerLayoutTest : public LayoutTest {
protected:
    // The anchors stretch the container over the viewport, so its offsets are insets from the
    // viewport's edges. The pivot on the left edge matters: when the fitter changes the width, the
    // left edge stays and the right one moves.
    void SetUp() override {
        LayoutTest::SetUp();
        viewport = Node("Viewport", nullptr, {}, {600, 100});  // x 340..940
        container = Node("itemUINode", viewport, {}, {});
        RectTransform* rt = RT(container);
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetPivot({0, 0.5f});
        rt->SetOffsetMin({30, 0});
        rt->SetOffsetMax({-30, 0});
        layout = container->AddComponent<HorizontalLayoutGroup>();
        layout->spacing = 5;
        layout->padding = {5, 5, 0, 0};
        layout->childAlignment = TextAnchor::MiddleCenter;
        layout->childForceExpandWidth = false;
        fitter = container->AddComponent<ContentSizeFitter>();
    }

    // Replaces the entries but does not lay them out; the caller has to run a frame before reading
    // sizes. The offsets survive from call to call, so the result for a long list depends on
    // whether a short one was shown before.
    void ShowEntries(int count) {
        // Destroy leaves the children in place until later in the frame, so the count and the
        // indexes hold still while the loop walks upwards. If children left at once, removing
        // child 0 would move child 1 into its place and the loop would skip it.
        for (size_t i = 0; i < container->childCount(); ++i)
            scene().Destroy(container->childObject(i));
        RectTransform* rt = RT(container);
        if (count < 10) {
            // Each offset gets its own y back, so only the horizontal inset is cleared.
            rt->SetOffsetMax({0, rt->offsetMax().y});
            rt->SetOffsetMin({0, rt->offsetMin().y});
            fitter->horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
        } else {
            // The offsets are left alone here; the fitter sets the width and the left inset stays
            // as it was.
            fitter->horizontalFit = ContentSizeFitter::FitMode::MinSize;
        }
        for (int i = 0; i < count; ++i)
            Node("DropItem_" + std::to_string(i), container, {}, {60, 60});
    }

    GameObject* viewport = nullptr;
    GameObject* container = nullptr;
    HorizontalLayoutGroup* layout = nullptr;
    ContentSizeFitter* fitter = nullptr;
};

TEST_F(PickerLayoutTest, FitterSwitchesWithTheEntryCount) {
    struct Step {
        int entries;
        float width;
        float firstLeft;
    };
    // The order of the steps is part of the test: the first runs with the initial inset of 30, the
    // last after the short lists have cleared it. For 9 entries the content is 580 wide in 590 of
    // padded room, so the first one starts at 340 + 5 + 5 = 350; for 3 it starts at 545.
    const Step steps[] = {
        // Fits its content; its left offset of 30 stays.
        {12, 5 + 12 * 60 + 11 * 5 + 5, 340 + 30 + 5},
        // Fills the viewport (offsets zeroed), entries centred in it.
        {9, 600, 340 + 5 + (590 - (9 * 60 + 8 * 5)) / 2.0f},
        {3, 600, 340 + 5 + (590 - (3 * 60 + 2 * 5)) / 2.0f},
        // Fits again, from the zeroed left offset.
        {10, 5 + 10 * 60 + 9 * 5 + 5, 340 + 5},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.entries);
        ShowEntries(s.entries);
        // Laid out in the same frame as the rebuild: the old entries are still being destroyed.
        runtime.RunFrames(1);
        EXPECT_EQ(container->childCount(), static_cast<size_t>(s.entries));
        EXPECT_FLOAT_EQ(Width(container), s.width);
        EXPECT_FLOAT_EQ(LeftEdge(container->childObject(0)), s.firstLeft);
    }
}

TEST_F(PickerLayoutTest, ShortListsAfterLongOnesKeepZeroedOffsets) {
    ShowEntries(3);
    runtime.RunFrames(1);
    EXPECT_EQ(RT(container)->offsetMin().x, 0);
    ShowEntries(15);
    runtime.RunFrames(1);
    // The content is 980 wide and the anchors span the viewport's 600, so the right edge sticks
    // out by 380.
    EXPECT_FLOAT_EQ(RT(container)->offsetMax().x, (5 + 15 * 60 + 14 * 5 + 5) - 600.0f);
    EXPECT_EQ(RT(container)->offsetMin().x, 0) << "the fit grows to the right of the pivot";
}

// The label's own 1 x 1 size is replaced because the group controls both axes. The row becomes 4 +
// 120 + 4 by 2 + 30 + 2, and the label keeps exactly its preferred size inside the padding.
TEST_F(LayoutTest, PreferredSizeFitWrapsAGroupAroundItsChildren) {
    GameObject* row = Node("Row", nullptr, {}, {10, 10});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->padding = {4, 4, 2, 2};
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    auto* fitter = row->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    GameObject* label = Node("Label", row, {}, {1, 1});
    auto* element = label->AddComponent<LayoutElement>();
    element->preferredWidth = 120;
    element->preferredHeight = 30;
    canvases().UpdateCanvases();
    EXPECT_EQ(RT(row)->rect().size(), Vector2(128, 34));
    EXPECT_EQ(RT(label)->rect().size(), Vector2(120, 30));
}

}  // namespace
