/*
 * Checks which sprite ends up on top by drawing overlapping sprites of different colours and
 * reading the pixel at the world origin, which shows the one drawn last. The sorting layer decides
 * first, then the order within the layer, then the place in a pre-order walk of the hierarchy.
 * Further tests cover sprites that must be skipped, tinting and mirroring.
 */
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"

using namespace engine;

namespace {

class DrawOrderTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // Layers are listed from back to front. The list is static and outlives the fixture, so
        // TearDown replaces it before other tests run.
        SortingLayers::Set({"Back", "Default", "Front"});
        MakeOrthoCamera();
    }
    void TearDown() override { SortingLayers::Set({"Default"}); }

    // Objects keep their default position, with or without a parent, so their sprites cover the
    // same pixels.
    SpriteRenderer* At(const char* name, const Color& c, Transform* parent = nullptr) {
        auto* sr = runtime.scene().CreateGameObject(name, parent)->AddComponent<SpriteRenderer>();
        sr->sprite = Solid(c);
        return sr;
    }
};

TEST_F(DrawOrderTest, LayerThenOrderThenHierarchy) {
    struct Case {
        const char* what;
        const char* firstLayer;
        int firstOrder;
        const char* secondLayer;
        int secondOrder;
        bool firstOnTop;
    };
    // First is created before Second, so Second wins a full tie and each row marked true has to
    // overturn that. In the third row Front beats Default, and the orders -5 and 10 do not matter.
    const Case cases[] = {
        {"same layer and order: later in the hierarchy on top", "Default", 0, "Default", 0, false},
        {"higher order on top", "Default", 3, "Default", 1, true},
        {"later layer beats order", "Front", -5, "Default", 10, true},
        {"earlier layer under", "Back", 10, "Default", 0, false},
        {"unknown layer counts as Default", "Nowhere", 2, "Default", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* first = At("First", Color::Red());
        auto* second = At("Second", Color::Green());
        first->sortingLayerName = c.firstLayer;
        first->sortingOrder = c.firstOrder;
        second->sortingLayerName = c.secondLayer;
        second->sortingOrder = c.secondOrder;
        Frame();
        EXPECT_PIXEL(PxX(0), PxY(0), c.firstOnTop ? Color::Red() : Color::Green());
        // Destroyed within the row: the Front sprite of the third row would otherwise cover the
        // pixel in the rows after it.
        runtime.scene().DestroyImmediate(first->gameObject());
        runtime.scene().DestroyImmediate(second->gameObject());
    }
}

TEST_F(DrawOrderTest, ChildrenDrawAfterParentsInPreOrder) {
    auto* parent = At("Parent", Color::Red());
    auto* first = At("First child", Color::Green(), parent->transform());
    At("Second child", Color::Blue(), parent->transform());
    Frame();
    EXPECT_PIXEL(PxX(0), PxY(0), Color::Blue());
    // The walk is now Parent, Second child, First child, so green is drawn last.
    first->transform()->SetAsLastSibling();
    Frame();
    EXPECT_PIXEL(PxX(0), PxY(0), Color::Green()) << "sibling order decides";
    // A root made after the tree comes after all of it.
    At("Later root", Color::Yellow());
    Frame();
    EXPECT_PIXEL(PxX(0), PxY(0), Color::Yellow());
    first->transform()->SetParent(nullptr);
    Frame();
    EXPECT_PIXEL(PxX(0), PxY(0), Color::Green()) << "a child moved to the root joins the end";
}

TEST_F(DrawOrderTest, InactiveDisabledAndCulledAreNotDrawn) {
    auto* sr = At("Thing", Color::Red());
    Frame();
    EXPECT_PIXEL(PxX(0), PxY(0), Color::Red());
    sr->SetEnabled(false);
    Frame();
    EXPECT_PIXEL(PxX(0), PxY(0), Color::Black());
    // Each way of hiding the sprite is undone before the next is tried, so a black pixel has a
    // single cause.
    sr->SetEnabled(true);
    sr->gameObject()->SetActive(false);
    Frame();
    EXPECT_PIXEL(PxX(0), PxY(0), Color::Black());
    sr->gameObject()->SetActive(true);
    sr->gameObject()->SetLayer(5);
    // Clears bit 5 alone: the camera still draws every layer but the one the object was just put
    // on.
    Camera::main()->cullingMask = ~(1 << 5);
    Frame();
    EXPECT_PIXEL(PxX(0), PxY(0), Color::Black());
}

TEST_F(DrawOrderTest, ColourTintsAndNegativeScaleMirrors) {
    auto* sr = At("Tinted", Color::White());
    // Half-transparent red over the black background blends to 1 * 0.5 + 0 * 0.5 = 0.5.
    sr->color = Color(1, 0, 0, 0.5f);
    Frame();
    EXPECT_PIXEL(PxX(0), PxY(0), Color(0.5f, 0, 0));
    // A sprite shifted right of its pivot lands left of it under a mirroring scale.
    sr->color = Color::White();
    // 24 pixels at 24 per unit make the sprite one unit wide, and a pivot x of 0 places it from 0
    // to 1. The x scale of -1 turns that into -1 to 0.
    sr->sprite = std::make_shared<Sprite>(Texture::Solid(24, 24, Color::Green()),
                                          Rect(0, 0, 24, 24), Vector2(0, 0.5f), 24.0f);
    sr->transform()->SetLocalScale({-1, 1, 1});
    Frame();
    EXPECT_PIXEL(PxX(-0.5f), PxY(0), Color::Green());
    EXPECT_PIXEL(PxX(0.5f), PxY(0), Color::Black());
}

}  // namespace
