/*
 * Plays the daily wheel in a simulated game, from the offer through the drag to the payout. The
 * wedge that wins is read off the screen, as the picture nearest the stopper, and what it promises
 * is then compared with the saved coins, the texts, the pictures and the sounds. So the drawn
 * wheel and the paid prize are checked against each other. A visit must come before the offer is
 * taken, and the offer before a drag can turn the wheel. Between visits, the spin's date and the
 * last wedge live on in the saved progress.
 */
#include "game/scenes/rewards/wheel/SceneWheelofFortune.h"
#include "game/scenes/shell/menu/SceneMenu.h"
#include "tests/support/TestGame.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace {

using namespace support;
using game::LanguageId;
using testing::ElementsAre;
using testing::IsEmpty;

/// What each wedge's picture promises.
const std::map<std::string, int> kPromises{
    {"Wheel25coins", 250}, {"Wheel10Coins1", 100}, {"Wheel10Coins2", 100}, {"Wheel5Coins1", 50},
    {"Wheel5Coins2", 50},  {"Wheel5Coins3", 50},   {"WheelZonk1", 0},      {"WheelZonk2", 0},
};

// Opens the wheel's scene and lets 0.8 seconds pass before the caller looks for anything on it.
void visit(TestGame& game) {
    game.open(game::SceneWheelofFortune::scene);
    game.step(0.8);
}

void takeOffer(TestGame& game) {
    game.tapOn("ButtonFreeSpin");
    game.step(0.6);
}

// Measures the straight distance from each picture in kPromises to the stopper and gives the name
// of the nearest. All eight wedges have to be on screen. In a tie the first name in the map's
// order wins.
std::string wedgeAtStopper(TestGame& game) {
    const auto distance = [&](const auto& wedge) {
        const Vec2 offset = game.placeOf(wedge.first) - game.placeOf("WheelStopper");
        return std::hypot(offset.x, offset.y);
    };
    // The empty braces keep the default less-than. The distance is the projection, so map entries
    // are compared by how far away their pictures are.
    return std::ranges::min_element(kPromises, {}, distance)->first;
}

TEST(Wheel, StopsOnTheWedgeThatItPaysAndNeverTwiceRunning) {
    TestGame game;
    std::set<std::string> seen;
    // The first spin is held to the same rule as the others: it may not stop on this wedge.
    std::string last = "Wheel25coins";
    int coins = 0;
    // A month at least, so that a repeat has its chance.
    for (int day = 0; day < 30 || (day < 90 && seen.size() < kPromises.size()); ++day) {
        // The previous round saved its date, and a second visit on the same day offers no spin. An
        // old year under this key makes the bonus due again.
        game.store().setInt("Y", 2000);
        // As after a restart: only the saved progress knows yesterday's wedge.
        game::CustomVar::randomHadiahTerakhir = -1;
        visit(game);
        takeOffer(game);
        // Each day's drag leaves the wheel at another angle.
        game.drag(game.at(520, 600), game.at(700, static_cast<float>(600 - day % 10 * 50)));
        // Outlasts the spin and the showing of its result, because the checks below look only once
        // and do not wait.
        game.step(17.2);

        const std::string wedge = wedgeAtStopper(game);
        SCOPED_TRACE(wedge);
        const int prize = kPromises.at(wedge);
        // std::exchange hands over the previous day's wedge and stores today's in one step, so the
        // next round compares with the right one even if this check fails.
        EXPECT_NE(wedge, std::exchange(last, wedge));
        // The macro evaluates its arguments once, so the total grows by one prize a day: prizes of
        // 100, 0 and 250 expect 100, 100 and 350.
        EXPECT_EQ(game.savedCoins(), coins += prize);
        EXPECT_TRUE(game.sees(prize > 0 ? "SELAMAT!" : "Oops! Ayo, coba lagi!"));
        EXPECT_TRUE(game.sees(prize > 0 ? "CoinsAdded" : "CoinsZong"));
        EXPECT_TRUE(game.sees(prize > 0 ? "WheelChara_01" : "WheelChara_02"));
        // On a blank wedge only the pair is ruled out, so a "0" seen somewhere by itself does no
        // harm.
        EXPECT_EQ(game.sees(std::to_string(prize)) && game.sees("KOIN BERHASIL DITAMBAHKAN!"), prize > 0);
        EXPECT_EQ(game.sounds().back(), prize > 0 ? "sfx/applause.ogg" : "sfx/lose.ogg");
        EXPECT_FALSE(game::CustomVar::isDailyBonus());
        if (seen.insert(wedge).second)
            game.shot(wedge);
    }
    EXPECT_EQ(seen.size(), kPromises.size());
}

