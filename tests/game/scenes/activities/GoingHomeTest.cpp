/*
 * Plays the evening on which mothers fetch their babies, the coins are taken, and a gift may come
 * before the celebration. The whole way is played for two, three and four babies, and the other
 * tests stop in between to try wrong babies, early taps and early leaving. Most tests make their
 * own game, so no saved value passes from one to the next. The last one runs the gift's panel by
 * itself, day after day on one store, because its order depends on what earlier days have saved.
 */
#include "game/platform/KirwaAds.h"
#include "game/scenes/activities/going_home/Scene07Pulang.h"
#include "tests/support/players/Coins.h"
#include "tests/support/players/Reception.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace game;
using namespace support;
using namespace testing;

class GoingHomeEvening : public TestWithParam<TestGame::Setup> {};

TEST_P(GoingHomeEvening, EndsInACelebrationAndRestartBeginsANewDay) {
    TestGame game(GetParam());
    const bool english = game.setup.language == LanguageId::English;
    CustomVar::randomChara = {2, 0, 3, 1};
    game.open(Scene07Pulang::scene);
    ASSERT_TRUE(playGoingHome(game));
    EXPECT_EQ(game.savedCoins(), 5 * game.setup.babies);
    EXPECT_TRUE(game.sees(english ? "TeksHooray_EN" : "TeksHooray_ID"));
    EXPECT_THAT(game.findAll("PanelResult"), SizeIs(1)) << "nothing is left of the gift's panel";
    EXPECT_FALSE(game.sees("Idle"));
    EXPECT_NEAR(game.placeOf("ButtonHome").y, 235, 0.1);
    EXPECT_THAT(game.sounds(), IsSupersetOf({"sfx/momi3.ogg", "sfx/momi1.ogg", "sfx/applause.ogg"}));

    KirwaAds::showInterstitial(false); // The first request of a run, which the menu makes, shows nothing.
    // Throws away the calls made so far, so the request found below must come from the restart
    // button.
    game.java->takeCalls();
    game.tapOn(kRestartButton);
    EXPECT_THAT(game.java->takeCalls(), Contains(HasSubstr("Interstitial")));
    EXPECT_TRUE(game.stepUntilScene("Scene01Resepsionis"));
}

INSTANTIATE_TEST_SUITE_P(, GoingHomeEvening,
                         Values(TestGame::Setup{.babies = 2},
                                TestGame::Setup{.babies = 3, .language = LanguageId::English, .screen = {1024, 768}},
                                TestGame::Setup{.babies = 4, .inIndonesia = true, .seed = 2}),
                         [](const auto& info) { return fmt::format("{}Babies", info.param.babies); });

TEST(GoingHome, TheBannerPushesTheCounterOntoNoBabyOnANarrowScreen) {
    TestGame game({.babies = 4, .screen = {1024, 768}});
    game.open(Scene07Pulang::scene);
    game.step(1);
    game.shot("narrow");
    // Taking the value of something that is not on the screen throws, so a missing counter or baby
    // fails the test too.
    const Rect counter = game.find("PanelAddCoin").value().box;
    EXPECT_TRUE(counter.contains(game.placeOf("0000")));
    for (CharaIndex baby = 0; baby < kMostBabies; ++baby)
        EXPECT_FALSE(findSeatedBaby(game, baby).value().box.intersects(counter)) << baby;
}

