/*
 * Plays the scene Scene02Bermain from outside, with drags, taps and stepped time, and judges it by
 * the pictures on view, their places, the sounds played and the coins saved. One parameterised
 * test plays a whole visit with two, three and four babies. The other tests mostly share a fixture
 * that stops once the first baby has asked for milk, so they know which slot is thirsty and which
 * is content. Reading the sounds also empties their list, so a check covers only what was heard
 * since the reading before it. Steps of time are therefore part of the checks, and moving one can
 * change what the next reading holds.
 */
#include "tests/support/players/PlayRoom.h"

#include "game/scenes/activities/playroom/Scene02Bermain.h"
#include "tests/support/players/Coins.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace game;
using namespace support;
using namespace testing;

constexpr std::array<Vec2, 4> kBabies{{{385, 199}, {684, 268}, {158, 391}, {844, 459}}};
constexpr auto kDuck = "Scene02Bermain/Toy1.png";
constexpr auto kTrain = "ToyPurchasedKereta";

Vec2 babyAt(CharaSlot slot) {
    return TestGame::at(kBabies[slot].x, kBabies[slot].y);
}

// The offset is added after the conversion in babyAt, so it is 100 units of the screen itself. Y
// grows upwards, which puts the lap below the baby's centre.
Vec2 lapOf(CharaSlot slot) {
    return babyAt(slot) + Vec2{0, -100};
}

/// No reception has shuffled the line-up, so each baby sits on the slot of its own number.
bool shows(TestGame& game, CharaSlot slot, const char* mood) {
    return game.sees(fmt::format("Chara{}{}", slot + 1, mood));
}

// Works back from the picture's name to the slot, the inverse of shows: the digit after "Chara"
// counts from one, so "Chara2" gives '2' - '1', slot 1. It reads a single digit, and value()
// throws if no baby asks.
CharaSlot thirstySlot(TestGame& game) {
    const std::string picture = waitForThirstyBaby(game).value().picture;
    return picture[picture.find("Chara") + 5] - '1';
}

// Seven purchases and seven unlocked toys join the four that are there without them, which makes
// the 18 that the visit expects. The room must be opened after this.
void ownEveryToy(TestGame& game) {
    for (int item = 3; item <= 9; ++item)
        game.store().setInt(fmt::format("statusPurchase{}", item), 2);
    for (int slot = 11; slot <= 17; ++slot)
        CustomVar::setUnlockToy(ActivityNumber::PlayRoom, slot);
}

// Looks the toy up where it is now, so it can be carried again after it has fallen or been put on
// a lap.
void carry(TestGame& game, const char* toy, Vec2 to) {
    game.drag(game.placeOf(toy), to, 2);
}

class PlayRoomVisit : public TestWithParam<TestGame::Setup> {};

