/*
 * Takes babies through the bath by touch: soap, shampoo, shower, towel and coin, in that order,
 * since a tool does not work before its turn. CustomVar carries what a bath starts from, so a test
 * sets the slot of the baby, and the flag that skips to the towel, before it opens the scene. Foam
 * and drops are followed by their opacity, which shows how far a tool has got. Whole days are
 * played for two, three and four babies, and the other tests stop at single steps to try what must
 * not work.
 */
#include "tests/support/players/Bath.h"

#include "game/platform/KirwaAds.h"
#include "game/scenes/activities/bath/Scene06Mandi.h"
#include "tests/support/players/Coins.h"

#include <gmock/gmock.h>

namespace {

using namespace game;
using namespace support;
using namespace testing;

constexpr auto kSoap = "MandiSabun.png";
// Part of a picture's name, so it also finds the bottle as MandiShampooSprite_01.
constexpr auto kBottle = "MandiShampooSprite";
constexpr auto kShower = "MandiShower.png";
constexpr auto kWater = "MandiShowerAir";
// Finds the towel both as Handuk1, on its rail, and as Handuk2, in use.
constexpr auto kTowel = "/Handuk";

class BathGame : public TestGame {
public:
    using TestGame::TestGame;

    void openBath(CharaSlot slot = 0) {
        CustomVar::idxCharaMandi = slot;
        open(Scene06Mandi::scene);
        step(1.1);
    }
    // With the flag set before opening, the bath begins with a wet baby and needs no soap, shampoo
    // or shower first.
    void openAtTheTowel(CharaSlot slot = 0) {
        CustomVar::habisReqMandi = true;
        openBath(slot);
    }
    std::vector<int> opacitiesOf(std::string_view name) {
        std::vector<int> opacities;
        for (const Sight& sight : findAll(name))
            opacities.push_back(sight.opacity);
        return opacities;
    }
};

MATCHER_P(IsAt, place, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - place.x) < 0.1F && std::abs(arg.y - place.y) < 0.1F;
}

class Bath : public Test, public BathGame {};

class WholeBath : public TestWithParam<TestGame::Setup>, public BathGame {
protected:
    WholeBath() : BathGame(GetParam()) {}
};

TEST_P(WholeBath, BathesEachBabyInTurnWithANewSideTaskAndPaysForEach) {
    CustomVar::randomChara = {2, 0, 3, 1};
    store().setInt("statusPurchase13", 1);
    // For two babies this is item 13 again and replaces the 1 written above. Three babies put item
    // 14 into use and have to see MandiBakMandi2, four put in item 15 and see MandiBakMandi3.
    store().setInt("statusPurchase" + std::to_string(11 + setup.babies), 2);
    openBath();
    EXPECT_TRUE(sees("Chara3Mandi"));
    EXPECT_EQ(babiesWaiting(*this), std::to_string(setup.babies - 1));
    EXPECT_TRUE(sees("MandiBakMandi" + std::to_string(setup.babies - 1)));
    shot("start");

    ASSERT_TRUE(playBath(*this));

    EXPECT_EQ(savedCoins(), 5 * setup.babies);
    std::vector<std::string> tasks = java->takeCalls();
    // Keeps the calls that name a side task. The dot stands for either letter, as the names have
    // both Scene06Mandi_ and Scene06mandi_.
    std::erase_if(tasks, [](const std::string& call) { return !Value(call, ContainsRegex("Scene06.andi_")); });
    EXPECT_THAT(tasks, SizeIs(setup.babies));
    // Finds two equal neighbours, so no baby may get the task of the one just before it. A task
    // that comes back later in the day passes.
    EXPECT_EQ(std::ranges::adjacent_find(tasks), tasks.end());
    EXPECT_TRUE(stepUntilScene("Scene07Pulang"));
}

INSTANTIATE_TEST_SUITE_P(Days, WholeBath,
                         Values(TestGame::Setup{.babies = 2, .inIndonesia = true},
                                TestGame::Setup{.babies = 3, .language = LanguageId::English, .screen = {1024, 768}},
                                TestGame::Setup{.babies = 4, .inIndonesia = true, .screen = {1024, 768}, .seed = 5}),
                         [](const auto& day) { return std::to_string(day.param.babies) + "Babies"; });

TEST_F(Bath, SoapWorksOneFoamAMoveAndAlwaysFliesBack) {
    openBath();
    const Vec2 dish = placeOf(kSoap);
    const Vec2 belly = at(570, 290);
    down(dish);
    // A move adds 75 to the newest foam. Once that has reached 225, the next move starts another
    // one at 75.
    for (const auto& expected : std::vector<std::vector<int>>{{75}, {150}, {225}, {225, 75}}) {
        move(belly);
        EXPECT_EQ(opacitiesOf("Busa"), expected);
    }
    EXPECT_THAT(loops(), ElementsAre("sfx/gosokSabun.ogg"));

    up(belly);
    EXPECT_THAT(loops(), IsEmpty());
    EXPECT_THAT(sounds(), Contains("sfx/bendabalik.ogg"));
    // Reaches for the soap where it was let go, while it is on its way back to the dish.
    drag(belly, at(500, 600));
    step(0.4);
    EXPECT_THAT(placeOf(kSoap), IsAt(dish)) << "it cannot be caught in flight";
    EXPECT_TRUE(soapBaby(*this));
    shot("soaped");
}