TEST(Wheel, GivesOneSpinADayHoweverOftenItIsTapped) {
    TestGame game({.language = LanguageId::English, .screen = {1024, 768}});
    visit(game);
    game.shot("offer");
    // Kept as a point, so that the later taps land there whatever the screen shows by then.
    const Vec2 button = game.placeOf("ButtonFreeSpin1_EN");
    // Reading the sounds also empties the list, so the check after the result covers only what
    // follows the first tap.
    game.sounds();
    // 900 taps, one a frame for 15 seconds: the first takes the offer and the others must neither
    // restart the spin nor add another.
    for (int frame = 0; frame < 15 * 60; ++frame) {
        game.tap(button);
        game.step(1.0 / 60);
    }
    game.shot("stopping");
    // The date appears in the saved progress when the prize is paid, which makes it the signal for
    // the end of the spin. Before that the key is missing and reads as 0.
    ASSERT_TRUE(game.stepUntil([&] { return game.saved().getInt("Y", 0) != 0; }, 2));
    const int prize = kPromises.at(wedgeAtStopper(game));
    ASSERT_GT(prize, 0) << "this seed should win";
    EXPECT_EQ(game.savedCoins(), prize) << "saved together with the date";
    // One more tap after the payout, followed by more time than a whole spin takes, would reveal a
    // second prize.
    game.tap(button);
    game.step(20);
    game.shot("result");
    EXPECT_THAT(game.sounds(),
                ElementsAre("sfx/touch.ogg", "sfx/gearwheel1.ogg", "sfx/cringresult.ogg", "sfx/applause.ogg"));
    EXPECT_TRUE(game.sees("CONGRATULATIONS!") && game.sees("COIN HAS BEEN ADDED!"));

    visit(game);
    game.shot("tomorrow");
    EXPECT_TRUE(game.sees("Warning_EN"));
    EXPECT_FALSE(game.sees("ButtonFreeSpin"));
    // A mouse can be dragged out of the window, to where the button waits.
    game.drag(game.placeOf("ButtonHome"), game.at(757, 1021));
    game.step(1);
    game.tap(game.at(512, 384));
    game.step(20);
    EXPECT_EQ(game.savedCoins(), prize);
    EXPECT_THAT(game.sounds(), IsEmpty());
}

TEST(Wheel, FollowsTheFingerUntilItPassesTheLeft) {
    TestGame game({.inIndonesia = true});
    visit(game);
    game.shot("offer");
    takeOffer(game);
    game.shot("armed");
    game.down(game.at(520, 600));
    game.move(game.at(750, 384));
    EXPECT_EQ(wedgeAtStopper(game), "Wheel5Coins1");
    // 383 and 400 lie on either side of 384, the height used on the right above. At 383 the wheel
    // still rests where the finger left it a second later; the move to 400 sets it spinning.
    game.move(game.at(300, 383));
    game.step(1);
    EXPECT_EQ(wedgeAtStopper(game), "Wheel5Coins3");
    EXPECT_THAT(game.engine().audio().loopingEffects(), ElementsAre("sfx/gearwheel1.ogg"));

    game.move(game.at(300, 400));
    game.step(12.1);
    EXPECT_THAT(game.engine().audio().loopingEffects(), IsEmpty());
    // 12.1 and 3.8 seconds make 15.9, when the bonus is still due. The next 0.2 reach 16.1, so the
    // payout falls about 16 seconds after the wheel was let go.
    game.step(3.8);
    EXPECT_TRUE(game::CustomVar::isDailyBonus());
    game.step(0.2);
    EXPECT_FALSE(game::CustomVar::isDailyBonus()) << "it spun with the finger still down";
}

TEST(Wheel, KeepsTheSpinOfAPlayerWhoLeavesBeforeTheResult) {
    TestGame game;
    game.open(game::SceneMenu::scene);
    ASSERT_TRUE(game.stepUntil([&] { return game.sees("Ayo, cek bonus harianmu !"); }));
    game.step(1);
    game.tapOn("Kado");
    ASSERT_TRUE(game.stepUntilScene("SceneWheelofFortune", 1));
    game.step(0.8);
    takeOffer(game);
    game.drag(game.at(520, 600), game.at(700, 500));
    game.step(5);
    game.back();
    ASSERT_TRUE(game.stepUntilScene("SceneMenu", 1));
    EXPECT_THAT(game.engine().audio().loopingEffects(), IsEmpty());
    // With the 5 seconds before leaving, this passes the 16 that a spin takes, so a payout that
    // outlived its scene would show up in the coins.
    game.step(15);
    EXPECT_EQ(game.savedCoins(), 0);
    // The wedge is saved before the result is shown, although neither the coins nor the day's
    // bonus have changed hands yet.
    EXPECT_GT(game.saved().getInt("randomHadiahTerakhir", 0), 0);
    game.tapOn("ButtonPrize");
    ASSERT_TRUE(game.stepUntilScene("SceneWheelofFortune", 1));
    game.step(0.8);
    EXPECT_TRUE(game.sees("ButtonFreeSpin"));
}

} // namespace
