/*
 * Plays the scene Scene01Resepsionis by carrying babies from their mothers to chairs, and checks
 * the seats, coins, exits, props and advertisements. The order of the line-up is shuffled, so
 * tests name a mother or baby by her slot and look up the picture through CustomVar::randomChara
 * once the scene is open. Many checks hang on exact times, since mothers walk in, a missed baby
 * flies back and props react by the game's clock. Reading the sounds or the Java calls empties
 * their lists, and tests do so first where only later ones count.
 */
#include "tests/support/players/Reception.h"

#include "game/ads/NativeAds.h"
#include "game/platform/KirwaAds.h"
#include "game/scenes/activities/reception/Scene01Resepsionis.h"
#include "game/scenes/shell/menu/SceneMenu.h"
#include "tests/support/players/Coins.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace game;
using namespace support;
using namespace testing;

// In the order in which the babies fill them, so slot 0 sits on the first. The last chair stands 6
// lower than its neighbour.
constexpr std::array<Vec2, 4> kSeats{{{844, 398}, {948, 398}, {844, 564}, {948, 558}}};

// Takes its point in the same coordinates as TestGame::at and allows a distance below 0.1, since
// places reached by moving need not be exact. On a failure it reports the offset in x and y.
MATCHER_P2(IsAt, x, y, "") {
    const Vec2 offset = arg - TestGame::at(x, y);
    *result_listener << "which is off by " << offset.x << ", " << offset.y;
    return std::hypot(offset.x, offset.y) < 0.1F;
}

// Line-up numbers count from 0 and pictures from 1: if slot 0 holds 2, this gives "CharaMomi3_".
// The underscore ends the number and leaves the rest of the name open.
std::string motherOf(CharaSlot slot) {
    return fmt::format("CharaMomi{}_", CustomVar::randomChara[slot] + 1);
}

std::string babyOf(CharaSlot slot) {
    return fmt::format("Chara{}Idle", CustomVar::randomChara[slot] + 1);
}

// Starts at the desk, where a mother who has arrived stands. The baby is grabbed by that place and
// not by its picture.
void carryTo(TestGame& game, float x, float y) {
    game.drag(game.at(513, 454), game.at(x, y), 1);
}

class ReceptionMorning : public TestWithParam<TestGame::Setup> {};

TEST_P(ReceptionMorning, SeatsTheLineUpAndPaysForEachBaby) {
    TestGame game(GetParam());
    const int babies = game.setup.babies;
    game.open(Scene01Resepsionis::scene);
    EXPECT_EQ(game.engine().audio().playingMusic(), "sfx/gameplay2.ogg");
    // All four numbers are dealt out even when only two babies come.
    EXPECT_THAT(CustomVar::randomChara, UnorderedElementsAre(0, 1, 2, 3));
    EXPECT_THAT(game.findAll("Kursi1"), SizeIs(babies));
    EXPECT_THAT(game.findAll("Bill"), SizeIs(babies));

    ASSERT_TRUE(seatBabies(game));
    game.step(3);
    game.shot("coins");
    for (CharaSlot slot = 0; slot < babies; ++slot)
        EXPECT_THAT(game.placeOf(babyOf(slot)), IsAt(kSeats[slot].x, kSeats[slot].y));
    EXPECT_FALSE(game.sees("CharaMomi"));
    // The gate sounds twice for each baby, so four times for two and eight times for four.
    EXPECT_THAT(game.sounds(), Contains("sfx/gerbang.ogg").Times(Eq(2 * babies)));

    ASSERT_TRUE(collectCoins(game, babies));
    game.step(2);
    game.shot("result");
    EXPECT_TRUE(game.sees(game.setup.language == LanguageId::English ? "Panel1_EN" : "Panel1_ID"));
    game.sounds();
    game.tapOn("Vas");
    game.step(0.1);
    // With the result on view the props no longer answer.
    EXPECT_THAT(game.sounds(), Not(Contains("sfx/vas.ogg")));
}

INSTANTIATE_TEST_SUITE_P(, ReceptionMorning,
                         Values(TestGame::Setup{.babies = 2},
                                TestGame::Setup{.babies = 3, .language = LanguageId::English, .screen = {1024, 768}},
                                TestGame::Setup{.babies = 4, .inIndonesia = true}),
                         [](const auto& info) { return fmt::format("{}Babies", info.param.babies); });

