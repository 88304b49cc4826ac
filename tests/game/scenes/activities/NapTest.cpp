/*
 * Plays the nap scene, mostly as a loop that waits for a baby's wish and grants it until none is
 * left. WholeNap runs complete naps for several setups. The Nap fixture opens the scene and then
 * replaces the request lists in CustomVar, so that a test begins with few wishes and a known first
 * one. NapTruck asks for nothing and samples the passing truck over time. Touches, seconds and
 * sounds go through TestGame, whose sounds() empties its list with each call.
 */
#include "tests/support/players/Nap.h"

#include "game/scenes/activities/nap/Scene04Tidur.h"
#include "tests/support/players/Coins.h"
#include "tests/support/players/NappyChange.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace game;
using namespace support;
using namespace testing;

constexpr auto kSwing = "sfx/tempat_tidur_goyang.ogg";
constexpr auto kLamb = "Scene04Tidur/Toy4";

// Even slots are on the left and odd ones on the right, while slots 2 and 3 form the other row:
// slot 1 is at (720, 241) and slot 2 at (302, 563).
Vec2 headAt(CharaSlot slot) {
    return TestGame::at(slot % 2 == 0 ? 302 : 720, slot < 2 ? 241 : 563);
}

// Unlocks toys 0 to count - 1, and nothing for 0. The tests call it before opening the scene.
void winToys(int count) {
    for (int toy = 0; toy < count; ++toy)
        CustomVar::setUnlockToy(ActivityNumber::Nap, toy);
}

class WholeNap : public TestWithParam<TestGame::Setup> {};

TEST_P(WholeNap, EachBabyAsksForEachThingOnceAndPaysACoin) {
    TestGame game(GetParam());
    const int babies = game.setup.babies;
    const int toys = babies == 2 ? 0 : 9;
    winToys(toys);
    game.store().setInt("statusPurchase16", 1);
    // Must come after the line above. With two babies both write statusPurchase16, and the 2 has
    // to win. With three, key 16 keeps its 1 while key 17 gets the 2, and Keranjang2 is the cradle
    // expected.
    game.store().setInt(fmt::format("statusPurchase{}", 14 + babies), 2);
    CustomVar::randomChara = {2, 0, 3, 1};
    game.open(Scene04Tidur::scene);
    EXPECT_EQ(game.engine().audio().playingMusic(), "sfx/gameplay1.ogg");
    EXPECT_THAT(game.findAll(fmt::format("Keranjang{}", babies - 1)), SizeIs(babies));
    EXPECT_THAT(game.findAll("Tidur/Toy"), SizeIs(toys));

    std::map<CharaIndex, std::vector<Wish::Kind>> asked;
    // Ends when no further wish comes. A baby that never asks would therefore show up in the
    // counts below and not as an endless loop.
    while (const auto wish = waitForWish(game)) {
        EXPECT_THAT(game.findAll("Tidur_04"), SizeIs(babies - 1));
        game.step(1);
        game.shot(fmt::format("baby{}-wish{}", wish->baby, static_cast<int>(wish->kind)));
        asked[wish->baby].push_back(wish->kind);
        ASSERT_TRUE(grant(game, *wish));
    }
    EXPECT_THAT(asked, SizeIs(babies));
    // Milk is listed twice because a Wish does not tell Milk from MilkAgain.
    EXPECT_THAT(asked, Each(Pair(_, UnorderedElementsAre(Wish::Rock, Wish::Milk, Wish::Milk, Wish::Nappy))));

    game.step(5);
    game.shot("coins");
    // Compared exactly, so no cradle may be left even slightly off its resting place. Slot 0 holds
    // character 2, so Chara3Tidur_04 has to be at (302, 241).
    for (CharaSlot slot = 0; slot < babies; ++slot)
        EXPECT_EQ(game.placeOf(fmt::format("Chara{}Tidur_04", CustomVar::randomChara[slot] + 1)), headAt(slot));
    ASSERT_TRUE(collectCoins(game, babies));
    ASSERT_TRUE(pressResultPlay(game));
    EXPECT_EQ(game.savedCoins(), 5 * babies);
    EXPECT_TRUE(game.stepUntilScene("Scene06Mandi"));
    EXPECT_EQ(CustomVar::idxCharaMandi, 0);
}