TEST(GoingHome, OnlyHerOwnBabyGoesToTheMotherAtTheDesk) {
    TestGame game({.babies = 3});
    game.open(Scene07Pulang::scene);
    const Vec2 desk = game.at(513, 454);
    // Drags a baby to a place where it must not be taken, and expects it back in its seat and
    // behind its tray. The tap on the vase falls into the flight back and has to stay silent, as
    // other touches wait until the baby has landed.
    const auto expectRefused = [&](CharaIndex baby, Vec2 drop) {
        const Vec2 seat = findSeatedBaby(game, baby).value().box.center();
        game.sounds();
        game.drag(seat, drop, 1);
        game.tapOn("Vas");
        game.step(0.55);
        EXPECT_THAT(game.sounds(), AllOf(Contains("sfx/bendabalik.ogg"), Not(Contains("sfx/vas.ogg"))));
        EXPECT_NEAR(findSeatedBaby(game, baby).value().box.center().x, seat.x, 0.1);
        const auto drawn = game.findAll(".png");
        const auto order = [&](const std::string& name) {
            return std::ranges::find_if(drawn, [&](const Sight& sight) { return sight.picture.starts_with(name); });
        };
        // What is drawn earlier lies behind, so the baby must come before the tray in the list.
        EXPECT_LT(order(fmt::format("Chara{}Idle", baby + 1)), order("KursiTatakan")) << "behind its tray again";
    };
    // The digit after the name counts from 1 and babies count from 0, so CharaMomi3 comes for baby
    // 2.
    const auto whose = [](const Sight& mother) { return mother.picture[std::strlen("CharaMomi")] - '1'; };

    game.step(3.1);
    const CharaIndex first = whose(game.find("CharaMomi").value());
    expectRefused(first, desk); // She has only just stopped walking.
    game.step(5);
    const Sight waiting = game.findAll("CharaMomi").front();
    // The checks below need two different mothers. Were this one the first again, they would
    // refuse the right baby.
    ASSERT_NE(whose(waiting), first);
    // Three ways to be wrong: the right baby for a mother who is not at the desk yet, her baby at
    // the desk in front of another mother, and the right baby dropped away from the desk.
    expectRefused(whose(waiting), waiting.box.center());
    expectRefused(whose(waiting), desk);
    expectRefused(first, game.at(700, 300));

    game.drag(findSeatedBaby(game, first)->box.center(), desk);
    game.step(0.5);
    game.shot("leaving");
    // Nothing is found in the seat any more, and half a second after the drop the baby is already
    // more than 100 to the left of the desk.
    EXPECT_FALSE(findSeatedBaby(game, first));
    EXPECT_LT(game.placeOf(fmt::format("Chara{}Idle", first + 1)).x, desk.x - 100) << "she carries it away";
}

TEST(GoingHome, CoinsAreTakenGrownAndOneAtATimeAndWakeTheirBills) {
    TestGame game;
    game.open(Scene07Pulang::scene);
    ASSERT_TRUE(handOverBabies(game));
    // Empties the sounds first, so the answer holds just what this tap and the 0.05 seconds after
    // it have caused.
    const auto soundsOfTapping = [&](const char* bill) {
        game.sounds();
        game.tapOn(bill);
        game.step(0.05);
        return game.sounds();
    };
    game.step(0.1);
    // The coins have just appeared and are still growing, so a tap is ignored.
    EXPECT_THAT(soundsOfTapping("Bill1"), IsEmpty());
    game.step(1);
    game.shot("coins");
    EXPECT_THAT(soundsOfTapping("Bill2"), ElementsAre("sfx/koin_masuk.ogg", "sfx/bill1.ogg"));
    // The coin of the other bill is still on its way. This tap must be lost, and the same one
    // works 0.9 seconds later, when the first five coins are saved.
    EXPECT_THAT(soundsOfTapping("Bill1"), IsEmpty());
    game.step(0.9);
    EXPECT_EQ(game.savedCoins(), 5);
    EXPECT_THAT(soundsOfTapping("Bill1"), ElementsAre("sfx/koin_masuk.ogg", "sfx/bill0.ogg"));
}

TEST(GoingHome, LeavingBeforeTheGiftGoesToTheMenuAndDoesNotCountTheDay) {
    TestGame game;
    game.open(Scene07Pulang::scene);
    ASSERT_TRUE(handOverBabies(game));
    ASSERT_TRUE(collectCoins(game, 2));
    // The coins are in but the gift has not come up yet, so the day ends uncounted.
    game.back();
    EXPECT_TRUE(game.stepUntilScene("SceneMenu"));
    EXPECT_EQ(game.saved().getInt("COUNT_GIFT", 0), 0);
}

