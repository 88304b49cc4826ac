/*
 * Plays the lunch scene through a TestGame, which takes drags, taps and simulated seconds and
 * reports pictures, sounds, saved coins and Java calls. The stages build on one another: fill the
 * blender, run it, pour into the bowls, feed the babies, collect the coins. A test plays up to the
 * stage it is about and then steers by hand. Calling sounds() hands over what was heard since the
 * last call, so a bare call before a check throws away older sounds. The baby order and the
 * opening flag live in CustomVar, outside the game object, and are set by the tests that depend on
 * them.
 */
#include "tests/support/players/Lunch.h"

#include "game/platform/KirwaAds.h"
#include "game/scenes/activities/lunch/Scene03Maksi.h"
#include "tests/support/players/Coins.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace game;
using namespace support;
using namespace testing;

// Heard when a dragged thing is let go where it is not accepted. Matching the whole list against
// it also proves that nothing else sounded.
constexpr auto kMiss = "sfx/bendabalik.ogg";
constexpr auto kHand = "TanganPointer";

// Takes the expected centre in scene units and converts it with at(). The tolerance of 0.1 leaves
// room for float rounding but not for a thing that is still moving.
bool standsAt(TestGame& game, const char* picture, float x, float y) {
    return distance(game.placeOf(picture), game.at(x, y)) < 0.1F;
}

// Opens the scene itself, so a test calls it on a fresh game. The stages are lambdas because the
// second may not start before the first has been played.
Played playUntilPouring(TestGame& game) {
    game.open(Scene03Maksi::scene);
    return inTurn([&] { return fillBlender(game); }, [&] { return runBlender(game); });
}

Played playUntilFeeding(TestGame& game) {
    return inTurn([&] { return playUntilPouring(game); }, [&] { return fillBowls(game); });
}

class LunchMeal : public TestWithParam<TestGame::Setup> {};

// Covers the whole meal. The ASSERTs stop it at the first stage that fails, since later checks
// would mean nothing without it.
TEST_P(LunchMeal, FeedsEachBabyThreeSpoonfulsAndPaysForIt) {
    TestGame game(GetParam());
    const int babies = game.setup.babies;
    // Must be set before the scene opens. No slot holds its own number, so code that confuses slot
    // and character is caught.
    CustomVar::randomChara = {2, 3, 0, 1};
    ASSERT_TRUE(playUntilFeeding(game));
    EXPECT_EQ(game.engine().audio().playingMusic(), "sfx/gameplay.ogg");
    EXPECT_THAT(game.findAll("BayiKursi"), SizeIs(babies));
    EXPECT_THAT(game.findAll("SupJadi"), SizeIs(babies));

    game.sounds();
    ASSERT_TRUE(feedBabies(game));
    const auto sounds = game.sounds();
    // With two babies, slots 0 and 1 hold characters 2 and 3, so nyam3 and nyam4 sound three times
    // each, and nyam1 and nyam2 never.
    for (CharaSlot slot = 0; slot < kMostBabies; ++slot)
        EXPECT_THAT(
            sounds,
            Contains(fmt::format("sfx/nyam{}.ogg", CustomVar::randomChara[slot] + 1)).Times(slot < babies ? 3 : 0));
    game.step(1.9);
    EXPECT_FALSE(game.sees("Chara3KepalaNgunyah"));
    // The stars come between 1.9 and 3.9 s after feeding. This check also empties the sound list,
    // so the count below covers the last two seconds alone.
    EXPECT_THAT(game.sounds(), Not(Contains("sfx/star.ogg")));
    game.step(2);
    game.shot("coins");
    EXPECT_THAT(game.sounds(), Contains("sfx/star.ogg").Times(babies));

    ASSERT_TRUE(collectCoins(game, babies));
    game.step(1.7);
    // The name is part of both Panel3_EN and Panel3_ID, so neither panel may show yet.
    EXPECT_FALSE(game.sees("Panel3"));
    game.step(1.3);
    game.shot("result");
    EXPECT_TRUE(game.sees(game.setup.language == LanguageId::English ? "Panel3_EN" : "Panel3_ID"));
    EXPECT_EQ(game.savedCoins(), 5 * babies);
}

