/*
 * Launches the game and checks that the loading scene swaps its own pictures for the menu's in a
 * fixed time.
 */
#include "game/scenes/shell/SceneLoading.h"

#include "tests/support/TestGame.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace support;
using namespace testing;

TEST(SceneLoading, LoadsThePacksAndOpensTheMenuWhateverThePlayerDoes) {
    TestGame game;
    game.launch();
    ASSERT_TRUE(game.stepUntilScene("SceneLoading"));
    const double start = game.now();
    EXPECT_TRUE(game.sees("SceneLoading/Title_ID.png"));
    EXPECT_FALSE(game.engine().frames().find("SceneMenu/BGMenu.png"));

    game.step(0.8);
    game.shot("half-way");
    game.tap(game.at(580, 290));
    game.back();

    ASSERT_TRUE(game.stepUntilScene("SceneMenu"));
    // The tap and the back key sent 0.8 seconds in must neither shorten nor stretch the 1.4
    // seconds.
    EXPECT_NEAR(game.now() - start, 1.4, 0.05);
    EXPECT_TRUE(game.sees("SceneMenu/BGMenu.png"));
    EXPECT_FALSE(game.engine().frames().find("SceneLoading/BG.png"));
}

} // namespace
} // namespace game
