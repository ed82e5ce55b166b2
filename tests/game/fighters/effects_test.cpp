/*
 * Plays the battle's particle effects and checks their lifetime, their use by a limb and their
 * visibility on screen. Effect names come from the catalogue, except the rocket's blast, which is
 * read out of the rocket's template. Free-standing effects are made through BattleEffects::Spawn,
 * while the limb test uses those a fighter's head already carries. The visibility test compares
 * pixels read before and after the effects play, so its steps depend on their order.
 */
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/core/auto_destroy.h"
#include "game/fighters/battle_effects.h"
#include "game/fighters/body.h"
#include "tests/game/fighters/battle_fixture.h"

namespace game::test {
namespace {

class EffectsTest : public BattleFixture {
protected:
    // The blast the shipped rocket leaves.
    std::string RocketBlast() {
        // The name is read from the template's data without spawning a rocket. It looks at the
        // first component on the root, so the one holding RPGBoomEff has to stay first there.
        auto tpl = ResourceManager::Instance()->LoadRes<engine::Template>("Shell_Rocket");
        return tpl ? tpl->root()["components"][0].value("RPGBoomEff", std::string()) : "";
    }
    engine::Ref<engine::GameObject> Spawn(const std::string& name, const engine::Vector3& at) {
        return BattleEffects::Spawn(runtime->scene(), name, at);
    }
};

// `effect` turns false once its object is destroyed, which is how the test sees an effect remove
// itself.
TEST_F(EffectsTest, OneShotEffectsRemoveThemselvesAndLimbEffectsStay) {
    const Matter& matter = *Set().matter;
    struct Case {
        std::string name;
        bool oneShot;
    };
    const Case cases[] = {
        {matter.bloodEff_Url, true},       {matter.BoomEff_Url, true},
        {matter.HitOnShieldEff_Url, true}, {matter.rockEff_Url, true},
        {matter.boomGasEff_Url, true},     {RocketBlast(), true},
        {matter.smallBloodEff_Url, false}, {matter.fireEff_Url, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Ref<engine::GameObject> effect = Spawn(c.name, {0, 4, 0});
        ASSERT_TRUE(effect);
        auto* particles = effect->GetComponent<engine::ParticleSystem>();
        ASSERT_TRUE(particles);
        auto* timer = effect->GetComponent<AutoDestroy>();
        if (c.oneShot) {
            ASSERT_TRUE(timer);
            EXPECT_TRUE(particles->isPlaying());
            // The lower bound also keeps the wait of `time - 0.1` below positive.
            EXPECT_GT(timer->time, 0.2f);
            EXPECT_LE(timer->time, 3.0f);
            // Checks both sides of the deadline: with a time of 1.0 the effect must still exist at
            // 0.9 and be gone by 1.1.
            RunSeconds(timer->time - 0.1f);
            EXPECT_TRUE(effect);
            RunSeconds(0.2f);
            EXPECT_FALSE(effect);
        } else {
            EXPECT_EQ(timer, nullptr);
            // A limb plays it when it is hit or burns.
            EXPECT_FALSE(particles->isPlaying());
            // Twice the longest time allowed to a one-shot effect, so one that removed itself late
            // would be noticed.
            RunSeconds(6);
            EXPECT_TRUE(effect);
        }
    }
}

TEST_F(EffectsTest, LimbsBleedAndBurnWithTheirOwnEffects) {
    People* fighter = SpawnFighter("Soldier", From::Player, 0);
    ASSERT_TRUE(fighter);
    fighter->Life = 1000;
    Body* head = fighter->transform()->Find("Head")->gameObject()->GetComponent<Body>();
    ASSERT_TRUE(head && head->bloodEff && head->fireEff);
    EXPECT_FALSE(head->bloodEff->isPlaying());
    EXPECT_FALSE(head->fireEff->isPlaying());
    // This single hit has to do both: draw blood and set the head alight.
    head->HitMe(1, head->transform()->position() + engine::Vector3(1, 0, 0), 0, true);
    RunFrames(2);
    // Counting particles proves that blood was really emitted, not just that the system was
    // started.
    EXPECT_GT(head->bloodEff->particleCount(), 0);
    EXPECT_TRUE(head->fireEff->isPlaying());
    // By now the fire must have gone out, yet both effects must still exist, since the limb keeps
    // them for later hits.
    RunSeconds(5.2f);
    ASSERT_TRUE(head->fireEff);
    EXPECT_FALSE(head->fireEff->isPlaying());
    ASSERT_TRUE(head->bloodEff);
}

// Blood, fire and blasts read on a 1280 x 720 screen: each changes a good patch of pixels around
// where it plays. The picture is written for a look.
TEST_F(EffectsTest, EffectsAreVisibleAt1280x720) {
    auto& renderer = runtime->scene().GetSystem<engine::Renderer>();
    ASSERT_TRUE(renderer.OpenOffscreen(1280, 720));
    engine::Camera* camera = manager()->mainCam.get();
    ASSERT_TRUE(camera);
    const Matter& matter = *Set().matter;
    struct Case {
        std::string name;
        engine::Vector3 at;
        // The least number of changed pixels out of the 140 x 140 = 19600 in a patch; 2000 is
        // about a tenth of it.
        int minPixels;
    };
    const Case cases[] = {
        {matter.bloodEff_Url, {-6, 3, 0}, 150},     {matter.fireEff_Url, {-3, 3, 0}, 150},
        {matter.BoomEff_Url, {0.5f, 3, 0}, 2000},   {RocketBlast(), {5, 3, 0}, 2000},
        {matter.boomGasEff_Url, {-4, 6, 0}, 1000},  {matter.rockEff_Url, {0, 6, 0}, 300},
        {matter.HitOnShieldEff_Url, {4, 6, 0}, 60},
    };
    // One frame has to be drawn before the first pixels are read.
    RunFrames(1);
    std::vector<std::vector<engine::Color>> before;
    auto patch = [&](const engine::Vector3& at) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(at);
        std::vector<engine::Color> pixels;
        for (int y = -70; y < 70; ++y)
            for (int x = -70; x < 70; ++x)
                pixels.push_back(renderer.ReadPixel(static_cast<int>(screen.x) + x,
                                                    static_cast<int>(screen.y) + y));
        return pixels;
    };
    // All patches are read before anything spawns, because a large blast could spill into a
    // neighbour's patch. They are stored in the order of `cases`, and the comparison below pairs
    // them by index.
    for (const Case& c : cases) before.push_back(patch(c.at));
    for (const Case& c : cases) {
        engine::Ref<engine::GameObject> effect = Spawn(c.name, c.at);
        ASSERT_TRUE(effect) << c.name;
        // The limb effects wait for their limb to play them.
        auto* particles = effect->GetComponent<engine::ParticleSystem>();
        if (!particles->isPlaying()) particles->Play();
    }
    // Long enough for particles to spread, short enough that the brief effects are still showing.
    RunFrames(6);
    const std::string shot = ::testing::TempDir() + "brawlsand_effects_1280x720.png";
    std::string error;
    // Written before the pixel counts are checked, so a failed count still leaves a picture to
    // look at.
    ASSERT_TRUE(renderer.Screenshot(shot, &error)) << error;
    std::printf("[ picture  ] %s\n", shot.c_str());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::vector<engine::Color> after = patch(cases[i].at);
        int changed = 0;
        for (size_t p = 0; p < after.size(); ++p) {
            const engine::Color& a = before[i][p];
            const engine::Color& b = after[p];
            // Sums the change over red, green and blue: 0.1 on each gives 0.3 and counts, 0.05 on
            // each gives 0.15 and is ignored as too faint.
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.25f) ++changed;
        }
        std::printf("[ measured ] %s: %d pixels\n", cases[i].name.c_str(), changed);
        EXPECT_GE(changed, cases[i].minPixels) << cases[i].name;
    }
}

}  // namespace
}  // namespace game::test