// The same count of babies comes twice with different seeds, so the test name needs both numbers.
INSTANTIATE_TEST_SUITE_P(
    , WholeNap,
    Values(TestGame::Setup{.babies = 2}, TestGame::Setup{.babies = 2, .inIndonesia = true, .seed = 2},
           TestGame::Setup{.babies = 3, .language = LanguageId::English, .screen = {1024, 768}, .seed = 3},
           TestGame::Setup{.babies = 3, .seed = 4}, TestGame::Setup{.babies = 4, .inIndonesia = true, .seed = 5},
           TestGame::Setup{.babies = 4, .screen = {1024, 768}, .seed = 6}),
    [](const auto& info) { return fmt::format("{}BabiesSeed{}", info.param.babies, info.param.seed); });

using enum NapRequest;

class Nap : public Test {
protected:
    /// Opens a nap in which the two babies have only these requests left. The first baby asks first.
    Wish openWith(std::vector<NapRequest> first, std::vector<NapRequest> second) {
        game.open(Scene04Tidur::scene);
        // Each entry is the number of requests already met, out of four. It has to agree with the
        // lists below: one request left means 3.
        CustomVar::indexChara = {4 - static_cast<int>(first.size()), 4 - static_cast<int>(second.size())};
        CustomVar::ArrayReqRandom = {std::move(first), std::move(second)};
        // Matches neither baby's position, so no baby is barred from the first draw.
        CustomVar::lastRandomChara = 2;
        const Wish wish = waitForWish(game).value();
        game.step(0.1);
        // Drops the sounds of the opening and of the wish, so that a test hears only what it
        // causes itself.
        game.sounds();
        return wish;
    }
    // Neither waits nor reports whether the bottle was taken. The caller tells by the sounds or by
    // the wish that remains.
    void dropBottleOn(CharaSlot slot) { game.drag(game.placeOf("ButtonBotol1"), headAt(slot), 1); }

    TestGame game;
};

// The first baby asks, yet its neighbour's cradle is rocked first, and those swings count as well.
TEST_F(Nap, SwingsOfAnyCradleAndOfSeveralHoldsAddUp) {
    openWith({Rock}, {Rock});
    startRocking(game, headAt(1));
    game.step(1);
    EXPECT_NEAR(game.placeOf("Chara2Tidur").x, headAt(1).x + 20, 1) << "the first swing goes toward the finger";
    game.step(1.5);
    game.shot("rocking");
    game.up(headAt(1));
    game.step(0.5);
    EXPECT_EQ(game.placeOf("Chara2Tidur"), headAt(1));

    // Three swings so far. The first request of a screen takes seven, and later ones six.
    game.down(headAt(0));
    game.move(headAt(0) - Vec2{20, 0});
    // Swings come about a second apart, the first of a hold almost at once. The 7 - 3 = 4 still
    // missing are therefore complete after about 3 s, and the arrow goes between 2.9 and 3.1 s.
    game.step(2.9);
    EXPECT_LT(game.placeOf("Chara1Mewek").x, headAt(0).x);
    EXPECT_TRUE(game.sees("Panah"));
    game.step(0.2);
    EXPECT_FALSE(game.sees("Panah"));
    EXPECT_THAT(game.loops(), ElementsAre("sfx/chara_bobok.ogg"));
    game.up(headAt(0));

    ASSERT_TRUE(waitForWish(game));
    EXPECT_THAT(game.loops(), IsEmpty());
    startRocking(game, headAt(1));
    // Nothing is carried over from the request before: six swings in one hold take about 5 s.
    game.step(4.9);
    EXPECT_TRUE(game.sees("Panah"));
    game.step(0.2);
    EXPECT_FALSE(game.sees("Panah"));
}

TEST_F(Nap, TheLastBabyDoesNotAskToBeRockedWhileItIs) {
    openWith({Rock}, {Rock});
    // These swings meet the first baby's request. The second wants rocking too, but its own cradle
    // is the one moving, so its turn has to wait.
    startRocking(game, headAt(1));
    game.step(20);
    EXPECT_FALSE(game.sees("Mewek"));
    // The cradle is still settling as this touch ends.
    game.up(headAt(1));
    game.step(5);
    EXPECT_FALSE(game.sees("Mewek"));

    // Five quiet seconds brought no wish. The end of a touch does, even one that hits no cradle,
    // now that the cradle is at rest.
    game.tap(game.at(512, 600));
    EXPECT_TRUE(game.sees("Chara2Mewek"));
    EXPECT_TRUE(game.sees("Panah"));
}

