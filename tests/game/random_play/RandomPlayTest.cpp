// ZELVORIN_SEED and ZELVORIN_MINUTES choose another game and another length, in simulated time.

#include "game/platform/Settings.h"
#include "tests/game/random_play/RandomPlayer.h"
#include "tests/support/OnlineGame.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace {

using namespace game;
using namespace support;
using namespace testing;

/// All but the exit screen, to which nothing leads.
const std::vector<std::string> kScreens{"SceneSplash",         "SceneLoading",
                                        "SceneMenu",           "Scene01Resepsionis",
                                        "Scene02Bermain",      "Scene03Maksi",
                                        "Scene04Tidur",        "Scene05GantiPopok",
                                        "Scene06Mandi",        "Scene06Mandi_GosokGigi",
                                        "Scene06Mandi_Korek",  "Scene06mandi_PotongKuku",
                                        "Scene07Pulang",       "SceneStore",
                                        "SceneWheelofFortune", "SceneMember",
                                        "ScenePersetujuan",    "SceneSetting",
                                        "SceneMore",           "SceneTokoKirwa"};

// Empty when the variable is not set. Text that does not start with a number makes `std::stoul`
// throw.
std::optional<std::uint32_t> fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional(std::stoul(value)) : std::nullopt;
}

std::vector<std::uint32_t> seeds() {
    // Tests whether there is a value, not whether it is nonzero, so seed 0 can be asked for.
    if (const auto seed = fromEnvironment("ZELVORIN_SEED"))
        return {*seed};
    // The two extremes of the four bits that the test reads: 0 sets none of them and 15 sets all.
    // Both give two babies, as both divide by 3.
    return {0, 15};
}

void giveSavingsAndEveryGift() {
    CustomVar::addCoins(2000);
    // The play room's gifts are numbered from 11 and those of the nap from 0, so three play room
    // gifts would be toys 11, 12 and 13.
    for (int gift = 0; gift < CustomVar::giftToysFor(ActivityNumber::PlayRoom); ++gift)
        CustomVar::setUnlockToy(ActivityNumber::PlayRoom, 11 + gift);
    for (int gift = 0; gift < CustomVar::giftToysFor(ActivityNumber::Nap); ++gift)
        CustomVar::setUnlockToy(ActivityNumber::Nap, gift);
}

/// Serves house ads, a native ad, and web pages that are all links.
void goOnline(OnlineGame& game) {
    const std::string origin = game.server.url();
    // All the services share one local server and differ by path alone.
    Settings& build = settings();
    build.houseAdsServer = build.nativeAdsServer = build.brandServer = build.webStoreServer = origin;
    build.makerDomain = "127.0.0.1";
    game.server.serve("/icon", {OnlineGame::png(100)});
    // Doubled braces come out of `fmt` as single ones, while {0} puts in the server's address
    // wherever it stands.
    game.server.serve("/cross/v1/ads_request/com.example.game/android",
                      {fmt::format(R"({{"ads": [{{"id_unit": 1, "name_unit": "icon", "url_image": "{0}/icon"}},
                                                {{"id_unit": 5, "name_unit": "exit", "url_image": "{0}/icon"}},
                                                {{"id_unit": 6, "name_unit": "exit", "url_image": "{0}/icon"}}]}})",
                                   origin)});
    game.server.serve("/ad", {fmt::format(R"({{"items": [{{"creative_url": "{0}/icon", "imp_url": "{0}/seen",
                                              "click_url": "{0}/click", "title": "Soap", "displayed_advertiser": "Us"}}]}})",
                                          origin)});
    std::string page = "<style>a { display: block; height: 250px }</style>";
    // A page that exists, one that is not served here, one on another host and a jump within the
    // same page. The links are tall, so that stray taps often hit one.
    for (const char* link : {"/more", "/missing", "https://elsewhere.example/", "#top"})
        page += fmt::format("<a href='{}'>Link</a>", link);
    for (const char* path : {"/brand/tobrikandfriends", "/com.example.game/android", "/more"})
        game.server.serve(path, {.body = page, .contentType = "text/html"});
}

class RandomPlay : public TestWithParam<std::uint32_t> {};

TEST_P(RandomPlay, BreaksNothingAndReachesEveryScreen) {
    // Any 48 seeds in a row make every combination of these.
    const std::uint32_t seed = GetParam();
    // Seed 7, for example, gives 3 babies, Indonesia, the 1024 wide screen and the savings, but no
    // network.
    OnlineGame game({.babies = 2 + static_cast<int>(seed % 3),
                     .inIndonesia = (seed & 1) != 0,
                     .screen = {seed & 2 ? 1024.F : 1366.F, 768},
                     .seed = seed});
    // Savings and servers have to be in place before the launch below.
    if (seed & 4)
        giveSavingsAndEveryGift();
    if (seed & 8)
        goOnline(game);
    game.launch();

    RandomPlayer player(game, seed);
    const Referee& referee = player.referee;
    // The conditions are looked at between rounds, so a game can run past its time by the length
    // of one round.
    const auto playUntil = [&](double seconds, const std::function<bool()>& done) {
        while (game.now() < seconds && !done() && !HasFailure())
            player.playRound();
    };
    // Without the variable this is 15 minutes, or 900 simulated seconds, and nothing but a failure
    // ends it sooner.
    playUntil(60.0 * fromEnvironment("ZELVORIN_MINUTES").value_or(15), [] { return false; });
    // An unlucky game gets extra time.
    playUntil(2 * 60 * 60, [&] { return referee.visits.size() >= kScreens.size() && referee.daysFinished > 0; });

    fmt::print("{:.0f} minutes, {} whole days, {} purchases, {} spins, visits: {}\n", game.now() / 60,
               referee.daysFinished, referee.purchases, referee.spins, referee.visits);
    // Taken before the assertion, so that a failed game leaves its picture too.
    game.shot("end");
    // Repeats the failure with the seed, which is needed to play the same game again.
    ASSERT_FALSE(HasFailure()) << "in " << game.scene() << " with seed " << seed << ", after:\n" << player.lastActs();
    EXPECT_GT(referee.daysFinished, 0);
    for (const std::string& screen : kScreens)
        EXPECT_TRUE(referee.visits.contains(screen)) << screen << " was never reached";
}

// One game for each seed, and a single one if the environment names it.
INSTANTIATE_TEST_SUITE_P(, RandomPlay, ValuesIn(seeds()));

} // namespace
