#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/game_app.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/rect.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "meshsplit/mesh_demo_piece.h"
#include "meshsplit/split_object.h"
#include "tests/app/pitched_view.h"
#include "tests/app/scene_run_fixture.h"
#include "tests/app/test_output_folder.h"
#include "tests/engine/render/mesh_checks.h"

namespace {

namespace fs = std::filesystem;
using app::test::ShotFolder;
using app::test::Words;
using engine::Vector2;
using engine::Vector3;

// The scene's camera: at (0, 1.2, 6.5), looking toward -z pitched 10 degrees down, 50 degrees of
// vertical view on a 1280 x 720 screen. The shapes stand at x -2.7, 0 and 2.7 on y 0, z 0.
const app::test::PitchedView kView{Vector3(0, 1.2f, 6.5f), 10, 50};
constexpr float kCubeX = -2.7f;
// The texture's inside half, where the caps' UVs go.
const engine::Rect kInsideUv(0.5234375f, 0.03125f, 0.453125f, 0.9375f);

std::shared_ptr<engine::Texture> LoadShot(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    return engine::Texture::FromPngBytes(bytes);
}

// A pure green swipe pixel within 3 pixels of `pixel` (origin bottom left).
bool GreenNear(const engine::Texture& shot, const Vector2& pixel) {
    const int x = static_cast<int>(std::lround(pixel.x));
    const int y = shot.height() - 1 - static_cast<int>(std::lround(pixel.y));
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const engine::Color c = shot.GetPixel(x + dx, y + dy);
            if (c.g > 0.8f && c.r < 0.3f && c.b < 0.3f) return true;
        }
    return false;
}

// Where a piece's mesh shows on screen (pixels, origin bottom left).
struct ScreenBox {
    float xMin = 1e9f, yMin = 1e9f, xMax = -1e9f, yMax = -1e9f;
};
ScreenBox Shown(const engine::GameObject& go) {
    ScreenBox box;
    const auto* filter = go.GetComponent<engine::MeshFilter>();
    if (!filter || !filter->mesh) return box;
    for (const Vector3& v : filter->mesh->vertices) {
        const Vector2 pixel = kView.Pixel(go.transform()->TransformPoint(v));
        box.xMin = std::min(box.xMin, pixel.x);
        box.xMax = std::max(box.xMax, pixel.x);
        box.yMin = std::min(box.yMin, pixel.y);
        box.yMax = std::max(box.yMax, pixel.y);
    }
    return box;
}

// Every piece stays on screen between the title bar (72 pixels at the top) and the help bar (52
// at the bottom).
void ExpectInPlayArea(const std::map<std::string, std::vector<engine::GameObject*>>& all) {
    for (const auto& [shape, list] : all)
        for (const engine::GameObject* go : list) {
            const ScreenBox box = Shown(*go);
            SCOPED_TRACE(shape + " piece at " +
                         ::testing::PrintToString(go->transform()->position()));
            EXPECT_GE(box.xMin, 0);
            EXPECT_LE(box.xMax, 1280);
            EXPECT_GE(box.yMin, 52);
            EXPECT_LE(box.yMax, 720 - 72);
        }
}

// The two pieces of one cut show apart: a gap between them across the cut line, `vertical` for a
// cut along the screen's y (a gap in x), else a gap in y.
void ExpectGapBetween(const engine::GameObject& a, const engine::GameObject& b, bool vertical) {
    ScreenBox first = Shown(a), second = Shown(b);
    const float firstMid = vertical ? first.xMin + first.xMax : first.yMin + first.yMax;
    const float secondMid = vertical ? second.xMin + second.xMax : second.yMin + second.yMax;
    if (firstMid > secondMid) std::swap(first, second);
    const float gap = vertical ? second.xMin - first.xMax : second.yMin - first.yMax;
    EXPECT_GT(gap, 2) << "pieces at " << a.transform()->position() << " and "
                      << b.transform()->position();
}

