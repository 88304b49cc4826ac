/*
 * Plays reception, play room and lunch in one game, so each player relies on the scene that the
 * one before it leaves open, and the savings add up: three babies must have brought 45 coins by
 * the nap.
 */
#include "game/scenes/shell/menu/SceneMenu.h"
#include "tests/support/players/Lunch.h"
#include "tests/support/players/PlayRoom.h"
#include "tests/support/players/Reception.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

class Morning : public testing::TestWithParam<int> {};

TEST_P(Morning, LeadsFromTheMenuToTheNapAndPaysFifteenForEachBaby) {
    TestGame game({.babies = GetParam()});
    game.open(game::SceneMenu::scene);
    game.step(3);
    game.tapOn("SceneMenu/ButtonPlay");
    ASSERT_TRUE(playReception(game));
    ASSERT_TRUE(playPlayRoom(game));
    ASSERT_TRUE(playLunch(game));
    EXPECT_TRUE(game.stepUntilScene("Scene04Tidur"));
    EXPECT_EQ(game.savedCoins(), 15 * GetParam());
}

INSTANTIATE_TEST_SUITE_P(, Morning, testing::Values(2, 3, 4));

} // namespace