TEST_F(Bath, ShampooWaitsForItsTurnAndPoursOnlyOnTheHead) {
    openBath();
    const Vec2 shelf = placeOf(kBottle);
    // The bottle is looked at right after this drag, without a pause, so it may not have moved at
    // all and not merely have returned.
    drag(shelf, at(500, 470));
    EXPECT_THAT(placeOf(kBottle), IsAt(shelf));

    ASSERT_TRUE(soapBaby(*this));
    // The bottle may be taken now, but over the belly it pours nothing: the 17 foams are those the
    // soap has left.
    drag(shelf, at(500, 120));
    step(0.6);
    EXPECT_THAT(placeOf(kBottle), IsAt(shelf));
    EXPECT_THAT(findAll("Busa"), SizeIs(17));

    sounds();
    ASSERT_TRUE(shampooBaby(*this));
    EXPECT_THAT(sounds(), ElementsAre("sfx/shamppo.ogg", "sfx/shamppo.ogg"));
    EXPECT_THAT(placeOf("MandiShampooSprite_01"), IsAt(shelf));
    shot("lathered");
}

TEST_F(Bath, ShowerRunsWhileHeldStaysWhereItIsLeftAndRinsesWhatItsWaterFallsOn) {
    openBath();
    ASSERT_TRUE(soapBaby(*this));
    ASSERT_TRUE(shampooBaby(*this));
    const Vec2 rest = placeOf(kShower);
    down(rest + Vec2{0, 290});
    move(at(900, 760));
    step(0.5);
    // The shower stands 50 to the right of the finger. Its height is 270 with the finger at 760
    // here, and again further down with the finger at 570.
    EXPECT_THAT(placeOf(kShower), IsAt(at(950, 270)));
    EXPECT_THAT(loops(), ElementsAre("sfx/air3.ogg"));
    EXPECT_THAT(opacitiesOf("Busa"), Each(225));

    const Vec2 overTheHead = at(680, 570);
    move(overTheHead);
    step(0.7);
    shot("spraying");
    const Sight water = find(kWater).value();
    EXPECT_THAT(opacitiesOf("Busa"), Contains(200).Times(1));
    // Foam that has lost opacity must lie under the water. Foam that is still at 225 may be
    // anywhere.
    for (const Sight& foam : findAll("Busa"))
        EXPECT_TRUE(foam.opacity == 225 || foam.box.intersects(water.box));
    EXPECT_TRUE(sees("GelembungSabun"));

    up(overTheHead);
    EXPECT_FALSE(sees(kWater));
    EXPECT_THAT(loops(), IsEmpty());
    step(8.5);
    EXPECT_FALSE(sees("GelembungSabun"));
    EXPECT_THAT(placeOf(kShower), IsAt(at(730, 270)));

    ASSERT_TRUE(rinseBaby(*this));
    EXPECT_TRUE(sees("Basah"));
    EXPECT_THAT(loops(), IsEmpty());
    step(0.6);
    EXPECT_THAT(placeOf(kShower), IsAt(rest));
}

TEST_F(Bath, AShowerLeftAtTheEdgeKeepsItsHeadInReach) {
    openBath();
    ASSERT_TRUE(soapBaby(*this));
    ASSERT_TRUE(shampooBaby(*this));
    drag(placeOf(kShower) + Vec2{0, 290}, {setup.screen.width, 0});
    // The finger comes down 50 inside the right edge and 20 above the bottom. The sound of water
    // proves that it got hold of the shower, which was left in that corner.
    down({setup.screen.width - 50, 20});
    EXPECT_THAT(loops(), ElementsAre("sfx/air3.ogg"));
}

TEST_F(Bath, TowelFliesBackUntilItHasTouchedADrop) {
    openAtTheTowel();
    EXPECT_EQ(opacitiesOf("Basah"), std::vector(7, 225));
    shot("wet");
    const Vec2 rail = placeOf(kTowel);
    drag(rail, at(900, 600));
    step(0.6);
    EXPECT_THAT(placeOf("Handuk1"), IsAt(rail));

    // This drag meets a drop, so the towel stays where it is let go. The drop it touched goes from
    // 225 to 200.
    drag(rail, at(520, 340), 1);
    step(0.6);
    EXPECT_THAT(placeOf("Handuk2"), IsAt(at(520, 340)));
    EXPECT_THAT(opacitiesOf("Basah"), Contains(200).Times(1));

    ASSERT_TRUE(dryBaby(*this));
    EXPECT_THAT(loops(), IsEmpty());
    step(0.6);
    EXPECT_THAT(placeOf("Handuk1"), IsAt(rail));
}