// The mesh-demo scene played headless by a script on 0.02 s frames, its last frame shot to
// `last`; no warning or error may be logged.
class MeshDemoSceneTest : public app::test::SceneRunFixture<> {
protected:
    void Play(const std::string& script, float seconds, const fs::path& last) {
        engine::LogCapture log;
        game_ = std::make_unique<app::GameApp>(HeadlessRun("mesh-demo", script, seconds, last));
        ASSERT_EQ(game_->Run(), 0);
        for (const engine::LogRecord& record : log.Records())
            EXPECT_LT(record.level, engine::LogLevel::Warning) << record.message;
    }

    // The pieces under "Shapes", by the shape they came from.
    std::map<std::string, std::vector<engine::GameObject*>> Pieces() {
        std::map<std::string, std::vector<engine::GameObject*>> pieces;
        engine::GameObject* shapes = game_->runtime().scene().Find("Shapes");
        EXPECT_NE(shapes, nullptr);
        if (!shapes) return pieces;
        for (engine::Transform* child : shapes->transform()->children()) {
            engine::GameObject* go = child->gameObject();
            const auto* demo = go->GetComponent<meshsplit::MeshDemoPiece>();
            EXPECT_NE(demo, nullptr) << go->name();
            if (demo) pieces[demo->shape].push_back(go);
        }
        return pieces;
    }

    // Each piece is a closed part of its shape, with a cap in the inside colour, and at rest.
    static void ExpectCutPieces(
        const std::map<std::string, std::vector<engine::GameObject*>>& all) {
        for (const auto& [shape, list] : all)
            for (engine::GameObject* go : list) {
                SCOPED_TRACE(shape + " piece at " +
                             ::testing::PrintToString(go->transform()->position()));
                const auto* split = go->GetComponent<meshsplit::SplitObject>();
                const auto* filter = go->GetComponent<engine::MeshFilter>();
                ASSERT_TRUE(split && split->meshInfo() && filter && filter->mesh);
                const engine::Mesh& mesh = *filter->mesh;
                EXPECT_EQ(mesh.Validate(), "");
                EXPECT_GE(mesh.triangles.size(), 3u * 4);
                EXPECT_TRUE(engine::test::IsClosed(mesh));
                // No piece is the whole shape: its box is smaller than the first mesh's somewhere.
                const Vector3 whole = split->meshInfo()->boundsSize;
                const Vector3 size = mesh.bounds().size;
                EXPECT_TRUE(size.x < whole.x - 0.05f || size.y < whole.y - 0.05f ||
                            size.z < whole.z - 0.05f)
                    << size << " of " << whole;
                // The cap: triangles whose UVs all lie in the texture's inside half.
                int capTriangles = 0;
                for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
                    bool inside = true;
                    for (int k = 0; k < 3; ++k) {
                        const float u = mesh.uv[mesh.triangles[t + k]].x;
                        inside &= u >= kInsideUv.xMin() - 1e-4f && u <= kInsideUv.xMax() + 1e-4f;
                    }
                    capTriangles += inside;
                }
                EXPECT_GE(capTriangles, 1);
                EXPECT_FALSE(go->GetComponent<meshsplit::MeshDemoPiece>()->moving());
            }
    }

    std::unique_ptr<app::GameApp> game_;
};

// Through the middle of the row, a little above the centres so the cut misses the sphere's
// equator ring.
const Vector2 kLeft = kView.Pixel({-4.8f, 0.08f, 0});
const Vector2 kRight = kView.Pixel({4.8f, 0.08f, 0});
// The swipe line is drawn, and the screen size it is measured by captured, on drawn frames: a
// headless run draws only those it shoots, so each script shoots before it swipes.
std::string Shoot(const fs::path& shot) {
    return "screenshot \"" + shot.string() + "\"\n";
}
std::string Drag(const Vector2& from, const Vector2& to) {
    return "drag " + Words(from) + " " + Words(to) + " 0.4\n";
}

