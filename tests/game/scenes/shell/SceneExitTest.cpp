/*
 * Opens the question about quitting and follows its answers: no and the back key lead to the menu
 * with the engine still running, while yes makes the engine quit.
 */
#include "game/scenes/shell/SceneExit.h"

#include "tests/support/TestGame.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace support;
using namespace testing;

TEST(SceneExit, NoAndTheBackKeyReturnToTheMenuWithTheThemePlaying) {
    TestGame game({.language = LanguageId::English});
    game.open(SceneExit::scene);
    game.step(1.2);
    game.shot("question");
    EXPECT_TRUE(game.sees("TeksExit_EN.png"));
    EXPECT_THAT(game.findAll("_ID"), IsEmpty());
    game.tapOn("ButtonNo1_EN.png");
    EXPECT_TRUE(game.stepUntilScene("SceneMenu", 1));
    EXPECT_EQ(game.engine().audio().playingMusic(), "sfx/theme.ogg");

    game.open(SceneExit::scene);
    // Drops the sounds heard so far, so that the next check sees only the back key's.
    game.sounds();
    game.back();
    EXPECT_THAT(game.sounds(), ElementsAre("sfx/touch.ogg"));
    EXPECT_TRUE(game.stepUntilScene("SceneMenu", 1));
    EXPECT_FALSE(game.engine().isQuitting());
}

TEST(SceneExit, YesEndsTheGameEvenWhileItPopsIn) {
    TestGame game;
    game.open(SceneExit::scene);
    // Early enough that the button is still popping in; it must take the tap already.
    game.step(0.35);
    game.tapOn("ButtonYes1_ID.png");
    EXPECT_TRUE(game.engine().isQuitting());
}

} // namespace
} // namespace game