// Covers two, three and four babies while also varying language, screen and country. The count
// alone makes the test names unique, so a second setup with the same count would need a longer
// name.
INSTANTIATE_TEST_SUITE_P(, LunchMeal,
                         Values(TestGame::Setup{.babies = 2},
                                TestGame::Setup{.babies = 3, .language = LanguageId::English, .screen = {1024, 768}},
                                TestGame::Setup{.babies = 4, .inIndonesia = true}),
                         [](const auto& info) { return fmt::format("{}Babies", info.param.babies); });

TEST(Lunch, ATrayComesBackFromAMissAndReleasesItsOwnPiecesInTheBlender) {
    TestGame game;
    game.open(Scene03Maksi::scene);
    const Vec2 mouth = game.at(490, 300);
    game.step(2);
    game.drag(game.placeOf("TomatUtuh"), mouth);
    EXPECT_THAT(game.sounds(), Not(Contains("sfx/sayurmasuk.ogg"))) << "the opening is not over";

    game.step(1);
    // Remembered before the miss, so that both the place and the size of the returned tray can be
    // compared with it.
    const Rect tomato = game.find("TomatUtuh")->box;
    EXPECT_TRUE(game.sees(kHand));
    game.drag(tomato.center(), game.at(900, 500));
    EXPECT_THAT(game.sounds(), ElementsAre(kMiss));
    // Tried while the tomato tray is still on its way home. Silence means that the carrot was not
    // even picked up, as a refused drop would sound kMiss.
    game.drag(game.placeOf("WortelUtuh"), mouth);
    game.step(0.5);
    EXPECT_THAT(game.sounds(), IsEmpty()) << "nothing is taken while the tray goes back";
    EXPECT_LT(distance(game.placeOf("TomatUtuh"), tomato.center()), 0.1F);
    EXPECT_FLOAT_EQ(game.find("TomatUtuh")->box.width, tomato.width);

    game.drag(tomato.center(), mouth);
    game.step(1);
    EXPECT_FALSE(game.sees("TomatUtuh"));
    EXPECT_THAT(game.findAll("Potongan"), AllOf(SizeIs(2), Each(Field(&Sight::picture, HasSubstr("Tomat")))));
    EXPECT_FALSE(game.sees(kHand));

    game.sounds();
    game.drag(game.at(487, 279), mouth);
    game.tapOn("BlenderButton");
    EXPECT_THAT(game.sounds(), IsEmpty()) << "an emptied tray counts once, and the button waits for all four";
}

TEST(Lunch, TheBlenderRunsForFiveSecondsAndThenUntilItIsSwitchedOff) {
    TestGame game;
    game.open(Scene03Maksi::scene);
    ASSERT_TRUE(fillBlender(game));
    game.step(1);
    game.sounds();
    game.tapOn("BlenderButton");
    game.step(5.3);
    // This tap comes too early to count: the button clicks once for both taps, and the blender is
    // still looping ten seconds later.
    game.tapOn("BlenderButton");
    EXPECT_THAT(game.sounds(),
                AllOf(Contains("sfx/tombolblender.ogg").Times(1), Contains("sfx/balonKata1.ogg").Times(4)));
    EXPECT_FALSE(game.sees("Piring")) << "the plates have left even a wide screen";
    EXPECT_FALSE(game.sees("Potongan"));

    game.step(10);
    EXPECT_THAT(game.engine().audio().loopingEffects(), ElementsAre("sfx/blender.ogg"));
    game.tapOn("BlenderButton");
    game.step(0.6);
    EXPECT_THAT(game.engine().audio().loopingEffects(), IsEmpty());
    EXPECT_TRUE(game.sees("BlenderPenuh"));
}

