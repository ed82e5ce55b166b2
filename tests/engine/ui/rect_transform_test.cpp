/*
 * Checks how a rectangle's anchors, pivot, anchored position and size turn into screen corners,
 * and how those values answer when the transform, the parent or the canvas changes. Most tests
 * place a child in one 400 x 200 frame, change something and read the corners or the anchored
 * values straight back, without a layout pass in between. Canvas scaling is the exception and
 * needs UpdateCanvases() first. Corners come in the order bottom left, top left, top right, bottom
 * right. The last tests add hit testing, with a scale of zero and with a rectangle that a UI
 * component brings along.
 */
#include <gtest/gtest.h>

#include "ui_test_scene.h"

using namespace engine;

namespace {

// The screen is 1280 x 720, so its centre is 640, 360. The coordinates expected below start from
// the frame's edges and would change with its size.
class RectTransformTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A 400 x 200 frame in the middle of the screen: x 440..840, y 260..460.
        parent = Node("Frame", nullptr, {0, 0}, {400, 200});
    }
    GameObject* parent = nullptr;
};

// The five vectors after the name are what the test sets; the rest is what it expects to read
// back.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 size;        // expected rect size
    Vector2 bottomLeft;  // expected world (screen) corner
    Vector2 offsetMin, offsetMax;
};

// In "top bar" the anchors span the frame's width and lie on its top edge, so the size is 400 + 0
// by 0 + 40. The pivot is the bar's top edge, 10 below 460, which puts the bottom at 450 - 40 =
// 410. Measured from the anchors, the bottom is at -50 and the top at -10, and these are the y
// values of the offsets.
const AnchorCase kAnchorCases[] = {
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {100, 50},
     {100, 50},
     {590, 335},
     {-50, -25},
     {50, 25}},
    {"bottom left",
     {0, 0},
     {0, 0},
     {0, 0},
     {10, 20},
     {50, 30},
     {50, 30},
     {450, 280},
     {10, 20},
     {60, 50}},
    {"top right",
     {1, 1},
     {1, 1},
     {1, 1},
     {-10, -5},
     {40, 20},
     {40, 20},
     {790, 435},
     {-50, -25},
     {-10, -5}},
    {"stretched both ways",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-20, -10},
     {380, 190},
     {450, 265},
     {10, 5},
     {-10, -5}},
    {"top bar",
     {0, 1},
     {1, 1},
     {0.5f, 1},
     {0, -10},
     {0, 40},
     {400, 40},
     {440, 410},
     {0, -50},
     {0, -10}},
    {"pivot at top left",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 1},
     {0, 0},
     {60, 30},
     {60, 30},
     {640, 330},
     {0, -30},
     {60, 0}},
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
    for (const AnchorCase& c : kAnchorCases) {
        SCOPED_TRACE(c.name);
        GameObject* o = Node(c.name, parent, {}, {});
        RectTransform* rt = RT(o);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        // The size delta is added to the span between the anchors. With equal anchors it is the
        // size itself; stretched over the frame, -20 gives 400 - 20 = 380.
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);

        EXPECT_EQ(rt->rect().size(), c.size);
        // The local rectangle is measured from the pivot. With the pivot at the top left and a
        // size of 60 x 30, its minimum is 0, -30.
        EXPECT_EQ(rt->rect().min(), -Vector2::Scale(c.pivot, c.size));
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        const Vector3 bl(c.bottomLeft.x, c.bottomLeft.y, 0);
        EXPECT_EQ(corners[0], bl);
        EXPECT_EQ(corners[1], bl + Vector3(0, c.size.y, 0));
        EXPECT_EQ(corners[2], bl + Vector3(c.size.x, c.size.y, 0));
        EXPECT_EQ(corners[3], bl + Vector3(c.size.x, 0, 0));
        // The offsets are never set here; they follow from position, size and pivot, so this
        // checks the conversion in the reading direction.
        EXPECT_EQ(rt->offsetMin(), c.offsetMin);
        EXPECT_EQ(rt->offsetMax(), c.offsetMax);
        // The transform sits at the pivot.
        const Vector3 pivotWorld = bl + Vector3(c.pivot.x * c.size.x, c.pivot.y * c.size.y, 0);
        EXPECT_EQ(o->transform()->position(), pivotWorld);
    }
}

