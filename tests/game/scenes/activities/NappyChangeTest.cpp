/*
 * Plays the nappy change as eight numbered steps, from the tabs of the old nappy to the laughing
 * baby. A test gets to its step with openAtStep(), which plays the earlier steps and waits for the
 * hint, and then makes its own drags, right or wrong. Sounds and pictures show what was accepted.
 * What the change hands back to the nap travels through flags in CustomVar: habisdariPopok for a
 * finished change and openScene for a nap that has to start over.
 */
#include "tests/support/players/NappyChange.h"

#include "game/platform/KirwaAds.h"
#include "game/scenes/activities/nap/Scene04Tidur.h"
#include "game/scenes/activities/nappy/Scene05GantiPopok.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace game;
using namespace support;
using namespace testing;

constexpr auto kFold = "sfx/popokBuka.ogg";
constexpr auto kMiss = "sfx/bendabalik.ogg";

// Plays both ends of the range and returns the first failure. An empty range, such as 1 to 0 when
// opening at step 1, succeeds without doing anything.
Played playSteps(TestGame& game, int first, int last) {
    for (int step = first; step <= last; ++step)
        if (const Played played = playNappyStep(game, step); !played)
            return played;
    return {};
}

/// Plays up to the start of a step.
Played openAtStep(TestGame& game, int step) {
    game.open(Scene05GantiPopok::scene);
    const Played reached =
        inTurn([&] { return playSteps(game, 1, step - 1); },
               [&] { return waitFor(game, "the hand of the hint", [&] { return game.sees("TanganPointer"); }); });
    // Forgets the sounds of the steps before, so that the test starts with an empty list.
    game.sounds();
    return reached;
}

class NappyChangeOf : public TestWithParam<CharaIndex> {};

TEST_P(NappyChangeOf, TakesTheBabyFromCryingToCalmToLaughing) {
    const CharaIndex baby = GetParam();
    TestGame game({.inIndonesia = baby % 2 == 1, .screen = {baby < 2 ? 1366.0F : 1024.0F, 768}});
    CustomVar::randomChara = {3, 2, 1, 0};
    // The order is reversed, so slot 3 - baby holds the wanted character: baby 1 is in slot 2.
    CustomVar::rChara = 3 - baby;
    game.open(Scene05GantiPopok::scene);
    const std::string cry = fmt::format("sfx/chara_menangis{}.ogg", baby + 1);
    // The seconds between cries, by character. One cry has been heard shortly before that time is
    // up, and the next one falls within the following 0.2 s.
    game.step(std::array{4.0, 7.0, 5.5, 7.0}[baby] - 0.1);
    EXPECT_THAT(game.sounds(), Contains(cry).Times(1));
    game.step(0.2);
    EXPECT_THAT(game.sounds(), ElementsAre(cry));

    ASSERT_TRUE(playSteps(game, 1, 5));
    game.step(2);
    game.shot("powder");
    EXPECT_TRUE(game.sees(fmt::format("Chara{}Mewek", baby + 1)));
    ASSERT_TRUE(playSteps(game, 6, 7));
    EXPECT_TRUE(game.sees(fmt::format("CharaKepala{}Idle", baby + 1)));
    // The change counts as finished with step 8 and not before, even though the baby is calm
    // already.
    EXPECT_FALSE(CustomVar::habisdariPopok);
    ASSERT_TRUE(playNappyStep(game, 8));
    game.shot("done");
    EXPECT_TRUE(game.sees(fmt::format("Chara{}Ngekek", baby + 1)));
    EXPECT_TRUE(CustomVar::habisdariPopok);
    EXPECT_THAT(game.findAll("PopokTutup"), SizeIs(3));
    for (const char* gone : {"PopokBuka", "PopokKotor", "Itunya", "IconPopok", "BedakEfek", "TanganPointer"})
        EXPECT_FALSE(game.sees(gone)) << gone;
    // The full list since the second cry. It holds no further cry, so the crying must have ended
    // with the first steps.
    EXPECT_THAT(game.sounds(),
                ElementsAre(kFold, kFold, kFold, "sfx/ambil_itunya_popok.ogg", "sfx/itunya_masuk_sampah.ogg",
                            "sfx/bedak.ogg", kFold, kFold, kFold, fmt::format("sfx/chara_tertawa{}.ogg", baby + 1)));
}

