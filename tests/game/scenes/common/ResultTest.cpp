// The end that the activities share: the coins, and the dialog that announces what comes next.

#include "game/scenes/activities/reception/Scene01Resepsionis.h"
#include "tests/support/players/Coins.h"
#include "tests/support/players/Reception.h"

#include <gmock/gmock.h>

namespace {

using namespace game;
using namespace support;
using namespace testing;

/// When each sound started, counted from the start of the listening.
using Timeline = std::vector<std::pair<std::string, double>>;

// Steps the game for the whole of the given time and notes each sound at the step where it turns
// up. It counts on sounds() handing over just what has started since it was last asked; otherwise
// one sound would be listed again at every step.
Timeline listen(TestGame& game, double seconds) {
    Timeline heard;
    const double start = game.now();
    // The condition is never met on purpose: stepUntil serves here as a loop that looks in after
    // each step until the time is up.
    game.stepUntil(
        [&] {
            for (const std::string& sound : game.sounds())
                heard.emplace_back(sound, game.now() - start);
            return false;
        },
        seconds);
    return heard;
}

// Matches part of the file name, so folder and extension can be left out, and allows 0.05 seconds
// either way because sounds are noticed a step at a time.
auto heardAt(const char* sound, double time) {
    return Pair(HasSubstr(sound), DoubleNear(time, 0.05));
}

/// An empty screen, for one component to stand on.
Layer& openEmptyScreen(TestGame& game) {
    game.open([] { return std::make_unique<Scene>("Empty"); });
    return *game.engine().stage().runningScene()->add(std::make_unique<Layer>());
}

// Follows four coins from popping to payment. Each is worth 5, so the counter must end at 0020,
// whatever the order in which they are taken.
TEST(Coins, PopInTurnAndPayOnceEachOnArrivalInAnyOrder) {
    TestGame game({.babies = 4});
    Layer& layer = openEmptyScreen(game);
    const CoinCounter counter(layer, 20);
    std::vector<bool> arrivals;
    CoinCollection pay(layer, counter, {.places = {{100, 100}, {300, 100}, {500, 100}, {700, 100}}},
                       [&](bool last) { arrivals.push_back(last); });
    pay.Selesai();
    EXPECT_THAT(listen(game, 1),
                ElementsAre(heardAt("star", 0), heardAt("star", 0.5), heardAt("star", 0.7), heardAt("star", 0.9)));
    // The fourth coin popped at 0.9 and the listening ended at 1, so it has had a tenth of a
    // second to grow.
    EXPECT_FALSE(pay.collectAt(game.at(700, 100))) << "it is still growing";

    // A coin that can be taken answers with its index in the list of places: the one at x = 500 is
    // the third, hence 2.
    EXPECT_EQ(pay.collectAt(game.at(500, 100)), 2);
    EXPECT_FALSE(pay.collectAt(game.at(500, 100))) << "it is on its way";
    // The payment falls between 1.05 and 1.15 seconds after the tap. It belongs to the arrival, so
    // nothing may be saved while the coin is still flying.
    game.step(1.05);
    EXPECT_EQ(game.savedCoins(), 0);
    game.step(0.1);
    EXPECT_EQ(game.savedCoins(), 5);

    // The fourth, first and second coins leave together. Waiting 1.2 seconds covers the 1.15 that
    // a flight may take, so all three are paid, and only the final arrival reports itself as the
    // last.
    for (const float x : {700.0F, 100.0F, 300.0F})
        pay.collectAt(game.at(x, 100));
    game.step(1.2);
    EXPECT_THAT(arrivals, ElementsAre(false, false, false, true));
    EXPECT_TRUE(game.sees("0020"));
}

// A coin about as young as the one refused in the test above is accepted here. Of the two taps
// only the one on the popped coin counts, so 5 coins are saved and not 10.
TEST(Coins, InTheReceptionCanBeTakenWhileTheyGrow) {
    TestGame game;
    game.open(Scene01Resepsionis::scene);
    ASSERT_TRUE(seatBabies(game));
    game.step(0.1);
    game.tap(game.at(948, 370)); // This one has not popped yet.
    game.tap(game.at(844, 370));
    game.step(0.95);
    EXPECT_EQ(game.savedCoins(), 5);
}

struct DialogCase {
    ActivityDialog dialog;
    /// After the chime that opens every dialog, in its first nine seconds.
    std::vector<std::pair<const char*, double>> sounds;
};

class Dialog : public TestWithParam<DialogCase> {};

TEST_P(Dialog, SlidesInAndPlaysItsOwnSounds) {
    TestGame game;
    Layer& layer = openEmptyScreen(game);
    ResultDialog result(layer, *layer.add(std::make_unique<Menu>()), GetParam().dialog, [] {});
    result.openAfter(1, [] {});
    EXPECT_THAT(listen(game, 0.9), IsEmpty());
    EXPECT_FALSE(game.sees("SceneDialogAktifitas"));
    // Completes the second that openAfter was given, so the listening below starts with the chime
    // and its times count from there.
    game.step(0.1);

    Timeline heard = listen(game, 9);
    // The music is reported among the sounds too. It would upset the exact list below, so it is
    // taken out here and checked through playingMusic instead.
    std::erase_if(heard, [](const auto& sound) { return sound.first == "sfx/theme.ogg"; });
    std::vector<Matcher<Timeline::value_type>> expected{heardAt("cringresult", 0)};
    for (const auto& [sound, time] : GetParam().sounds)
        expected.emplace_back(heardAt(sound, time));
    EXPECT_THAT(heard, ElementsAreArray(expected));
    EXPECT_EQ(game.engine().audio().playingMusic(), "sfx/theme.ogg");
    EXPECT_LT(distance(game.placeOf("Aktifitas/Panel"), game.at(514, 281)), 0.1F);
    EXPECT_LT(distance(game.placeOf("ButtonPlay1"), game.at(512, 172)), 0.1F);
    // The sights are read as a list from back to front. The play button is dropped because its
    // place in that order doesn't matter here, and the size check keeps the two lookups below
    // within the list.
    auto drawn = game.findAll("SceneDialogAktifitas/");
    std::erase_if(drawn, [](const Sight& sight) { return sight.picture.find("ButtonPlay") != std::string::npos; });
    ASSERT_GE(drawn.size(), 3U);
    EXPECT_THAT(drawn[0].picture, HasSubstr("/Stage")) << "the stage stands behind the panel and the figures";
    EXPECT_THAT(drawn[1].picture, HasSubstr("/Panel")) << "the figures stand in front of the panel";
}

// A looping sound is listed as often as it starts within nine seconds: nyamLoop at 4.4 and 8.8,
// ngorokloop at 2 and 7, while its next start at 12 would fall outside. The enum's number becomes
// the test's name, since a name may not hold arbitrary characters.
INSTANTIATE_TEST_SUITE_P(
    , Dialog,
    Values(DialogCase{ActivityDialog::PlayTime,
                      {{"tag_play_time", 1.5}, {"chara_tertawa1", 3.7}, {"robotjalan", 4.7}, {"sepur", 5.7}}},
           DialogCase{ActivityDialog::HaveLunch, {{"tag_have_a_lunch", 1.5}, {"nyamLoop", 4.4}, {"nyamLoop", 8.8}}},
           DialogCase{ActivityDialog::TakeANap, {{"tag_take_a_nap", 1.5}, {"ngorokloop", 2}, {"ngorokloop", 7}}},
           DialogCase{ActivityDialog::TakeABath, {{"air3", 0}, {"tag_take_a_bath", 1.5}}},
           DialogCase{ActivityDialog::GoHome, {{"tag_go_home", 1.5}, {"chara_tertawa1", 3.7}, {"momi1", 4.7}}}),
    [](const auto& info) { return std::to_string(static_cast<int>(info.param.dialog)); });

TEST(DialogFigures, ReactToOneTapAtATimeThoughTheScreenIsFrozen) {
    TestGame game;
    game.open(Scene01Resepsionis::scene);
    ASSERT_TRUE(seatBabies(game));
    ASSERT_TRUE(collectCoins(game, 2));
    // Long enough for the dialog to come in and for its own sounds, the last of them 5.7 seconds
    // after the chime, to start before the figures are tapped.
    game.step(10);
    struct Figure {
        Vec2 place;
        const char* sound;
        double seconds;
    };
    for (const auto [place, sound, seconds] :
         {Figure{{494, 480}, "chara_tertawa1", 0.5}, {{343, 397}, "robotjalan", 1.5}, {{680, 388}, "sepur", 1.2}}) {
        game.sounds();
        // Taps fall at 0, just before the reaction ends and just after it. For 0.5 seconds that is
        // 0, 0.4 and 0.6: the middle one is ignored, so two sounds are heard. The last wait lets
        // the figure finish before the next one's turn.
        for (const double wait : {seconds - 0.1, 0.2, 2.0}) {
            game.tap(game.at(place.x, place.y));
            game.step(wait);
        }
        EXPECT_THAT(game.sounds(), ElementsAre(HasSubstr(sound), HasSubstr(sound)));
    }
}

} // namespace