// Setting an offset has to change both size and anchored position, or the opposite edge would move
// as well. Here the left edge lands at 440 + 10 and the right at 840 - 30, and neither call
// disturbs the other's result.
TEST_F(RectTransformTest, OffsetsMoveOneEdgeAndKeepTheOther) {
    RectTransform* rt = RT(Node("Fill", parent, {}, {}));
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    Vector3 c[4];
    rt->GetWorldCorners(c);
    EXPECT_EQ(c[0], Vector3(450, 280, 0));
    EXPECT_EQ(c[2], Vector3(810, 420, 0));

    // Zeroing the x of both offsets keeps their y values: the rectangle spans the full width.
    rt->SetOffsetMin({0, rt->offsetMin().y});
    rt->SetOffsetMax({0, rt->offsetMax().y});
    rt->GetWorldCorners(c);
    EXPECT_EQ(c[0], Vector3(440, 280, 0));
    EXPECT_EQ(c[2], Vector3(840, 420, 0));
    EXPECT_EQ(rt->offsetMin(), Vector2(0, 20));
    EXPECT_EQ(rt->offsetMax(), Vector2(0, -40));
}

// Nothing is set on the children after the resize; their places are worked out from the parent's
// new rectangle. The grandchild shows that the change passes through a stretched rectangle in
// between: its anchor is the bottom right corner of "Fill", which moves to 940, 210.
TEST_F(RectTransformTest, ResizingTheParentMovesAndStretchesChildren) {
    RectTransform* corner = RT(Node("Corner", parent, {}, {20, 20}));
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    RectTransform* fill = RT(Node("Fill", parent, {}, {}));
    fill->SetAnchors({0, 0}, {1, 1});
    RectTransform* grandchild = RT(Node("Inner", fill->gameObject(), {}, {10, 10}));
    grandchild->SetAnchors({1, 0}, {1, 0});

    RT(parent)->SetSizeDelta({600, 300});  // now x 340..940, y 210..510
    Vector3 c[4];
    corner->GetWorldCorners(c);
    EXPECT_EQ(c[2], Vector3(940, 510, 0));
    EXPECT_EQ(fill->rect().size(), Vector2(600, 300));
    EXPECT_EQ(grandchild->transform()->position(), Vector3(940, 210, 0));
    EXPECT_EQ(corner->anchoredPosition(), Vector2(0, 0)) << "anchored positions stay put";
}

// Position and anchored position are two views of one place, so writing the transform must update
// the other. Anchored values count from the anchor, here the frame's bottom left at 440, 260,
// while local positions count from the frame's pivot.
TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* rt = RT(Node("Hand", parent, {}, {50, 50}));
    rt->SetAnchors({0, 0}, {0, 0});
    rt->transform()->SetPosition({500, 300, 0});  // 60, 40 from the frame's bottom-left
    EXPECT_EQ(rt->anchoredPosition(), Vector2(60, 40));
    rt->transform()->SetLocalPosition({0, 0, 0});  // the frame's pivot, its centre
    EXPECT_EQ(rt->anchoredPosition(), Vector2(200, 100));

    // Later layout keeps it where it was moved to relative to its anchor.
    RT(parent)->SetSizeDelta({200, 100});  // bottom-left now 540, 310
    // The anchored position of 200, 100 still holds and is now counted from 540, 310. The item
    // therefore ends up outside the smaller frame rather than back at its centre.
    EXPECT_EQ(rt->transform()->position(), Vector3(740, 410, 0));
}

TEST_F(RectTransformTest, ReparentingKeepsTheScreenPosition) {
    GameObject* other = Node("Other", nullptr, {-300, 0}, {100, 100});
    RectTransform* rt = RT(Node("Item", parent, {50, 0}, {10, 10}));
    const Vector3 before = rt->transform()->position();
    // Passing true keeps the world position, so the anchored position has to absorb the
    // difference: the item is at x 690 and the new parent's centre at 340, which gives 350.
    rt->transform()->SetParent(other->transform(), true);
    EXPECT_EQ(rt->transform()->position(), before);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(350, 0));
    RT(other)->SetSizeDelta({120, 120});
    EXPECT_EQ(rt->transform()->position(), before) << "centre anchors do not move with size";
}

// A stretched child measures against whatever rectangle its parent has now: a new parent's, one
// added to a plain parent, none once the parent's is destroyed.
TEST_F(RectTransformTest, StretchedChildFollowsTheParentRectangleItHasNow) {
    GameObject* plain = scene().CreateGameObject("Plain", parent->transform());
    GameObject* child = scene().CreateGameObject("Fill", plain->transform());
    RectTransform* fill = child->AddComponent<RectTransform>();
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({-10, -10});
    // Nothing clamps the size: a delta of -10 on a parent without a rectangle gives a negative
    // size.
    EXPECT_EQ(fill->rect().size(), Vector2(-10, -10)) << "a plain parent has no size";

    RectTransform* added = plain->AddComponent<RectTransform>();
    added->SetSizeDelta({60, 40});
    EXPECT_EQ(fill->rect().size(), Vector2(50, 30));

    // Passing false keeps the child's own settings instead of its place, so the delta of -10 now
    // applies to the 400 x 200 frame.
    child->transform()->SetParent(parent->transform(), false);
    EXPECT_EQ(fill->rect().size(), Vector2(390, 190));
    child->transform()->SetParent(plain->transform(), false);
    EXPECT_EQ(fill->rect().size(), Vector2(50, 30));

    // The removal has to take effect at once, because the next line already expects the parent to
    // count as plain again.
    scene().DestroyImmediate(added);
    EXPECT_EQ(fill->rect().size(), Vector2(-10, -10));
}