INSTANTIATE_TEST_SUITE_P(, NappyChangeOf, Range(0, kMostBabies));

TEST(NappyChange, ThePowderStandsInFrontOfTheCounterThatTheBannerBringsDownOverIt) {
    TestGame game({.screen = {1024, 768}});
    game.open(Scene05GantiPopok::scene);
    game.step(1);
    // Makes sure that the two really overlap on this narrow screen. Otherwise the drawing order
    // would not matter.
    ASSERT_TRUE(game.find("PanelAddCoin").value().box.intersects(game.find("Bedak.png").value().box));
    const std::vector<Sight> drawn = game.engine().stage().look();
    // The index in drawing order, where a higher one is further in front. A missing picture gives
    // the length of the list.
    const auto drawnAt = [&](std::string_view name) {
        return std::ranges::find_if(drawn, [&](const Sight& sight) { return sight.picture.ends_with(name); }) -
               drawn.begin();
    };
    EXPECT_LT(drawnAt("PanelAddCoin.png"), drawnAt("/Bedak.png"));
    EXPECT_LT(drawnAt("/Bedak.png"), drawnAt("ButtonHome1.png"));
}

TEST(NappyChange, TabsOpenOutwardsInEitherOrderAndOnlyTheLeftOneEndsTheCries) {
    TestGame game;
    ASSERT_TRUE(openAtStep(game, 1));
    game.tapOn("Mewek");
    EXPECT_TRUE(game.sees("TanganPointer")) << "the hint stays until a tab is caught";
    // Nine units are enough to catch the tab, which ends the hint, but not to open it.
    game.drag(game.at(553, 258), game.at(562, 258));
    EXPECT_FALSE(game.sees("TanganPointer"));
    // The right tab is pulled inwards and the upper one is pulled before its turn. Neither opens.
    game.drag(game.at(553, 258), game.at(400, 258));
    game.drag(game.at(517, 195), game.at(517, 100));
    EXPECT_FALSE(game.sees("PopokBuka"));

    game.drag(game.at(553, 290), game.at(700, 258));
    EXPECT_THAT(game.findAll("PopokBuka"), ElementsAre(Field(&Sight::picture, EndsWith("Buka2.png"))));
    game.sounds();
    // Longer than the longest pause between cries, which is 7 s. A baby still crying must be heard
    // in that time.
    game.step(8);
    EXPECT_THAT(game.sounds(), Contains(HasSubstr("menangis")));

    // Where the reach of both tabs overlaps the left one is taken. Having opened it, that finger does no more.
    game.drag(game.at(510, 258), game.at(400, 100));
    game.step(8);
    EXPECT_THAT(game.sounds(), ElementsAre(kFold));
    EXPECT_TRUE(game.sees("PopokBuka1"));
    // The finger ended near the upper tab, which must still be closed.
    EXPECT_TRUE(game.sees("PopokTutup1"));
}

TEST(NappyChange, TheMessIsTakenOffOnceHoweverFastTheFingerIs) {
    TestGame game;
    ASSERT_TRUE(openAtStep(game, 3));
    // More drags than needed, without waiting in between. Each of them would remove the mess if it
    // were still there.
    for (int attempt = 0; attempt < 12; ++attempt)
        game.drag(game.at(520, 150), game.at(520, 40), 1);
    game.step(1);
    EXPECT_THAT(game.sounds(), ElementsAre("sfx/ambil_itunya_popok.ogg"));
    EXPECT_FALSE(game.sees("PopokBuka"));
    EXPECT_FALSE(game.sees("Itunya"));
}

TEST(NappyChange, TheBinOpensForTheNappyButTakesItOnlyFromAFingerInside) {
    TestGame game;
    ASSERT_TRUE(openAtStep(game, 4));
    const Rect bin = game.find("TempatSampah_01").value().box;
    // Let go 30 units beside the bin: near enough to lift the lid, but the finger is outside, so
    // the nappy flies back.
    game.drag(game.placeOf("PopokKotor"), {bin.right() + 30, 145});
    EXPECT_TRUE(game.sees("TempatSampah_02"));
    game.drag(game.placeOf("PopokKotor"), bin.center());
    game.step(0.5);
    EXPECT_THAT(game.sounds(), ElementsAre(kMiss)) << "it cannot be caught on its way back";

    game.drag(game.at(523, 127), bin.center());
    game.step(0.15);
    game.shot("falling");
    // Together with the step above this makes 0.6 s, by which time the nappy is gone and the lid
    // is down again.
    game.step(0.45);
    EXPECT_FALSE(game.sees("PopokKotor"));
    EXPECT_TRUE(game.sees("TempatSampah_01"));
}