TEST(Lunch, TheJarFillsEachBowlOfTheDayOnceAndGoesBackOnlyBeforeTheFirst) {
    TestGame game({.babies = 3});
    ASSERT_TRUE(playUntilPouring(game));
    game.sounds();
    // The place of a fourth baby, which is empty on a day of three. The jar is still full, so it
    // flies home after the miss.
    game.drag(game.placeOf("BlenderPenuh"), game.at(889, 305));
    game.step(0.6);
    EXPECT_THAT(game.sounds(), ElementsAre(kMiss)) << "nobody sits there";
    EXPECT_TRUE(standsAt(game, "BlenderPenuh", 511, 183));

    game.drag(game.placeOf("BlenderPenuh"), game.placeOf("Mangkuk3"));
    game.step(1);
    EXPECT_TRUE(standsAt(game, "BlenderTuang_02", 135 + 80, 305 + 100));
    EXPECT_FALSE(game.sees("BlenderPenuh"));
    game.step(2.8);
    game.sounds();
    // The third bowl is already filled. Once the jar has poured, a useless drop leaves it standing
    // where it was let go, without a sound.
    game.drag(game.placeOf("BlenderKalong1"), game.placeOf("Mangkuk3"));
    game.step(1);
    EXPECT_TRUE(standsAt(game, "BlenderKalong1", 135, 305));
    // The target is in screen units, close to the corner. The jar is held back so that its box
    // ends exactly at 1366 and 768.
    game.drag(game.placeOf("BlenderKalong1"), {1360, 760});
    EXPECT_FLOAT_EQ(game.find("BlenderKalong1")->box.right(), 1366);
    EXPECT_FLOAT_EQ(game.find("BlenderKalong1")->box.top(), 768);
    EXPECT_THAT(game.sounds(), IsEmpty());

    game.drag(game.placeOf("BlenderKalong1"), game.placeOf("Mangkuk2"));
    game.step(3.8);
    game.drag(game.placeOf("BlenderKalong2"), game.placeOf("Mangkuk1"));
    game.step(1);
    EXPECT_TRUE(standsAt(game, "BlenderTuang_03", 377 + 80, 306 + 150));
    game.step(3.2);
    // After the third and last bowl the empty jar goes home by itself.
    EXPECT_TRUE(standsAt(game, "BlenderKalong3", 511, 184));
}

TEST(Lunch, TheHandShowsTheWayToEachBowlOfTheDayUntilTheJarIsTouched) {
    TestGame game({.babies = 3});
    ASSERT_TRUE(playUntilPouring(game));
    const auto handAfter = [&](double seconds) {
        game.step(seconds);
        return game.placeOf(kHand).x;
    };
    // It rests at each bowl in the same pose, and after the third it starts over.
    const float first = handAfter(1.7);
    // Distances are taken from the first rest, so the hand's offset from a bowl cancels out. The
    // second rest is 242 further right and the third 516. A full round takes 2.4 + 2.4 + 2.6 = 7.4
    // s.
    EXPECT_NEAR(handAfter(2.4) - first, 447 - 205, 0.1);
    EXPECT_NEAR(handAfter(2.4) - first, 721 - 205, 0.1);
    EXPECT_NEAR(handAfter(2.6), first, 0.1);

    game.tapOn("BlenderPenuh");
    EXPECT_FALSE(game.stepUntil([&] { return game.sees(kHand); }, 5));
}

TEST(Lunch, ASpoonFeedsOnlyItsOwnBabyWhenFullAndBetweenChews) {
    TestGame game;
    ASSERT_TRUE(playUntilFeeding(game));
    // Waits long enough for a spoon to get home before returning the sounds, so that the next drag
    // can find it there.
    const auto heardAfterWaiting = [&] {
        game.step(0.55);
        return game.sounds();
    };
    game.sounds();
    game.drag(game.at(134, 254), game.at(134, 311));
    EXPECT_THAT(heardAfterWaiting(), IsEmpty()) << "an empty seat has no spoon";
    game.drag(game.placeOf("Sendok1"), game.placeOf("Chara1Ngekek"), 1);
    EXPECT_THAT(heardAfterWaiting(), ElementsAre(kMiss)) << "the spoon is empty";

    // The same two points as above, but without the last argument. This time the spoon meets the
    // porridge on the way, fills, and does not get as far as the mouth.
    game.drag(game.placeOf("Sendok1"), game.placeOf("Chara1Ngekek"));
    EXPECT_THAT(heardAfterWaiting(), ElementsAre("sfx/ambilbubur.ogg")) << "scooping ends the drag";
    // One of three spoonfuls is gone, so the bowl has shrunk to two thirds. The neighbour's
    // untouched bowl gives the full width.
    EXPECT_NEAR(game.findAll("SupJadi")[0].box.width / game.findAll("SupJadi")[1].box.width, 2.0 / 3, 0.001);
    game.drag(game.placeOf("Sendok1"), game.placeOf("Chara2Ngekek"));
    EXPECT_THAT(heardAfterWaiting(), ElementsAre(kMiss)) << "that is the neighbour";
    EXPECT_TRUE(standsAt(game, "Sendok1", 379, 253));
    // There is no scoop before this offer. It succeeds only because the refused spoon kept its
    // porridge.
    offerSpoon(game, 0);
    EXPECT_THAT(heardAfterWaiting(), ElementsAre("sfx/nyam1.ogg")) << "it came home full";

    // Scooping is allowed while the baby chews, but offering is not. The refused spoon stays full
    // and is offered again below.
    scoop(game, 0);
    offerSpoon(game, 0);
    EXPECT_TRUE(game.sees("Chara1KepalaNgunyah"));
    EXPECT_THAT(heardAfterWaiting(), ElementsAre("sfx/ambilbubur.ogg", kMiss)) << "the baby is still chewing";
    game.step(0.3);
    offerSpoon(game, 0);
    game.step(1.7);
    scoop(game, 0);
    offerSpoon(game, 0);
    EXPECT_THAT(heardAfterWaiting(), Contains("sfx/nyam1.ogg").Times(2));

    game.step(2);
    scoop(game, 0);
    EXPECT_THAT(heardAfterWaiting(), ElementsAre(kMiss)) << "the bowl is empty";
    // The spoon stays at (407, 326) instead of returning to its home at (379, 253).
    EXPECT_TRUE(standsAt(game, "Sendok1", 377 + 30, 306 + 20));
}