TEST(Reception, IsReachedByTheMenusPlayAndLeftByTheBackKeyUntilTheLastCoin) {
    TestGame game;
    game.open(SceneMenu::scene);
    game.step(3);
    game.tapOn("SceneMenu/ButtonPlay");
    ASSERT_TRUE(game.stepUntilScene("Scene01Resepsionis"));
    ASSERT_TRUE(seatBabies(game));
    // One of the two coins is still out, so the back key leads to the menu, yet the coin already
    // collected is saved.
    ASSERT_TRUE(collectCoins(game, 1));
    game.back();
    EXPECT_TRUE(game.stepUntilScene("SceneMenu"));
    EXPECT_EQ(game.savedCoins(), 5);
}

TEST(Reception, PlayLeadsToThePlayRoomAfterAnInterstitial) {
    TestGame game;
    game.open(Scene01Resepsionis::scene);
    KirwaAds::showInterstitial(false); // The first request of a run, which the menu makes, shows nothing.
    ASSERT_TRUE(playReception(game));
    EXPECT_THAT(game.java->takeCalls(), Contains(HasSubstr("Interstitial")));
    EXPECT_TRUE(game.stepUntilScene("Scene02Bermain"));
}

TEST(Reception, TheBackKeyActsAsPlayFromTheLastCoinOn) {
    TestGame game;
    game.open(Scene01Resepsionis::scene);
    ASSERT_TRUE(seatBabies(game));
    ASSERT_TRUE(collectCoins(game, 2));
    // Makes sure that the panel is not up yet: the last coin alone changes where the back key
    // leads.
    ASSERT_FALSE(game.sees("Panel1"));
    game.back();
    EXPECT_TRUE(game.stepUntilScene("Scene02Bermain"));
}

TEST(Reception, OnlyTheMotherWhoHasArrivedGivesUpHerBaby) {
    TestGame game({.babies = 4});
    game.open(Scene01Resepsionis::scene);
    // She already stands at the desk at this moment but cannot be relieved of her baby yet, so her
    // place alone does not tell that she has arrived.
    game.step(3.1);
    EXPECT_THAT(game.placeOf(motherOf(0)), IsAt(513, 454));
    carryTo(game, 844, 398);
    EXPECT_FALSE(findSeatedBaby(game, CustomVar::randomChara[0]));

    game.step(2.2);
    game.shot("walking-in");
    // Pictures come in drawing order, so the last mother found is the one in front.
    EXPECT_THAT(game.findAll("CharaMomi").back().picture, StartsWith(motherOf(0))) << "the nearer one is in front";
    game.step(20);
    // Four babies are due, but the later mothers stay away while one is at the desk and one waits.
    EXPECT_THAT(game.findAll("CharaMomi"), SizeIs(2));
    EXPECT_THAT(game.placeOf(motherOf(1)), IsAt(280, 558));
    // The chair is free, so it is the mother's waiting place that keeps her baby with her.
    game.drag(game.placeOf(motherOf(1)), game.at(844, 398));
    EXPECT_FALSE(findSeatedBaby(game, CustomVar::randomChara[1]));
}

TEST(Reception, AMotherOnHerWayToWaitTurnsToTheFreeDesk) {
    TestGame game;
    game.open(Scene01Resepsionis::scene);
    game.step(4.5);
    carryTo(game, 844, 398);
    EXPECT_THAT(game.sounds(), Contains(fmt::format("sfx/momi{}.ogg", CustomVar::randomChara[0] + 1)));
    // The clock ends the wait, and the expectation inside runs at every step until then. The
    // waiting place is at x 280, so staying above 480 shows that she does not go there before
    // turning to the desk at 513.
    ASSERT_TRUE(game.stepUntil([&] {
        EXPECT_GT(game.placeOf(motherOf(1)).x, game.at(480, 0).x);
        return game.now() > 7.1;
    }));
    EXPECT_THAT(game.placeOf(motherOf(1)), IsAt(513, 454));
}