TEST(NappyChange, PowderAndCleanNappyComeBackFromAMissAndWaitTheirTurn) {
    TestGame game;
    ASSERT_TRUE(openAtStep(game, 5));
    const Vec2 lap = game.at(520, 240);
    // Drags from a home place to a spot that accepts nothing and allows 0.6 s for the way back. No
    // sound at all means that the thing was never picked up.
    const auto missWith = [&](Vec2 home) {
        game.drag(home, game.at(760, 600));
        game.step(0.6);
        return game.sounds();
    };
    // The clean nappy cannot be picked up before the powder has been used, so it is not even a
    // miss.
    EXPECT_THAT(missWith(game.at(888, 200)), IsEmpty());
    EXPECT_THAT(missWith(game.at(888, 479)), ElementsAre(kMiss));

    game.drag(game.at(888, 479), lap);
    game.step(4.7);
    // Tried while the powder is still at work. The nappy stays where it is, and the powder sounds
    // once.
    game.drag(game.at(888, 200), lap, 1);
    EXPECT_THAT(game.sounds(), ElementsAre("sfx/bedak.ogg"));
    EXPECT_THAT(game.findAll("BedakEfek"), AllOf(SizeIs(3), Each(Field(&Sight::opacity, 255))));
    game.step(0.6);
    EXPECT_NEAR(game.placeOf("Bedak.png").y, 479, 0.1);

    EXPECT_THAT(missWith(game.at(888, 200)), ElementsAre(kMiss));
    game.drag(game.at(888, 200), lap);
    EXPECT_THAT(game.findAll("PopokBuka"), SizeIs(3));
    EXPECT_THAT(game.sounds(), IsEmpty());
}

// One way to leave the scene and what has to follow from it. The function is a plain pointer, so
// the lambdas in the table cannot capture anything.
struct WayOut {
    const char* name;
    int stepsPlayed;
    void (*leave)(TestGame&);
    const char* leadsTo;
    // The value expected in openScene after leaving.
    bool napStartsOver;
};

class NappyChangeLeft : public TestWithParam<WayOut> {};

TEST_P(NappyChangeLeft, StartsTheNapOverOnlyWhenBackCutsItShort) {
    const WayOut way = GetParam();
    TestGame game;
    game.open(Scene04Tidur::scene);
    KirwaAds::showInterstitial(false); // The first request of a run shows nothing.
    // Cleared first, so that a true value can come only from the way the scene was left.
    CustomVar::openScene = false;
    // Goes in from an open nap, as in play, so that there is a nap to return to.
    leaveFor(Scene05GantiPopok::scene);
    ASSERT_TRUE(game.stepUntilScene("Scene05GantiPopok"));
    ASSERT_TRUE(playSteps(game, 1, way.stepsPlayed));

    way.leave(game);
    ASSERT_TRUE(game.stepUntilScene(way.leadsTo, 0.3));
    EXPECT_EQ(CustomVar::openScene, way.napStartsOver);
    // The way home to the menu asks for an advertisement, while a return to the nap does not.
    EXPECT_THAT(game.java->takeCalls(),
                Contains(HasSubstr("showInterstitial")).Times(game.scene() == "SceneMenu" ? 1 : 0));
}

// Eight steps finish the change, so back during the laugh costs nothing. After five it is
// unfinished, and back makes the nap start over.
INSTANTIATE_TEST_SUITE_P(
    , NappyChangeLeft,
    Values(WayOut{"ByItself", 8, [](TestGame& game) { game.step(2.3); }, "Scene04Tidur", false},
           WayOut{"BackWhileLaughing", 8, [](TestGame& game) { game.back(); }, "Scene04Tidur", false},
           WayOut{"BackWhilePowdering", 5, [](TestGame& game) { game.back(); }, "Scene04Tidur", true},
           WayOut{"Home", 2, [](TestGame& game) { game.tapOn("ButtonHome"); }, "SceneMenu", false}),
    [](const auto& info) { return info.param.name; });

} // namespace