TEST(GoingHome, AWaitingGiftIsSavedAlreadyAndOnlyClaimOrTheBackKeyAct) {
    TestGame game({.language = LanguageId::English});
    game.open(Scene07Pulang::scene);
    ASSERT_TRUE(handOverBabies(game));
    ASSERT_TRUE(collectCoins(game, 2));
    game.step(3);
    EXPECT_TRUE(game.sees("Yeay!\nYou get a new toy!"));
    // The toy may belong to either room, so the two counts are added. It is saved before anyone
    // has claimed it.
    EXPECT_EQ(game.saved().getInt("JumlahToyScene2", 0) + game.saved().getInt("JumlahToyScene4", 0), 1);

    game.sounds();
    game.tapOn("ButtonHome");
    game.tapOn("Vas");
    game.step(1);
    EXPECT_THAT(game.sounds(), IsEmpty());
    EXPECT_TRUE(game.sees(kClaimButton));

    // The back key stands in for the claim button here. Pressed again at the celebration, it
    // starts a new day.
    game.back();
    game.step(3);
    EXPECT_TRUE(game.sees(kRestartButton));
    game.back();
    EXPECT_TRUE(game.stepUntilScene("Scene01Resepsionis"));
}

TEST(GoingHome, GiftsComeEveryThirdDayInTheirRoomsOrderUntilAllAreGiven) {
    TestGame game;
    game.open(Scene07Pulang::scene);
    std::vector<std::string> playRoom;
    std::vector<std::string> nap;
    for (int day = 1; day <= 52; ++day) {
        auto scene = std::make_unique<Scene>("Gift");
        bool done = false;
        // The panel keeps using the layer after the scene is handed to the stage. That works
        // because the move passes on the ownership and leaves the scene where it is in memory.
        GiftPanel gift(*scene->add(std::make_unique<Layer>()), [&] { done = true; });
        game.engine().stage().runScene(std::move(scene));
        gift.showGift();
        game.step(1.1);
        // Gifts fall on days 1, 4, 7 and so on up to 46. That makes 16, the 7 toys of the play
        // room and the 9 of the nap. The days after that show that nothing more comes.
        ASSERT_EQ(gift.giftWaiting, day % 3 == 1 && day <= 46) << "day " << day;
        // On a day without a gift the panel reports that it is done by itself. With a gift it must
        // wait for the claim.
        EXPECT_NE(done, gift.giftWaiting);
        if (const auto toy = game.find("/Toy")) {
            game.shot(fmt::format("day-{}", day));
            (toy->picture.starts_with("Scene02") ? playRoom : nap).push_back(toy->picture);
        }
    }
    // The sizes are asserted first, as the loops below index the lists without looking.
    ASSERT_THAT(playRoom, SizeIs(7));
    ASSERT_THAT(nap, SizeIs(9));
    for (int toy = 0; toy < 7; ++toy) {
        // The picture and the saved key count from different numbers: the first toy is Toy5.png
        // and is saved as ToyScene2-11, the last is Toy11.png and ToyScene2-17.
        EXPECT_EQ(playRoom[toy], fmt::format("Scene02Bermain/Toy{}.png", toy + 5));
        EXPECT_TRUE(game.saved().getBool(fmt::format("ToyScene2-{}", toy + 11), false));
    }
    for (int toy = 0; toy < 9; ++toy) {
        // Here the first toy is Toy1.png under the key ToyScene4-0.
        EXPECT_EQ(nap[toy], fmt::format("Scene04Tidur/Toy{}.png", toy + 1));
        EXPECT_TRUE(game.saved().getBool(fmt::format("ToyScene4-{}", toy), false));
    }
}

} // namespace
