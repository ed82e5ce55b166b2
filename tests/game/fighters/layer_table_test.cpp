#include <set>
#include <utility>

#include "engine/physics/physics_2d.h"
#include "game/core/game_const.h"
#include "tests/game/fighters/battle_fixture.h"

namespace game::test {
namespace {

using namespace GameConst;

// The scene's collision matrix once the match controller made it: exactly the pairs the layer
// table lists meet, every other pair of the game's layers does not.
TEST_F(BattleFixture, TheSceneMeetsExactlyThePairsOfTheLayerTable) {
    constexpr int kDefault = 0;
    const int layers[] = {kDefault,   kUILayer,   kLimbLayer, kGroundLayer,
                          kBombLayer, kDropLayer, kHeldLayer, kShellLayer};
    const std::set<std::pair<int, int>> meet = {
        {kDefault, kDefault},         {kDefault, kUILayer},       {kDefault, kLimbLayer},
        {kDefault, kGroundLayer},     {kUILayer, kUILayer},       {kUILayer, kLimbLayer},
        {kUILayer, kGroundLayer},     {kLimbLayer, kGroundLayer}, {kLimbLayer, kShellLayer},
        {kGroundLayer, kGroundLayer}, {kGroundLayer, kBombLayer}, {kGroundLayer, kDropLayer},
        {kGroundLayer, kShellLayer},  {kBombLayer, kShellLayer},  {kDropLayer, kDropLayer},
        {kHeldLayer, kShellLayer},    {kDefault, kDropLayer},     {kUILayer, kDropLayer}};
    for (int a : layers)
        for (int b : layers) {
            const bool expected = meet.count({a, b}) || meet.count({b, a});
            EXPECT_EQ(!engine::Physics2D::GetIgnoreLayerCollision(a, b), expected)
                << "layers " << a << " and " << b;
        }
}

}  // namespace
}  // namespace game::test