TEST_P(PlayRoomVisit, EachBabyDrinksItsBottlesAndPaysACoin) {
    TestGame game(GetParam());
    const int babies = game.setup.babies;
    if (babies > 2) {
        ownEveryToy(game);
        game.store().setInt("statusPurchase10", 1);
        // Status 2 marks the carpet in use, and status 1 on item 10 must not win over it. Three
        // babies set item 11 and expect Karpet2; four set item 12 and expect Karpet3.
        game.store().setInt(fmt::format("statusPurchase{}", 8 + babies), 2);
    }
    game.open(Scene02Bermain::scene);
    EXPECT_EQ(game.engine().audio().playingMusic(), "sfx/gameplay3.ogg");
    EXPECT_THAT(game.findAll(fmt::format("Karpet{}", babies - 1)), SizeIs(babies));
    EXPECT_THAT(game.findAll("Bermain/Toy"), SizeIs(babies > 2 ? 18 : 4));
    EXPECT_EQ(game.sees("JamDinding"), game.setup.inIndonesia);
    EXPECT_EQ(game.placeOf("ButtonBotol1").y, game.setup.inIndonesia ? 565 : 445);
    game.step(4);
    game.shot("asking");

    std::vector<CharaSlot> drinkers;
    // Gives each baby its full share: 6 bottles are three each for two babies and two each for
    // three, and 8 are two each for four.
    for (int bottle = 0; bottle < (babies == 4 ? 8 : 6); ++bottle) {
        drinkers.push_back(thirstySlot(game));
        // The duck goes to the slot after the drinker's, wrapping from the last to 0, so the baby
        // that is about to drink is not the one given the toy.
        carry(game, kDuck, babyAt((drinkers.back() + 1) % babies));
        ASSERT_TRUE(giveMilk(game));
        EXPECT_FALSE(game.sees("BalonKata"));
        game.step(1);
        game.shot("drinking");
        game.step(2.4);
    }
    for (CharaSlot slot = 0; slot < babies; ++slot) {
        EXPECT_THAT(drinkers, Contains(slot).Times(babies == 2 ? 3 : 2));
        EXPECT_TRUE(shows(game, slot, "Riang"));
    }
    if (babies == 2) {
        // No two neighbours are equal, and with three bottles each that means that two babies
        // strictly take turns. Other tests rely on this to know who asks next.
        EXPECT_EQ(std::ranges::adjacent_find(drinkers), drinkers.end());
    }

    // The toys are back on their spawn points, and stay there; nobody sulks any more.
    game.step(45);
    carry(game, kDuck, babyAt(0));
    game.shot("coins");
    EXPECT_EQ(game.placeOf(kDuck), game.at(368, 477));
    EXPECT_FALSE(game.sees("Sebel"));

    ASSERT_TRUE(collectCoins(game, babies));
    ASSERT_TRUE(pressResultPlay(game));
    // A collected coin is worth 5, so two babies leave 10 and four leave 20.
    EXPECT_EQ(game.savedCoins(), 5 * babies);
    EXPECT_TRUE(game.stepUntilScene("Scene03Maksi"));
}

// The language, the narrow screen and the country are spread over the three sizes of group, so one
// visit each covers them. The lambda names the cases, such as 2Babies.
INSTANTIATE_TEST_SUITE_P(, PlayRoomVisit,
                         Values(TestGame::Setup{.babies = 2},
                                TestGame::Setup{.babies = 3, .language = LanguageId::English, .screen = {1024, 768}},
                                TestGame::Setup{.babies = 4, .inIndonesia = true}),
                         [](const auto& info) { return fmt::format("{}Babies", info.param.babies); });

// A room with two babies and the train, brought to the moment after the first request. Tests begin
// with an empty list of sounds.
class PlayRoom : public Test {
protected:
    PlayRoom() {
        // Has to come before the scene opens: this purchase is what puts the train in the room.
        game.store().setInt("statusPurchase3", 2);
        game.open(Scene02Bermain::scene);
        thirsty = thirstySlot(game);
        // Swaps slots 0 and 1, which holds only while there are two babies.
        content = 1 - thirsty;
        game.step(2);
        game.sounds();
    }

    TestGame game;
    CharaSlot thirsty = 0;
    CharaSlot content = 0;
};

TEST_F(PlayRoom, ABottleForTheWrongBabyFliesBackWhileNothingCanBePickedUp) {
    game.drag(game.placeOf("ButtonBotol1"), babyAt(content));
    EXPECT_THAT(game.sounds(), ElementsAre("sfx/bendabalik.ogg"));
    carry(game, kDuck, babyAt(content));
    // Had the duck been picked up, this baby would be playing and show "Riang".
    EXPECT_TRUE(shows(game, content, "Idle"));
    EXPECT_TRUE(game.sees("BotolDot"));

    // The flight back takes half a second. Milk can be given afterwards, which shows that the
    // freeze ended with it.
    game.step(0.5);
    EXPECT_FALSE(game.sees("BotolDot"));
    EXPECT_TRUE(giveMilk(game));
}

TEST_F(PlayRoom, ABottleCaughtOnItsWayBackStaysInTheHand) {
    ASSERT_TRUE(giveMilk(game));
    game.step(3.3);
    game.drag(game.placeOf("ButtonBotol1"), game.at(512, 700), 1);
    game.step(0.35); // The next request has lifted the freeze.
    // The bottle has flown for 0.35 of its 0.5 seconds, so it is caught in the air. The half
    // second below outlasts the rest of the flight, which would have taken it out of the hand.
    game.down(game.placeOf("ButtonBotol1"));
    game.move(babyAt(content));
    game.step(0.5);
    EXPECT_EQ(game.placeOf("BotolDot"), babyAt(content));
}