TEST(Reception, ABabyThatMissesAFreeChairGoesBackAndTouchesWait) {
    TestGame game;
    game.open(Scene01Resepsionis::scene);
    ASSERT_TRUE(waitForMother(game));
    // Lets go 52 to the right of the chair at 948, which still counts as a hit.
    carryTo(game, 1000, 398);
    EXPECT_THAT(game.placeOf(babyOf(0)), IsAt(948, 398)) << "any free chair will do";
    ASSERT_TRUE(waitForMother(game));
    const Vec2 inSling = game.placeOf(babyOf(1));

    const Vec2 takenChair{1000, 398};
    // Near the seat at (844, 564), which belongs to a third baby and is not there for two.
    const Vec2 hiddenChair{880, 600};
    const Vec2 floor{200, 300};
    for (const Vec2 miss : {takenChair, hiddenChair, floor}) {
        game.sounds();
        carryTo(game, miss.x, miss.y);
        // The flight back takes half a second, so the tap on the vase falls within it and must go
        // unanswered. The 0.2 seconds after it let the baby land.
        game.step(0.4);
        game.shot("returning");
        game.tapOn("Vas");
        game.step(0.2);
        EXPECT_THAT(game.sounds(), AllOf(Contains("sfx/bendabalik.ogg"), Not(Contains("sfx/vas.ogg"))));
        // The baby must be back in the sling just once, with no second picture left over from the
        // carrying.
        ASSERT_THAT(game.findAll(babyOf(1)), SizeIs(1));
        EXPECT_EQ(game.placeOf(babyOf(1)), inSling);
    }
    carryTo(game, 844, 398);
    EXPECT_TRUE(collectCoins(game, 2));
}

TEST(Reception, HasTheChairsThatAreInUse) {
    TestGame game({.babies = 4});
    game.store().setInt("statusPurchase19", 1);
    // Status 2 marks the chairs in use. Item 19 with status 1 is there to show that it does not
    // win.
    game.store().setInt("statusPurchase21", 2);
    game.open(Scene01Resepsionis::scene);
    EXPECT_THAT(game.findAll("Kursi3"), SizeIs(4));
    EXPECT_THAT(game.findAll("KursiTatakan3"), SizeIs(4));
}

TEST(Reception, EachPropReactsOnceAtATimeAndEndsWhereItBegan) {
    struct Prop {
        const char* picture;
        // Tells apart props that share a picture, such as the two flower pots.
        int which;
        const char* sound;
        double seconds;
        int soundings = 1;
    };
    TestGame game({.babies = 4});
    game.open(Scene01Resepsionis::scene);
    game.step(10);
    for (const Prop prop : std::initializer_list<Prop>{{"Bill1", 0, "bill0", 2.7},
                                                       {"Bill2", 0, "bill1", 2},
                                                       {"Bill3", 0, "bill2", 2},
                                                       {"Bill4", 0, "bill0", 2},
                                                       {"Pulpen", 0, "bolpent", 0.9},
                                                       {"Vas", 0, "vas", 1.05},
                                                       {"TempatSampah", 0, "tempatSampah", 1.7},
                                                       {"PotBunga", 0, "pot", 2},
                                                       {"PotBunga", 1, "pot", 2},
                                                       {"HP", 0, "hp", 0.8},
                                                       {"MesinKasir", 0, "kasir", 2},
                                                       {"Kalender", 0, "calender", 3, 3}}) {
        SCOPED_TRACE(prop.picture);
        // Looks the prop up afresh at each call, so the second tap lands on it even while it has
        // moved.
        const auto box = [&] { return game.findAll(prop.picture).at(prop.which).box; };
        const Rect atRest = box();
        // The second round shows that a prop can react again once it has finished.
        for (int round = 0; round < 2; ++round) {
            game.sounds();
            game.tap(atRest.center());
            game.step(0.3);
            EXPECT_NE(box(), atRest);
            // Brings the time since the first tap to 0.1 short of the end, and the 0.15 below goes
            // just past it. For the vase, at 1.05 seconds, the second tap comes at 0.95 and must
            // add no sound, and the look at its rest comes at 1.1.
            game.step(prop.seconds - 0.4);
            game.tap(box().center());
            game.step(0.15);
            EXPECT_THAT(game.sounds(), AllOf(Each(fmt::format("sfx/{}.ogg", prop.sound)), SizeIs(prop.soundings)));
        }
        EXPECT_NEAR(box().x, atRest.x, 0.05);
        EXPECT_NEAR(box().top(), atRest.top(), 0.05);
    }
}