TEST(Lunch, BackLeavesForTheMenuEvenWhileTheBlenderRuns) {
    TestGame game;
    game.open(Scene03Maksi::scene);
    ASSERT_TRUE(fillBlender(game));
    game.step(1);
    game.tapOn("BlenderButton");
    // Two seconds into the run the button cannot stop the blender yet, but leaving must still end
    // its loop.
    game.step(2);
    game.back();
    ASSERT_TRUE(game.stepUntilScene("SceneMenu", 1));
    EXPECT_THAT(game.engine().audio().loopingEffects(), IsEmpty());
    EXPECT_EQ(game.engine().audio().playingMusic(), "sfx/theme.ogg");
}

// True plays lunch to its end. False presses back once the last coin is collected, without waiting
// for the result.
class LunchOver : public TestWithParam<bool> {};

TEST_P(LunchOver, LeadsToAFreshNapByPlayOrAsSoonAsTheLastCoinIsInByBack) {
    TestGame game;
    game.open(Scene03Maksi::scene);
    KirwaAds::showInterstitial(false); // The first request of a run shows nothing.
    // Cleared so that finding it true afterwards proves that leaving lunch has set it.
    CustomVar::openScene = false;
    if (GetParam()) {
        ASSERT_TRUE(playLunch(game));
    } else {
        ASSERT_TRUE(playUntilFeeding(game));
        ASSERT_TRUE(feedBabies(game));
        ASSERT_TRUE(collectCoins(game, 2));
        game.back();
    }
    ASSERT_TRUE(game.stepUntilScene("Scene04Tidur", 1));
    EXPECT_TRUE(CustomVar::openScene);
    EXPECT_THAT(game.java->takeCalls(), Contains(HasSubstr("showInterstitial")));
}

INSTANTIATE_TEST_SUITE_P(, LunchOver, Bool());

class LunchAds : public TestWithParam<bool> {};

TEST_P(LunchAds, ShowAndOpenOnlyInIndonesiaAndAlsoWhileFrozen) {
    const bool inIndonesia = GetParam();
    TestGame game({.inIndonesia = inIndonesia, .screen = {1024, 768}});
    game.open(Scene03Maksi::scene);
    // At one second the opening still holds the trays, and the advertisements must answer all the
    // same. Three places are tapped, yet two openings are expected in Indonesia and none
    // elsewhere.
    game.step(1);
    game.tap(game.at(300, 720));
    game.tap(game.at(706, 665));
    game.tap(game.at(872, 650));
    EXPECT_THAT(game.java->takeCalls(), Contains(HasSubstr("openOtherApp")).Times(inIndonesia ? 2 : 0));
    EXPECT_EQ(game.sees("native_data"), inIndonesia);
    game.shot("title");
    game.step(3);
    game.shot("icon");
}

INSTANTIATE_TEST_SUITE_P(, LunchAds, Bool());

} // namespace