TEST_F(Bath, TheNextBabyComesOnlyAfterTheCoinWhichPaysOnce) {
    openAtTheTowel();
    ASSERT_TRUE(dryBaby(*this));
    step(1);
    // The coin is still waiting, so asking for the next baby must do nothing yet.
    tapOn("ButtonBayi1");
    const Vec2 coin = at(671, 113);
    tap(coin);
    // If the second tap paid as well, the counter would show 0010.
    tap(coin);
    step(2.5);
    EXPECT_TRUE(sees("0005"));
    EXPECT_TRUE(sees("Chara1Mandi"));

    tapOn("ButtonBayi1");
    step(1);
    EXPECT_TRUE(sees("Chara2Mandi"));
    // The new baby has no drops on it, so being at the towel has not passed over from the first
    // one.
    EXPECT_FALSE(sees("Basah"));
}

TEST_F(Bath, TheBabyLaughsOnceAtATimeAndItsFoamComesDownWithIt) {
    CustomVar::randomChara = {3, 2, 1, 0};
    openBath();
    const Vec2 foot = at(436, 80);
    drag(placeOf(kSoap), foot, 1);
    step(0.6);
    const Vec2 foam = placeOf("Busa");
    sounds();

    tap(foot);
    step(0.2);
    tap(foot);
    EXPECT_THAT(sounds(), ElementsAre("sfx/chara_tertawa4.ogg"));
    EXPECT_GT(placeOf("Busa").y, foam.y + 5);
    // Puts more foam on the foot while it is raised. After the laugh the first foam has to be back
    // exactly where it began.
    drag(placeOf(kSoap), foot, 1);
    step(1);
    EXPECT_THAT(placeOf("Busa"), IsAt(foam));
    tap(foot);
    EXPECT_THAT(sounds(), Contains("sfx/chara_tertawa4.ogg"));
}

TEST_F(Bath, BackLeadsToTheMenuUntilTheLastCoinIsIn) {
    // Slot 1 is the last baby of this day, so after its coin no other bath follows.
    openAtTheTowel(1);
    back();
    ASSERT_TRUE(stepUntilScene("SceneMenu"));
    EXPECT_EQ(engine().audio().playingMusic(), "sfx/theme.ogg");

    openAtTheTowel(1);
    ASSERT_TRUE(dryBaby(*this));
    ASSERT_TRUE(collectCoins(*this, 1));
    // The first request of a run shows nothing, so the flag is cleared to make this one count.
    KirwaAds::_isFirstAd = false;
    back();
    EXPECT_TRUE(stepUntilScene("Scene07Pulang"));
    EXPECT_THAT(java->takeCalls(), Contains(HasSubstr("AdMobInterstitialAdsWrapper.isInterstitialReady")).Times(1));
}

TEST_F(Bath, InTheResultItsFiguresAnswerTapsAndTheBatherDoesNot) {
    openAtTheTowel(1);
    ASSERT_TRUE(dryBaby(*this));
    ASSERT_TRUE(collectCoins(*this, 1));
    step(2.7);
    sounds();
    // The bather stays silent, the seated figure laughs at its first tap and not again at the
    // second, and the mother answers. Four taps make two sounds.
    for (const char* figure : {"Chara2Mandi", "CharaGoHome_0", "CharaGoHome_0", "CharaGoHomeMomi"})
        tapOn(figure);
    EXPECT_THAT(sounds(), ElementsAre("sfx/chara_tertawa1.ogg", "sfx/momi1.ogg"));
}

class BathAd : public TestWithParam<bool>, public BathGame {
protected:
    BathAd() : BathGame({.inIndonesia = GetParam()}) {}
};

TEST_P(BathAd, TheSoapBoxOrElseTheBannerWhichPushesTheToolsDown) {
    openBath();
    const bool box = setup.inIndonesia;
    EXPECT_EQ(sees("SceneMandi/"), box);
    // Without the box the banner is shown, and the soap lies 60 lower, at 310. The bottle is at
    // 145 either way.
    EXPECT_THAT(placeOf(kSoap), IsAt(Vec2{62, box ? 370.F : 310.F}));
    EXPECT_THAT(placeOf(kBottle), IsAt(Vec2{62, 145}));
    tap(at(175, 650));
    const auto calls = java->takeCalls();
    EXPECT_THAT(calls, Contains(HasSubstr(box ? "hideBanner" : "showBanner")));
    EXPECT_THAT(calls, Contains(HasSubstr("openOtherApp(")).Times(box ? 1 : 0));

    ASSERT_TRUE(soapBaby(*this));
    ASSERT_TRUE(shampooBaby(*this));
    ASSERT_TRUE(rinseBaby(*this));
    step(1);
    tap(at(235, 580));
    EXPECT_THAT(java->takeCalls(), Not(Contains(HasSubstr("openOtherApp(")))) << "the balloon is in front of the box";
}

INSTANTIATE_TEST_SUITE_P(InIndonesia, BathAd, Bool());

} // namespace
