/*
 * Walks into the gallery from the menu and back, and taps its members to see stars burst. The
 * first test checks the English pictures, the coin counter and that the members keep moving; the
 * second uses the sounds heard and the bursts() helper to show that a tap sets off one burst and
 * that further taps wait for its end.
 */
#include "game/scenes/rewards/SceneMember.h"
#include "game/scenes/shell/menu/SceneMenu.h"
#include "tests/game/scenes/rewards/Bursts.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace support;
using namespace testing;

TEST(Gallery, OpensFromTheMenuInItsLanguageAndMakesWayForTheBanner) {
    TestGame game({.language = LanguageId::English});
    game.store().setInt("jumlahKoin", 12345);
    game.open(SceneMenu::scene);
    game.step(1);
    game.tapOn("ButtonList");
    ASSERT_TRUE(game.stepUntilScene("SceneMember"));
    game.shot("english");
    EXPECT_THAT(game.findAll("_EN.png"), SizeIs(5));
    EXPECT_TRUE(game.sees("12345"));
    EXPECT_EQ(game.placeOf("ButtonHome"), (Vec2{65, 585}));

    const std::vector<Sight> before = game.findAll("/Member");
    game.step(0.4);
    const std::vector<Sight> later = game.findAll("/Member");
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NE(before.at(i).box, later.at(i).box) << "Member " << i + 1 << " stands still";

    game.tapOn("ButtonHome");
    EXPECT_TRUE(game.stepUntilScene("SceneMenu"));
}

TEST(Gallery, ATapOnAMemberBurstsStarsThereOneBurstAtATime) {
    TestGame game({.inIndonesia = true, .screen = {1024, 768}});
    game.open(SceneMember::scene);
    game.step(0.1);
    game.sounds();
    game.tap({400, 500});
    EXPECT_THAT(game.sounds(), IsEmpty());

    const std::vector<Vec2> middles{{163, 393}, {436, 173}, {758, 436}, {866, 118}};
    for (const Vec2 middle : middles) {
        // Off the middle by 30 both ways, yet the burst must sit exactly on the middle: it follows
        // the member and not the finger.
        game.tap(middle + Vec2{30, 30});
        game.step(0.3);
        game.shot("burst");
        // Comes 0.3 seconds into the burst and must add neither a sound nor a second burst.
        game.tap(middles.front());
        EXPECT_THAT(game.sounds(), ElementsAre("sfx/star.ogg"));
        EXPECT_THAT(bursts(game), ElementsAre(middle));
        game.step(2);
    }

    game.tap(middles.front());
    game.back();
    EXPECT_TRUE(game.stepUntilScene("SceneMenu")) << "Even during a burst";
}

} // namespace
} // namespace game
