#include "tests/game/ui/game_ui_fixture.h"

namespace game::test {
namespace {

using InGameScreenshot = GameUIFixture;

// The in-game screen of a level at 1280x720 with the People tab open, a fighter chosen and a few
// placed, written to the test output folder for a look: icons, prices, money and counts.
TEST_F(InGameScreenshot, LevelWithThePeopleTabOpen) {
    StartReturning();
    OpenWindow();
    OpenLevel(6);
    runtime->RunSeconds(1);
    GameUI& screen = *Game();
    Choose(ChooseKind::People, "Knight");
    screen.MoneyNum = 1000;
    Tap(ScreenOf(-2, 3));
    Tap(ScreenOf(-4, 3));
    runtime->RunSeconds(1);
    ASSERT_EQ(Manager().PlayerCount(), 2);
    ASSERT_EQ(screen.chooseKind, ChooseKind::People);
    for (const auto& item : screen.allItem) {
        ASSERT_TRUE(item->icon && item->icon->sprite) << item->itemId;
        EXPECT_TRUE(Active(item->priceNode)) << item->itemId;
    }
    EXPECT_TRUE(Active(screen.PriceNode));
    Screenshot("gameui_fight_people_tab");
}

}  // namespace
}  // namespace game::test