// A horizontal swipe across all three shapes cuts each once: the three shapes give way to two
// closed, capped pieces each, eased apart up and down the screen. The shot before shows no line,
// the one after the green line along the swipe.
TEST_F(MeshDemoSceneTest, SwipeAcrossTheRowCutsEachShapeOnce) {
    const fs::path before = ShotFolder("mesh-demo") / "mesh-demo-before.png";
    const fs::path after = ShotFolder("mesh-demo") / "mesh-demo-cut.png";
    fs::remove(before);
    fs::remove(after);
    Play("wait 0.3\n" + Shoot(before) + Drag(kLeft, kRight) + "wait 0.8\n", 2, after);
    ASSERT_TRUE(fs::exists(before) && fs::exists(after));

    engine::GameObject* eye = game_->runtime().scene().Find("Main Camera");
    ASSERT_NE(eye, nullptr);
    const Vector3 seen =
        eye->GetComponent<engine::Camera>()->WorldToScreenPoint({kCubeX, 0.08f, 0});
    EXPECT_NEAR(seen.x, kView.Pixel({kCubeX, 0.08f, 0}).x, 1)
        << "the script swiped where it is shown";
    EXPECT_NEAR(seen.y, kView.Pixel({kCubeX, 0.08f, 0}).y, 1);

    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 3u);
    for (const char* shape : {"Cube", "Cylinder", "Sphere"}) {
        ASSERT_EQ(pieces.count(shape), 1u) << shape;
        const auto& list = pieces.at(shape);
        ASSERT_EQ(list.size(), 2u) << shape;
        const Vector3 a = list[0]->transform()->position(), b = list[1]->transform()->position();
        EXPECT_GT((a - b).Magnitude(), 1.1f) << shape;
        EXPECT_GT(std::abs(a.y - b.y), 0.9f) << shape;
        ExpectGapBetween(*list[0], *list[1], false);
    }
    ExpectCutPieces(pieces);
    ExpectInPlayArea(pieces);

    const auto shotBefore = LoadShot(before), shotAfter = LoadShot(after);
    ASSERT_TRUE(shotBefore && shotAfter);
    const Vector2 along = kView.Pixel({1.4f, 0.08f, 0});
    EXPECT_FALSE(GreenNear(*shotBefore, along));
    EXPECT_TRUE(GreenNear(*shotAfter, along));
}

// Then a vertical swipe down the cube's column cuts both cube halves again, and leaves the other
// shapes' halves alone; the last shot shows the vertical line.
TEST_F(MeshDemoSceneTest, PiecesAreCutAgainByTheNextSwipe) {
    const fs::path last = ShotFolder("mesh-demo") / "mesh-demo-cut-again.png";
    fs::remove(last);
    const Vector2 top = kView.Pixel({kCubeX + 0.15f, 1.7f, 0});
    const Vector2 bottom = kView.Pixel({kCubeX + 0.15f, -1.7f, 0});
    const fs::path scratch = data / "first.png";
    Play("wait 0.3\n" + Shoot(scratch) + Drag(kLeft, kRight) + "wait 0.8\n" + Drag(top, bottom) +
             "wait 0.8\n",
         3.4f, last);
    ASSERT_TRUE(fs::exists(last));

    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces.at("Cube").size(), 4u);
    EXPECT_EQ(pieces.at("Cylinder").size(), 2u);
    EXPECT_EQ(pieces.at("Sphere").size(), 2u);
    ExpectCutPieces(pieces);
    ExpectInPlayArea(pieces);
    // The latest cut made two pairs of cube pieces, one from each half: above and below the
    // first cut, each pair apart across the vertical line.
    std::vector<engine::GameObject*> cube = pieces.at("Cube");
    ASSERT_EQ(cube.size(), 4u);
    std::sort(cube.begin(), cube.end(), [](engine::GameObject* a, engine::GameObject* b) {
        const ScreenBox boxA = Shown(*a), boxB = Shown(*b);
        return boxA.yMin + boxA.yMax < boxB.yMin + boxB.yMax;
    });
    ExpectGapBetween(*cube[0], *cube[1], true);
    ExpectGapBetween(*cube[2], *cube[3], true);

    const auto shot = LoadShot(last);
    ASSERT_TRUE(shot);
    EXPECT_TRUE(GreenNear(*shot, (top + bottom) * 0.5f));
}

}  // namespace
