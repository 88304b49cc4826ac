/*
 * Plays whole days through the shared player helpers and checks the coins, the order of the
 * screens and where an interstitial is asked for. The road of screens is rebuilt from the calls
 * that the game makes to Java; reading it takes those calls away, so the next reading starts where
 * the last one ended. A second test plays eight days in one game and counts the different toys
 * seen on each.
 */
#include "tests/support/players/Day.h"
#include "tests/support/players/Reception.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

namespace {

using namespace game;
using namespace support;
using namespace testing;

/// The screens opened since the last asking, each with a "*" in front when an interstitial was asked for before it.
std::string takeRoad(TestGame& game) {
    // The prefix and the closing bracket are cut off: "FirebaseWrapper.logScreen(SceneMenu)" adds
    // "SceneMenu ".
    constexpr std::string_view kScreenView = "FirebaseWrapper.logScreen(";
    std::string road;
    for (const std::string& call : game.java->takeCalls())
        if (call.starts_with(kScreenView))
            road += call.substr(kScreenView.size(), call.size() - kScreenView.size() - 1) + ' ';
        else if (call.find("showInterstitial") != std::string::npos)
            road += '*';
    return road;
}

class WholeDay : public TestWithParam<TestGame::Setup> {};

TEST_P(WholeDay, RunsFromTheSplashToRestartAndPaysThirtyForEachBaby) {
    TestGame game(GetParam());
    game.launch();
    ASSERT_TRUE(startDay(game));
    ASSERT_TRUE(playDay(game)) << "stuck in " << game.scene();
    EXPECT_EQ(game.savedCoins(), 30 * game.setup.babies);
    // The coins are shown with at least four digits: two babies earn 60, which reads 0060.
    EXPECT_TRUE(game.sees(fmt::format("{:04}", 30 * game.setup.babies)));
    game.tapOn(kRestartButton);
    ASSERT_TRUE(game.stepUntilScene("Scene01Resepsionis"));

    // The format call turns {{{0}}} into {2} for two babies, so the nappy and bath rounds must
    // come once for each baby. [*] is a literal star.
    EXPECT_THAT(takeRoad(game),
                MatchesRegex(fmt::format("SceneSplash SceneLoading SceneMenu Scene01Resepsionis "
                                         "[*]Scene02Bermain [*]Scene03Maksi "
                                         "[*]Scene04Tidur (Scene05GantiPopok Scene04Tidur ){{{0}}}"
                                         "[*](Scene06Mandi Scene06[Mm]andi_[A-Za-z]+ Scene06Mandi ){{{0}}}"
                                         "[*]Scene07Pulang [*]Scene01Resepsionis ",
                                         game.setup.babies)));
    game.back();
    ASSERT_TRUE(game.stepUntilScene("SceneMenu"));
    EXPECT_EQ(takeRoad(game), "SceneMenu *") << "the menu asks for one, and Home does not";
}

INSTANTIATE_TEST_SUITE_P(
    , WholeDay,
    Values(TestGame::Setup{.babies = 2},
           TestGame::Setup{.babies = 2, .language = LanguageId::English, .inIndonesia = true, .screen = {1024, 768}},
           TestGame::Setup{.babies = 3, .language = LanguageId::English, .seed = 2},
           TestGame::Setup{.babies = 4, .screen = {1024, 768}, .seed = 3},
           TestGame::Setup{.babies = 4, .inIndonesia = true, .seed = 4}),
    [](const auto& info) {
        // Names must differ: setups alike in babies, width and country would clash, whatever their
        // seed.
        return fmt::format("{}Babies{}Wide", info.param.babies, info.param.screen.width) +
               (info.param.inIndonesia ? "InIndonesia" : "");
    });

TEST(WholeWeek, BringsAGiftOnDaysOneFourAndSevenWhichIsInItsRoomFromThenOn) {
    TestGame game({.seed = 2});
    game.launch();
    ASSERT_TRUE(startDay(game));
    std::set<std::string> toys;
    std::vector<std::size_t> toysByDay;
    const auto noteToys = [&] {
        for (const Sight& toy : game.findAll("/Toy"))
            toys.insert(toy.picture);
    };
    for (int day = 1; day <= 8; ++day) {
        // Emptied each day, so the set ends up holding the toys of day eight alone.
        toys.clear();
        ASSERT_TRUE(playDay(game, noteToys)) << "stuck in " << game.scene() << " on day " << day;
        EXPECT_EQ(game.savedCoins(), 60 * day);
        toysByDay.push_back(toys.size());
        game.tapOn(kRestartButton);
    }
    // A gift shows from the day after it is given: the count rises on days two, five and eight.
    EXPECT_THAT(toysByDay, ElementsAre(4, 5, 5, 5, 6, 6, 6, 7));
    EXPECT_THAT(toys, IsSupersetOf({"Scene02Bermain/Toy5.png", "Scene04Tidur/Toy1.png"}))
        << "the seed draws both rooms";
}

} // namespace
