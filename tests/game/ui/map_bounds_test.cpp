#include <memory>
#include <string>

#include "engine/assets/asset_package.h"
#include "engine/core/template.h"
#include "engine/render/camera.h"
#include "game/core/map.h"
#include "pages_fixture.h"

namespace game::test {
namespace {

class MapBoundsTest : public PagesFixture {
protected:
    engine::Transform* Camera() { return Manager().mainCam->transform(); }
    // Builds the sandbox map `id` with the camera at `from` first; gives where the camera is then.
    engine::Vector3 BuildWithCameraAt(const std::string& id, const engine::Vector3& from) {
        Camera()->SetPosition(from);
        Set().gameKind = GameKind::SandBox;
        Set().nowMapID = id;
        Manager().SetMapState();
        return Camera()->position();
    }
    // A map whose template marks only its left and top bounds, in the catalogue and the package.
    void AddHalfBoundedMap() {
        std::string error;
        auto tpl = engine::Template::Parse("Map_HalfBounded", R"({
            "name": "Map_HalfBounded",
            "components": [{"type": "Map", "left": "left", "top": "top"}],
            "children": [
                {"name": "left", "transform": {"position": [-5, 0, 0]}},
                {"name": "top", "transform": {"position": [0, 6, 0]}}
            ]})",
                                           &error);
        ASSERT_TRUE(tpl) << error;
        Set().assetPackage->Cache().Store("Map_HalfBounded", typeid(engine::Template),
                                          std::shared_ptr<void>(tpl));
        auto matter = std::make_shared<Matter>(*Set().matter);
        MapConfig map = matter->allMap.front();
        map.ID = "HalfBounded";
        map.Map_Url = "Map_HalfBounded";
        matter->allMap.push_back(map);
        Set().matter = matter;
    }
};

// Building a map brings the camera inside its markers: x within left..right, y within
// bottom..top; a camera already inside stays where it is, and its depth is kept.
TEST_F(MapBoundsTest, BuildingAMapKeepsTheCameraInsideItsBounds) {
    StartReturning();
    const MapConfig& first = Set().matter->allMap.front();
    Set().gameKind = GameKind::SandBox;
    Set().nowMapID = first.ID;
    Manager().SetMapState();
    Map* map = Manager().nowMap.get();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->left && map->right && map->top && map->bottom);
    const float left = map->left->position().x, right = map->right->position().x;
    const float bottom = map->bottom->position().y, top = map->top->position().y;
    ASSERT_LT(left, right);
    ASSERT_LT(bottom, top);
    struct Case {
        engine::Vector3 from, to;
    };
    const Case cases[] = {
        {{0, 3, -10}, {0, 3, -10}},
        {{left - 30, bottom - 20, -10}, {left, bottom, -10}},
        {{right + 30, top + 20, -7}, {right, top, -7}},
        {{right + 1, 3, -10}, {right, 3, -10}},
        {{2, bottom - 0.5f, -10}, {2, bottom, -10}},
        {{left, top, -10}, {left, top, -10}},
    };
    for (const Case& c : cases) {
        const engine::Vector3 at = BuildWithCameraAt(first.ID, c.from);
        EXPECT_FLOAT_EQ(at.x, c.to.x) << c.from.x << ", " << c.from.y;
        EXPECT_FLOAT_EQ(at.y, c.to.y) << c.from.x << ", " << c.from.y;
        EXPECT_FLOAT_EQ(at.z, c.to.z) << c.from.x << ", " << c.from.y;
    }
}

// A level's map bounds the camera as well.
TEST_F(MapBoundsTest, ALevelsMapBoundsTheCameraToo) {
    StartReturning();
    Camera()->SetPosition(engine::Vector3(500, -500, -10));
    Set().gameKind = GameKind::Fight;
    Set().nowLevelIndex = 0;
    Manager().SetMapState();
    Map* map = Manager().nowMap.get();
    ASSERT_NE(map, nullptr);
    EXPECT_FLOAT_EQ(Camera()->position().x, map->right->position().x);
    EXPECT_FLOAT_EQ(Camera()->position().y, map->bottom->position().y);
}

// Only the markers a map has bound the camera.
TEST_F(MapBoundsTest, OnlyTheMarkersAMapHasBoundTheCamera) {
    StartReturning();
    AddHalfBoundedMap();
    struct Case {
        engine::Vector3 from, to;
    };
    const Case cases[] = {{{-50, 50, -10}, {-5, 6, -10}}, {{50, -50, -10}, {50, -50, -10}}};
    for (const Case& c : cases) {
        const engine::Vector3 at = BuildWithCameraAt("HalfBounded", c.from);
        ASSERT_TRUE(Manager().nowMap);
        ASSERT_EQ(Manager().nowMap->gameObject()->name(), "Map_HalfBounded");
        EXPECT_FLOAT_EQ(at.x, c.to.x) << c.from.x;
        EXPECT_FLOAT_EQ(at.y, c.to.y) << c.from.y;
    }
}

}  // namespace
}  // namespace game::test