// Each call sets one axis and leaves the other alone. The row starts 15 right of 440 and is 70
// wide, so x runs from 455 to 525; its top is 5 below 460 and it is 30 high, so y runs from 455
// down to 425.
TEST_F(RectTransformTest, InsetFromParentEdge) {
    RectTransform* rt = RT(Node("Row", parent, {}, {}));
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 15, 70);
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 30);
    Vector3 c[4];
    rt->GetWorldCorners(c);
    EXPECT_EQ(c[1], Vector3(455, 455, 0)) << "top-left corner";
    EXPECT_EQ(c[3], Vector3(525, 425, 0)) << "bottom-right corner";
}

TEST_F(RectTransformTest, ScaleWithScreenSizeMapsCanvasUnitsToPixels) {
    canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {640, 360};
    // The scale is worked out in the canvas update, so it must run before the values are read.
    // Both 1280 / 640 and 720 / 360 give 2, and the canvas is then 640 x 360 units whatever the
    // match setting.
    canvases().UpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->effectiveScale(), 2);
    EXPECT_EQ(canvas->size(), Vector2(640, 360));
    RectTransform* rt = RT(Node("Badge", nullptr, {}, {100, 50}));
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({10, 10});
    Vector3 c[4];
    rt->GetWorldCorners(c);
    // World corners are in pixels while positions and sizes are in canvas units: 10 becomes 20,
    // and the width of 100 becomes 200.
    EXPECT_EQ(c[0], Vector3(20, 20, 0));
    EXPECT_EQ(c[2], Vector3(220, 120, 0));

    // Matching height on a wider screen follows the height alone.
    canvas->matchWidthOrHeight = 1;
    Screen::SetSize(1920, 720);
    canvases().UpdateCanvases();
    // The width alone would give 1920 / 640 = 3. The height keeps the scale at 2, and the extra
    // pixels show up as a wider canvas of 960 units.
    EXPECT_FLOAT_EQ(canvas->effectiveScale(), 2);
    EXPECT_EQ(canvas->size(), Vector2(960, 360));
}

// The first two checks show that the point does hit at normal scale, so the later misses come from
// the scale alone.
TEST_F(RectTransformTest, ZeroScaleHasNoAreaAndNoHit) {
    RectTransform* rt = RT(Box("Panel", parent, {}, {100, 100}));
    EXPECT_TRUE(rt->ContainsScreenPoint(Centre()));
    EXPECT_EQ(events().Raycast(Centre()), rt->gameObject());
    // The scale is set on the parent, so the child has to take it from its ancestors. A zero scale
    // cannot be inverted, which is why the conversion to local coordinates must report failure
    // instead of giving a point.
    parent->transform()->SetLocalScale({0, 0, 0});
    EXPECT_FALSE(rt->ContainsScreenPoint(Centre()));
    Vector2 local;
    EXPECT_FALSE(rt->ScreenPointToLocal(Centre(), local));
    EXPECT_EQ(events().Raycast(Centre()), nullptr);
}

// The object starts with a plain transform, and adding a Graphic gives it a rectangle. The
// anchored position equals the old local x and y because the anchors meet at the parent's centre,
// which is also its pivot; z is kept too. The new rectangle measures 100 x 100.
TEST_F(RectTransformTest, UiComponentsBringARectangleThatKeepsThePlace) {
    GameObject* o = scene().CreateGameObject("Loose", parent->transform());
    o->transform()->SetLocalPosition({30, -20, 5});
    auto* g = o->AddComponent<Graphic>();
    RectTransform* rt = g->rectTransform();
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(o->transform()->localPosition(), Vector3(30, -20, 5)) << "nothing moved";
    EXPECT_EQ(rt->anchoredPosition(), Vector2(30, -20));
    EXPECT_EQ(rt->rect().size(), Vector2(100, 100));
    EXPECT_EQ(events().Raycast(Centre({30, -20})), o);
    // The object must carry one rectangle, not a second one from the component or from asking for
    // it.
    std::vector<RectTransform*> all;
    o->GetComponents(all);
    EXPECT_EQ(all.size(), 1u);
}

}  // namespace