TEST_F(PlayRoom, ABottleGivenAsTheBalloonGrowsTakesTheBalloonAway) {
    ASSERT_TRUE(giveMilk(game));
    game.down(game.placeOf("ButtonBotol1"));
    // Stops at the first step that shows the balloon, with the bottle already in the hand. The
    // first baby has just drunk, so it is the content one that asks now.
    ASSERT_TRUE(game.stepUntil([&] { return game.sees("BalonKata"); }));
    game.up(babyAt(content));
    game.step(1);
    EXPECT_TRUE(shows(game, content, "MikSusu"));
    EXPECT_FALSE(game.sees("BalonKata"));
}

TEST_F(PlayRoom, ABabyPlaysWithOneToyAtATimeUntilItIsTakenAway) {
    carry(game, kTrain, babyAt(content));
    game.step(0.5);
    EXPECT_TRUE(shows(game, content, "Riang"));
    EXPECT_TRUE(game.sees("Kereta_03"));
    EXPECT_LT(distance(game.placeOf(kTrain), lapOf(content)), 0.1F);
    EXPECT_THAT(game.sounds(),
                ElementsAre(fmt::format("sfx/chara_tertawa{}.ogg", content + 1), "sfx/mainan_sepur.ogg"));

    // A gift toy sounds twice as it starts, and then once a pass.
    carry(game, kDuck, babyAt(content));
    game.step(2.9);
    // A second toy on the same lap ends the first one's play: the train is back on its first
    // picture and falls silent.
    EXPECT_TRUE(game.sees("Kereta_01"));
    // Three soundings in 2.9 seconds are the two at the start and one for a pass.
    EXPECT_THAT(game.sounds(), AllOf(Contains("sfx/mainan_bebek.ogg").Times(3), Not(Contains(HasSubstr("sepur")))));

    carry(game, kDuck, game.at(950, 300));
    game.step(3);
    EXPECT_TRUE(shows(game, content, "Idle"));
    // The reading above emptied the list, so this covers the three seconds since the duck was
    // taken away.
    EXPECT_THAT(game.sounds(), IsEmpty());
}

TEST_F(PlayRoom, AThirstyBabyOnlyHoldsAToyAndADrinkingOneTakesNone) {
    carry(game, kDuck, babyAt(thirsty));
    game.step(1);
    EXPECT_LT(distance(game.placeOf(kDuck), lapOf(thirsty)), 0.1F);
    EXPECT_THAT(game.sounds(), IsEmpty());

    ASSERT_TRUE(giveMilk(game));
    carry(game, kTrain, babyAt(thirsty) + Vec2{60, 100});
    game.step(1);
    EXPECT_TRUE(shows(game, thirsty, "MikSusu"));
    // The exact list matters: the drinking sound alone shows that the train did not start.
    EXPECT_THAT(game.sounds(), ElementsAre("sfx/chara_minum.ogg"));
}

TEST_F(PlayRoom, AskingForMilkStopsTheToy) {
    carry(game, kDuck, babyAt(content));
    ASSERT_TRUE(giveMilk(game));
    // Waits for the second request, which falls to the baby that is playing with the duck.
    ASSERT_EQ(thirstySlot(game), content);
    game.sounds();
    game.step(4);
    EXPECT_THAT(game.sounds(), IsEmpty());
    EXPECT_LT(distance(game.placeOf(kDuck), lapOf(content)), 0.1F);
}

TEST_F(PlayRoom, BabiesLeftAloneSulkOnTheirTimersAndCanBeCheeredUp) {
    // Slot 0 has its first tick at 30 seconds and slot 1 at 34, counted on the game's own clock.
    const auto firstTick = [](CharaSlot slot) { return slot == 0 ? 30 : 34; };
    carry(game, kDuck, babyAt(content));
    ASSERT_TRUE(game.stepUntil([&] { return game.sees("Sebel"); }, 40));
    EXPECT_NEAR(game.now(), firstTick(thirsty), 0.05);
    EXPECT_THAT(game.sounds(), Contains(fmt::format("sfx/chara_marah{}.ogg", thirsty + 1)));
    // Passes the content baby's first tick whichever slot it has. If it is slot 1, the thirsty one
    // sulks at 30 and this step runs to 35, beyond 34; the duck keeps it cheerful.
    game.step(5);
    game.shot("sulking");
    EXPECT_TRUE(shows(game, content, "Riang"));

    carry(game, kDuck, game.at(950, 300));
    ASSERT_TRUE(game.stepUntil([&] { return shows(game, content, "Sebel"); }, 40));
    // The timer goes on repeating, and the tick that passed during play does not shift it: slot 0
    // sulks at 60 and slot 1 at 68.
    EXPECT_NEAR(game.now(), 2 * firstTick(content), 0.05);
    carry(game, kDuck, babyAt(content));
    EXPECT_TRUE(giveMilk(game));
    // Both have been cheered up by now, one by the duck and the other by its milk.
    EXPECT_FALSE(game.sees("Sebel"));
}

