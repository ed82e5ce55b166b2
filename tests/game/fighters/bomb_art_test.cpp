/*
 * Measures visibility by difference: square patches of the rendered picture are read at fixed
 * spots and at the fighters' chests, the bombs are placed, and the same patches are read again and
 * compared pixel by pixel. The baselines therefore have to be taken after the fighters stand in
 * the scene but before the first bomb does. Baselines and later readings are paired by index
 * alone, so both passes must go through bombs and wearers in the same order.
 */
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/fighters/boom_on_body.h"
#include "game/fighters/fly_bag.h"
#include "tests/game/fighters/bomb_fixture.h"

namespace game::test {
namespace {

using BombArtTest = BombFixture;

// Every bomb reads on a 1280 x 720 screen, lying on the field and worn by fighters of both sides:
// each changes a good patch of pixels where it is. The picture is written for a look.
TEST_F(BombArtTest, BombsAndWornBombsAreVisibleAt1280x720) {
    auto& renderer = runtime->scene().GetSystem<engine::Renderer>();
    ASSERT_TRUE(renderer.OpenOffscreen(1280, 720));
    if (IScreen* page = manager()->mainPageUI.get()) page->HideUI();  // the play field alone
    engine::Camera* camera = manager()->mainCam.get();
    ASSERT_TRUE(camera);
    // `minPixels` is the least number of changed pixels out of the 3600 in a bomb's 60 x 60 patch,
    // so 150 is about 4%.
    struct Case {
        const char* id;
        float x;
        int minPixels;
    };
    const Case lying[] = {{"Bomb", -7.5f, 150},
                          {"GasBomb", -6, 150},
                          {"BodyBomb", -4.5f, 100},
                          {"FlyBomb", -3, 150},
                          {"JetPack", -1.5f, 100}};
    People* player = Tough("Soldier", From::Player, 1.5f);
    People* enemy = Tough("Soldier", From::Enemy, 3.5f);
    People* flyer = Tough("Knight", From::Player, 5.5f);
    People* enemyFlyer = Tough("Knight", From::Enemy, 7.5f);
    ASSERT_TRUE(player && enemy && flyer && enemyFlyer);
    // Gives the fighters time to settle, so that their own movement adds less to the difference
    // measured at their chests.
    RunSeconds(0.5f);

    // Reads a square of 2 * `half` pixels a side around the screen point of `at`, row by row; the
    // fixed order lets two patches of equal `half` be compared index by index.
    auto patch = [&](const engine::Vector3& at, int half) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(at);
        std::vector<engine::Color> pixels;
        for (int y = -half; y < half; ++y)
            for (int x = -half; x < half; ++x)
                pixels.push_back(renderer.ReadPixel(static_cast<int>(screen.x) + x,
                                                    static_cast<int>(screen.y) + y));
        return pixels;
    };
    // Counts pixels whose red, green and blue differences add up to more than 0.25: 0.1 + 0.1 +
    // 0.1 counts, 0.1 + 0.1 + 0.04 does not. `b` must be at least as long as `a`, whose length
    // drives the loop.
    auto changed = [](const std::vector<engine::Color>& a, const std::vector<engine::Color>& b) {
        int n = 0;
        for (size_t p = 0; p < a.size(); ++p)
            if (std::abs(a[p].r - b[p].r) + std::abs(a[p].g - b[p].g) + std::abs(a[p].b - b[p].b) >
                0.25f)
                ++n;
        return n;
    };

    RunFrames(1);
    std::vector<std::vector<engine::Color>> before;
    for (const Case& c : lying) before.push_back(patch({c.x, 0.3f, 0}, 30));
    std::vector<std::vector<engine::Color>> chests;
    for (People* wearer : {player, enemy, flyer, enemyFlyer}) {
        const engine::Vector2 chest = wearer->CenterPosition();
        chests.push_back(patch({chest.x, chest.y, 0}, 30));
    }

    for (const Case& c : lying) ASSERT_TRUE(PlaceBomb(c.id, From::Player, {c.x, 0.5f, 0}));
    // Each is placed at the position of a fighter of its own side, to be taken up during the 20
    // frames below.
    auto* strapped = PlaceBomb<Boom_OnBody>(std::string(GameConst::kBodyBombID), From::Player,
                                            player->transform()->position());
    auto* strappedEnemy = PlaceBomb<Boom_OnBody>(std::string(GameConst::kBodyBombID), From::Enemy,
                                                 enemy->transform()->position());
    auto* bag = PlaceBomb<FlyBag>("JetPack", From::Player, flyer->transform()->position());
    auto* enemyBag = PlaceBomb<FlyBag>("JetPack", From::Enemy, enemyFlyer->transform()->position());
    ASSERT_TRUE(strapped && strappedEnemy && bag && enemyBag);
    RunFrames(20);
    // A bomb still free would lie apart from its fighter, and the chest patches would not measure
    // a worn one.
    ASSERT_FALSE(strapped->isFree || strappedEnemy->isFree || bag->isFree || enemyBag->isFree);

    const std::string shot = ::testing::TempDir() + "brawlsand_bombs_1280x720.png";
    std::string error;
    ASSERT_TRUE(renderer.Screenshot(shot, &error)) << error;
    std::printf("[ picture  ] %s\n", shot.c_str());
    for (size_t i = 0; i < std::size(lying); ++i) {
        const int n = changed(before[i], patch({lying[i].x, 0.3f, 0}, 30));
        std::printf("[ measured ] lying %s: %d pixels\n", lying[i].id, n);
        EXPECT_GE(n, lying[i].minPixels) << lying[i].id;
    }
    // Same order as the loop that filled `chests`.
    const std::vector<People*> wearers = {player, enemy, flyer, enemyFlyer};
    for (size_t i = 0; i < wearers.size(); ++i) {
        // The chest is looked up again, so the patch follows a wearer that has moved since the
        // baseline.
        const engine::Vector2 chest = wearers[i]->CenterPosition();
        const int n = changed(chests[i], patch({chest.x, chest.y, 0}, 30));
        std::printf("[ measured ] worn %zu: %d pixels\n", i, n);
        EXPECT_GE(n, 60) << i;
    }
}

}  // namespace
}  // namespace game::test