TEST_F(Nap, OnlyTheRightThingMeetsARequest) {
    openWith({Rock}, {Milk});
    dropBottleOn(0);
    startRocking(game, headAt(0));
    game.step(0.6);
    game.up(headAt(0));
    EXPECT_THAT(game.sounds(), ElementsAre("sfx/bendabalik.ogg"));
    // With two babies there are no cradles in the back row.
    startRocking(game, headAt(2));
    game.step(8);
    game.up(headAt(2));
    // The cries are the baby still asking after eight seconds. Rocking where no cradle stands adds
    // no swings.
    EXPECT_THAT(game.sounds(), ElementsAre("sfx/chara_menangis1.ogg", "sfx/chara_menangis1.ogg"));

    ASSERT_TRUE(grant(game, {Wish::Rock, 0, headAt(0)}));
    ASSERT_TRUE(waitForWish(game));
    startRocking(game, headAt(1));
    // Far longer than rocking would need, but this baby wants milk. The bottle that follows goes
    // to the wrong baby, so the wish stays open.
    game.step(10);
    game.up(headAt(1));
    dropBottleOn(0);
    EXPECT_TRUE(game.sees("Chara2Mewek"));
}

TEST_F(Nap, ABabyTakesOneBottleForOneRequest) {
    openWith({Milk}, {Milk});
    dropBottleOn(0);
    game.step(0.5);
    game.shot("drinking");
    // While the baby drinks, rocking is ignored without a sound and a second bottle is refused.
    startRocking(game, headAt(0));
    game.step(0.1);
    game.up(headAt(0));
    dropBottleOn(0);
    EXPECT_THAT(game.sounds(), ElementsAre("sfx/minum.ogg", "sfx/bendabalik.ogg"));

    ASSERT_TRUE(grant(game, waitForWish(game).value()));
    game.step(1);
    game.sounds();
    // Both babies have had their milk and nothing is left to ask for, so this bottle is a miss.
    dropBottleOn(1);
    game.step(5);
    startRocking(game, headAt(0));
    game.step(0.1);
    game.up(headAt(0));
    EXPECT_THAT(game.sounds(), ElementsAre("sfx/bendabalik.ogg"));

    ASSERT_TRUE(collectCoins(game, 2));
    // All coins are in, so back goes on to the next activity instead of to the menu.
    game.back();
    EXPECT_TRUE(game.stepUntilScene("Scene06Mandi"));
}

TEST_F(Nap, ABabyDozesOffAfterItsChangeAndSnoresOnlyWhileItSleeps) {
    ASSERT_TRUE(grant(game, openWith({Diaper}, {Milk})));
    EXPECT_TRUE(game.sees("Chara1Tidur_02"));
    const Wish second = waitForWish(game).value();
    game.step(0.3);
    // The baby that is asking does not snore. The second one joins in once its own wish is met.
    EXPECT_THAT(game.findAll("Zzzz"), SizeIs(1));

    ASSERT_TRUE(grant(game, second));
    game.step(3);
    EXPECT_THAT(game.findAll("Zzzz"), SizeIs(2));
}

TEST_F(Nap, ANappyChangeLeftUnfinishedStartsTheNapOver) {
    openWith({Diaper}, {Milk});
    game.tapOn("Scene04Tidur/Popok");
    ASSERT_TRUE(game.stepUntilScene("Scene05GantiPopok"));
    ASSERT_TRUE(playNappyStep(game, 1));
    game.back();
    ASSERT_TRUE(game.stepUntilScene("Scene04Tidur"));
    int wishes = 0;
    for (; const auto wish = waitForWish(game); ++wishes)
        ASSERT_TRUE(grant(game, *wish));
    // Two babies with four requests each. Had the nap gone on where it was left, at most two
    // wishes would have come.
    EXPECT_EQ(wishes, 8);
}

TEST_F(Nap, AFinishedChangeOfAnEarlierDayIsForgotten) {
    // Set before the scene opens, as if left over from a finished nappy change. The nap must then
    // run as usual.
    CustomVar::habisdariPopok = true;
    ASSERT_TRUE(grant(game, openWith({Milk}, {Milk})));
    game.step(2.3);
    EXPECT_THAT(game.findAll("Tidur_04"), SizeIs(2));

    game.back();
    EXPECT_TRUE(game.stepUntilScene("SceneMenu"));
}