TEST_F(PlayRoom, ToysStayInTheRoomAndComeToRestOnTheLineBelowThem) {
    game.down(game.placeOf(kDuck));
    game.move({2000, 2000});
    // In the hand a toy may go up to 750, but letting go brings it down to 700, as the check after
    // the release shows.
    EXPECT_EQ(game.placeOf(kDuck), (Vec2{1366 - 25, 750}));
    game.up({2000, 2000});
    game.step(0.02);
    EXPECT_NEAR(game.placeOf(kDuck).x, 1366 - 25, 3); // The wall has begun to push it back.
    EXPECT_EQ(game.placeOf(kDuck).y, 700);

    // The body reaches 0.4 of the picture's height below its centre, so a toy at rest has its
    // centre that far above the line.
    const float halfBody = game.find(kDuck)->box.height * 0.4F;
    // The first entry fixes the type of the list, and the plain braces after it become pairs of
    // floats too. The toy is dropped 70 above each line.
    for (const auto& [x, line] : {std::pair{512.0F, 570.0F}, {100, 410}, {100, 180}, {100, 50}}) {
        carry(game, kDuck, game.at(x, line + 70));
        game.step(10);
        EXPECT_NEAR(game.placeOf(kDuck).y, line + halfBody, 3) << line;
    }
}

TEST_F(PlayRoom, AToyIsDrawnBeforeABabyOnlyBelowItsLap) {
    ASSERT_TRUE(giveMilk(game)); // A drinking baby lets toys fall past it.
    // Looks just after the drop, before the train has fallen far. Pictures come in the order they
    // are drawn, so the last one left after the filter is in front.
    const auto frontmostAfterDrop = [&](float height) {
        carry(game, kTrain, babyAt(thirsty) + Vec2{0, height});
        game.step(0.02);
        auto drawn = game.findAll("Scene02Bermain/");
        std::erase_if(drawn, [](const Sight& sight) { return !Value(sight.picture, ContainsRegex("Kereta|MikSusu")); });
        return drawn.back().picture;
    };
    EXPECT_THAT(frontmostAfterDrop(60), HasSubstr("MikSusu"));
    // The lap is at -100, so -110 is just below it and brings the train to the front, while 60
    // leaves it behind the baby.
    EXPECT_THAT(frontmostAfterDrop(-110), HasSubstr("Kereta"));
}

// Takes WithParamInterface and not TestWithParam, because PlayRoom already brings in Test and a
// second such base would be ambiguous.
class PlayRoomEnd : public PlayRoom, public WithParamInterface<const char*> {};

TEST_P(PlayRoomEnd, WhatIsStillInTheHandDoesNotStartThePlayAgain) {
    // Six bottles are all that two babies drink, so play ends while the finger still holds the
    // picture.
    for (int bottle = 0; bottle < 6; ++bottle)
        ASSERT_TRUE(giveMilk(game));
    game.down(game.placeOf(GetParam()));
    game.step(5);
    game.up(babyAt(0));
    game.step(1);
    carry(game, kTrain, babyAt(1));
    game.step(0.1);
    EXPECT_THAT(game.sounds(), Not(Contains(HasSubstr("mainan"))));
    // The train has not left its starting place, so nothing new can be picked up either.
    EXPECT_EQ(game.placeOf(kTrain), game.at(525, 91));
}

INSTANTIATE_TEST_SUITE_P(, PlayRoomEnd, Values("ButtonBotol1", "Toy1.png"));