TEST(Reception, OutsideIndonesiaTheBannerTakesThePlaceOfThePlacements) {
    TestGame game;
    game.open(Scene01Resepsionis::scene);
    game.step(0.8);
    EXPECT_THAT(game.java->takeCalls(), IsSupersetOf({HasSubstr("Top"), HasSubstr("show")}));
    EXPECT_NEAR(game.placeOf("ButtonHome").y, 585, 0.1);
    EXPECT_NEAR(game.placeOf("PanelAddCoin").x, 1366 - 74, 0.1);
    EXPECT_TRUE(game.sees("Kalender"));
    EXPECT_FALSE(game.sees("native_data"));
    game.sounds();
    game.tap(game.at(815, 680));
    game.tap(game.at(304, 150)); // The bill of a third baby.
    game.step(0.1);
    // Empty because the calls of the start were taken above; neither tap may add one.
    EXPECT_THAT(game.java->takeCalls(), IsEmpty());
    EXPECT_THAT(game.sounds(), IsEmpty());
}

class BinBesideHome : public testing::TestWithParam<float> {};

TEST_P(BinBesideHome, StepsAsideOnlyWhereTheBannerBringsHomeOverItAndStillAnswersATap) {
    TestGame game({.screen = {GetParam(), 768}});
    game.open(Scene01Resepsionis::scene);
    game.step(0.8);
    const Rect bin = game.find("TempatSampah").value().box;
    EXPECT_FALSE(bin.intersects(game.find("ButtonHome").value().box));
    // On the narrow screen the bin moves to 171 from the left edge, while at 1366 it keeps its
    // usual place.
    EXPECT_NEAR(bin.center().x, GetParam() < 1366 ? 171 : game.at(79, 0).x, 0.1);
    game.shot("bin");
    game.sounds();
    game.tap(bin.center());
    game.step(0.2);
    EXPECT_THAT(game.sounds(), ElementsAre("sfx/tempatSampah.ogg"));
    // A tap that had reached the home button would have left the scene.
    EXPECT_EQ(game.scene(), "Scene01Resepsionis");
}

INSTANTIATE_TEST_SUITE_P(, BinBesideHome, Values(1024.0F, 1366.0F));

TEST(Reception, InIndonesiaThePlacementsTakeTurnsAndOpenTheAdEvenWhileFrozen) {
    TestGame game({.inIndonesia = true});
    game.open(Scene01Resepsionis::scene);
    EXPECT_FALSE(game.sees("Kalender"));
    const auto count = [&](std::string_view name) { return game.findAll(name).size(); };
    using Shown = std::array<std::size_t, 3>;
    const auto namesIconsAndTitlesAt = [&](double time) {
        // The times are moments on the game's clock and not lengths, so they have to be asked for
        // in rising order.
        game.step(time - game.now());
        game.shot(fmt::format("at-{}", time));
        return Shown{count(NativeAds::getAdvertiserName()), count("native_data/icon"), count(NativeAds::getTitle())};
    };
    EXPECT_EQ(namesIconsAndTitlesAt(1.2), (Shown{2, 1, 0}));
    EXPECT_EQ(namesIconsAndTitlesAt(3), (Shown{1, 1, 1}));
    EXPECT_EQ(namesIconsAndTitlesAt(4.7), (Shown{1, 1, 1}));
    // The same picture as at 1.2: the turns have come round again.
    EXPECT_EQ(namesIconsAndTitlesAt(6.2), (Shown{2, 1, 0}));

    // Dropped on the floor, the baby flies back, and the two taps below fall within the freeze.
    carryTo(game, 200, 300);
    game.java->takeCalls();
    game.tapOn("Monitor");
    game.tapOn("Pamflet");
    EXPECT_THAT(game.java->takeCalls(), Contains(HasSubstr("openOtherApp")).Times(2));
    // Outlasts the flight, so the next tap is not silent merely because of the freeze.
    game.step(0.6);
    game.tap(game.at(909, 141));
    game.step(1);
    EXPECT_THAT(game.sounds(), Not(Contains("sfx/calender.ogg")));
}

} // namespace