TEST_F(Nap, AToyCanBeThrownAboutExceptBetweenRequests) {
    winToys(4);
    const Wish wish = openWith({Milk}, {Milk});
    // Relies on findAll() listing things from back to front. It keeps the lamb and the cradles and
    // returns the last one, so at least one of them must be in view.
    const auto frontmost = [&] {
        std::vector<Sight> things = game.findAll("Scene04Tidur/");
        std::erase_if(things,
                      [](const Sight& thing) { return !Value(thing.picture, ContainsRegex("Toy4|Keranjang")); });
        return things.back().picture;
    };
    game.step(2);
    EXPECT_THAT(frontmost(), HasSubstr("Keranjang"));
    game.drag(game.placeOf(kLamb), {1360, 760});
    game.step(0.02);
    // The finger goes far into the corner, but the toy is held at (1000, 700).
    EXPECT_EQ(game.placeOf(kLamb), game.at(1000, 700));

    // It lands on the cradle's ledge, in front of the cradle.
    game.drag(game.placeOf(kLamb), game.at(302, 220));
    game.step(6);
    const Sight lamb = game.find(kLamb).value();
    EXPECT_NEAR(lamb.box.center().y, 170 + lamb.box.height / 3, 3);
    EXPECT_THAT(frontmost(), HasSubstr(kLamb));
    EXPECT_THAT(game.sounds(), Not(Contains(kSwing)));

    ASSERT_TRUE(grant(game, wish));
    // Between two requests the toy does not follow the finger, so its height stays that of the
    // ledge.
    game.drag(game.placeOf(kLamb), game.at(512, 600));
    EXPECT_NEAR(game.placeOf(kLamb).y, lamb.box.center().y, 3);
}

TEST_F(Nap, AToyInFrontOfTheNappyBalloonTakesTheTouch) {
    winToys(4);
    openWith({Diaper}, {Milk});
    // Covers the balloon with the toy. The tap below is aimed at the balloon's centre, where the
    // toy now lies on top.
    game.drag(game.placeOf(kLamb), game.placeOf("BalonKata"));
    game.tapOn("BalonKata");
    EXPECT_FALSE(game.stepUntilScene("Scene05GantiPopok", 1));
}

// The parameter is the screen width.
class NapTruck : public TestWithParam<float> {};

TEST_P(NapTruck, DrivesInAndOutBeyondTheEdgesEveryTwelveSecondsAndOpensTheAdWhereverItShows) {
    const float width = GetParam();
    TestGame game({.inIndonesia = true, .screen = {width, 768}});
    game.open(Scene04Tidur::scene);
    // Sampled every 0.05 s over two trips. The truck drives about 7 units a sample, so where it shows, it has either
    // moved on by so little or just come in at the right edge; and where it stops showing, it has just left at the
    // left.
    constexpr float kMostInASample = 20;
    // The box of the previous sample, empty while the truck was out of view. Comparing it with the
    // current one tells driving, arriving and leaving apart.
    std::optional<Rect> last;
    std::vector<double> arrivals;
    bool tappedAtTheEdge = false;
    // 520 steps of 0.05 s make 26 s. Three arrivals 12 s apart span 24 s, so they fit if the first
    // comes within 2 s.
    for (int sample = 0; sample <= 26 * 20; ++sample) {
        const std::optional<Sight> seen = game.find("TrukLewat");
        if (seen && last) {
            EXPECT_LT(std::abs(seen->box.x - last->x), kMostInASample) << "jumps in view at " << game.now() << " s";
        }
        if (seen && !last) {
            arrivals.push_back(game.now());
            EXPECT_GT(seen->box.x, width - kMostInASample) << "appears in view at " << game.now() << " s";
        }
        if (!seen && last) {
            EXPECT_LT(last->right(), kMostInASample) << "vanishes in view at " << game.now() << " s";
        }
        // Holds while the truck straddles the right edge with more than 20 units in view, so that
        // the tap 10 units inside the edge hits it.
        if (seen && !tappedAtTheEdge && seen->box.x < width - 20 && seen->box.right() > width) {
            game.java->takeCalls();
            game.tap({width - 10, seen->box.center().y});
            EXPECT_THAT(game.java->takeCalls(), Contains(HasSubstr("openOtherApp("))) << "the truck half in view";
            tappedAtTheEdge = true;
        }
        last = seen ? std::optional(seen->box) : std::nullopt;
        game.step(0.05);
    }
    ASSERT_EQ(arrivals.size(), 3U) << testing::PrintToString(arrivals);
    // An arrival is noticed up to one sample late, so the gap may be off by 0.05 s.
    EXPECT_NEAR(arrivals[1] - arrivals[0], 12, 0.06);
    EXPECT_NEAR(arrivals[2] - arrivals[1], 12, 0.06);
    EXPECT_TRUE(tappedAtTheEdge);

    game.step(3.9);
    game.shot("truck");
    const float x = game.placeOf("TrukLewat").x;
    game.step(12);
    EXPECT_NEAR(game.placeOf("TrukLewat").x, x, 1);
    game.java->takeCalls();
    game.tapOn("TrukLewat");
    EXPECT_THAT(game.java->takeCalls(), Contains(HasSubstr("openOtherApp(")));
}

INSTANTIATE_TEST_SUITE_P(, NapTruck, Values(1366.0F, 1024.0F),
                         [](const auto& info) { return fmt::format("{}Wide", info.param); });

} // namespace