TEST_F(PlayRoom, AToyLetGoOutsideTheWindowAfterPlayIsOverStaysInTheRoom) {
    for (int bottle = 1; bottle <= 6; ++bottle)
        ASSERT_TRUE(giveMilk(game));
    game.down(game.placeOf(kDuck));
    game.step(5);
    game.up({500, -300});
    // The x is kept and only the height is brought back into the room, from -300 to 50.
    EXPECT_EQ(game.placeOf(kDuck), (Vec2{500, 50}));
}

class PlayRoomLap : public TestWithParam<CharaSlot> {};

TEST_P(PlayRoomLap, AToyThatWasHeldForLongIsLetGoGently) {
    TestGame game({.babies = 4});
    game.open(Scene02Bermain::scene);
    game.step(1);
    carry(game, kDuck, babyAt(GetParam()));
    game.step(20);
    carry(game, kDuck, game.at(60, 650));
    game.step(0.1);
    // Speed gathered by the body during its 20 seconds on the lap would show here as a jump away
    // from the finger.
    EXPECT_LT(distance(game.placeOf(kDuck), game.at(60, 650)), 20);
}

INSTANTIATE_TEST_SUITE_P(, PlayRoomLap, Values(1, 2));

TEST(PlayRoomToys, EachPlaysWithItsOwnSoundAndLengthOfPass) {
    TestGame game;
    ownEveryToy(game);
    game.open(Scene02Bermain::scene);
    const CharaSlot content = 1 - thirstySlot(game);
    struct Case {
        const char* toy;
        const char* sound;
        double pass;
    };
    for (const auto [toy, sound, pass] : {Case{"Kereta", "sepur", 2},
                                          {"Kuda", "kuda", 1.8},
                                          {"Lego", "lego", 3.8},
                                          {"Munyet", "munyet", 5.4},
                                          {"Piano", "piano", 2.63},
                                          {"Robot", "robot", 0.8},
                                          {"Xylophone", "xylophone", 1.7},
                                          {"Toy2.", "boneka_salju", 1.5},
                                          {"Toy3.", "bintang", 2.55},
                                          {"Toy5.", "boneka", 3.5},
                                          {"Toy9.", "bola", 1.8},
                                          {"Toy10.", "boneka_salju", 2.5},
                                          {"Toy11.", "kapal", 2}}) {
        carry(game, toy, babyAt(content));
        const double start = game.now();
        game.step(0.1);
        // Drops the sounds of the start, so the next one heard marks the end of a pass. For the
        // robot that comes 0.8 seconds after the toy was put down.
        game.sounds();
        const std::string file = fmt::format("sfx/mainan_{}.ogg", sound);
        ASSERT_TRUE(game.stepUntil([&] { return std::ranges::count(game.sounds(), file) > 0; })) << toy;
        EXPECT_NEAR(game.now() - start, pass, 0.03) << toy;
        // Clears the lap for the next toy. It grabs by place, since the toy now lies on the lap.
        game.drag(lapOf(content), {1300, 120}, 1);
    }
}

TEST(PlayRoomClock, OpensTheAdEvenWhileFrozen) {
    TestGame game({.inIndonesia = true});
    game.open(Scene02Bermain::scene);
    // A bottle let go away from the babies flies back, and the room is frozen meanwhile.
    game.drag(game.placeOf("ButtonBotol1"), game.at(512, 700));
    game.java->takeCalls();
    game.tapOn("JamDinding");
    EXPECT_THAT(game.java->takeCalls(), Contains(HasSubstr("openOtherApp(")));
}

TEST_F(PlayRoom, TheBackKeyGoesHomeDuringPlay) {
    game.back();
    ASSERT_TRUE(game.stepUntilScene("SceneMenu"));
    EXPECT_EQ(game.engine().audio().playingMusic(), "sfx/theme.ogg");
}

TEST_F(PlayRoom, TheBackKeyLeadsToLunchFromTheLastCoinOn) {
    ASSERT_TRUE(giveAllMilk(game));
    // The result is left unpressed: once both coins are in, the back key leads on by itself.
    ASSERT_TRUE(collectCoins(game, 2));
    game.back();
    EXPECT_TRUE(game.stepUntilScene("Scene03Maksi"));
}

} // namespace
