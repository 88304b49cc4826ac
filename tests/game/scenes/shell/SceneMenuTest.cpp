/*
 * Drives the main menu by taps and game time and checks what it shows, plays, opens and saves.
 * Most tests first take the day's bonus and let the introduction run out, so that neither the
 * notice nor the toys' own turns mix with what is tested; those about the notice or the
 * introduction open the menu directly. Sounds are taken from a list that empties on reading, which
 * is why a test often reads it once before it acts. Choices such as the language and the music are
 * checked both at once and in the saved progress.
 */
#include "game/scenes/shell/menu/SceneMenu.h"

#include "game/scenes/shell/menu/TestMode.h"
#include "tests/support/TestGame.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace game {
namespace {

using namespace support;
using namespace testing;

constexpr auto kTheme = "sfx/theme.ogg";

/// Opens the menu on a day whose bonus has been taken, and waits until its introduction is over.
void openQuietMenu(TestGame& game) {
    // With the bonus still due, a notice would come up during the wait and cover the toys.
    CustomVar::takeDailyBonus();
    game.open(SceneMenu::scene);
    game.step(15);
    // Throws away the introduction's sounds, so that callers find only those they cause.
    game.sounds();
}

/// Steps until a sound whose name holds `name` starts, and gives that name in full.
std::string stepUntilSound(TestGame& game, const std::string& name) {
    std::string heard;
    // Every sound that starts on the way is taken from the list and lost to later checks. If
    // several match in one step, the last one counts. A timeout marks the test as failed but lets
    // it go on with an empty name.
    EXPECT_TRUE(game.stepUntil([&] {
        for (const std::string& sound : game.sounds())
            if (sound.find(name) != std::string::npos)
                heard = sound;
        return !heard.empty();
    })) << name;
    return heard;
}

TEST(SceneMenu, ShowsTheBalanceAndKeepsItsCornersOnAnyWidth) {
    // The layout keeps a height of 768, so this screen is 1280 * 768 / 1024 = 960 units wide. The
    // prize button is then measured from the right edge, at 901, and the play button from the
    // middle, at 548.
    TestGame game({.screen = {1280, 1024}});
    game.store().setInt("jumlahKoin", 250);
    openQuietMenu(game);
    game.shot("narrow");
    // The balance is padded to four digits.
    EXPECT_TRUE(game.sees("0250"));
    EXPECT_NEAR(game.placeOf("ButtonPrize").x, 960 - 59, 0.1);
    EXPECT_NEAR(game.placeOf("ButtonSettings").x, 225, 0.1);
    EXPECT_NEAR(game.placeOf("ButtonPlay").x, 480 + 68, 0.1);
    EXPECT_NEAR(game.placeOf("Title_ID").y, 543, 11);
    for (const char* hidden : {"ButtonTestMode", "ButtonMoregames", "FGMenu"})
        EXPECT_FALSE(game.sees(hidden)) << hidden;

    game.tap({150, 604}); // The part of the hidden toggle that the side panel leaves free.
    game.tap({70, 83});
    game.step(1);
    EXPECT_FALSE(isTestMode());
    EXPECT_EQ(game.scene(), "SceneMenu");
}

TEST(SceneMenu, LearnsTheCountryAndAsksForAnInterstitialFromItsSecondOpeningOn) {
    TestGame game({.inIndonesia = true});
    game.launch();
    ASSERT_TRUE(game.stepUntilScene("SceneMenu"));
    EXPECT_TRUE(CustomVar::_isIndonesia);
    // Each also accepts an empty list, so a first opening that makes no call to Java passes.
    EXPECT_THAT(game.java->takeCalls(), Each(Not(HasSubstr("showInterstitial"))));
    game.open(SceneMenu::scene);
    EXPECT_THAT(game.java->takeCalls(), Contains(HasSubstr("showInterstitial")));
}

TEST(SceneMenu, EachButtonLeadsToItsScreenEvenWhileItPopsIn) {
    struct Way {
        const char* button;
        const char* screen;
    };
    TestGame game;
    for (const Way way : {Way{"ButtonPlay", "Scene01Resepsionis"}, Way{"ButtonPrize", "SceneWheelofFortune"},
                          Way{"ButtonShop", "SceneStore"}}) {
        game.open(SceneMenu::scene);
        // Stops at the first step that shows the button, so the tap comes while it is still
        // growing.
        ASSERT_TRUE(game.stepUntil([&] { return game.sees(way.button); }));
        game.sounds();
        game.tapOn(way.button);
        EXPECT_THAT(game.sounds(), Contains("sfx/touch.ogg"));
        EXPECT_TRUE(game.stepUntilScene(way.screen, 1)) << way.screen;
    }
}

TEST(SceneMenu, TheNoticeCoversTheToysAndItsBoxLeadsToTheWheelEvenOverPlay) {
    TestGame game;
    game.open(SceneMenu::scene);
    // The bonus has not been taken here, so the notice with its box comes up by itself.
    ASSERT_TRUE(game.stepUntil([&] { return game.sees("Kado"); }));
    game.sounds();
    game.tapOn("BonekaTeddy");
    EXPECT_THAT(game.sounds(), IsEmpty());

    // This aims at the play button's place, where the notice's box lies on top. The box has to
    // win, so the wheel opens and not Scene01Resepsionis.
    game.tapOn("ButtonPlay");
    EXPECT_TRUE(game.stepUntilScene("SceneWheelofFortune", 1));
    EXPECT_EQ(game.engine().audio().playingMusic(), kTheme);
}

TEST(SceneMenu, TheLanguageButtonReloadsEverythingInTheOtherLanguage) {
    TestGame game;
    openQuietMenu(game);
    game.tapOn("ButtonLang_ID");
    ASSERT_TRUE(game.stepUntilScene("SceneLoading", 1));
    EXPECT_TRUE(game.sees("SceneLoading/Title_EN.png"));
    ASSERT_TRUE(game.stepUntilScene("SceneMenu"));
    game.step(2);
    game.shot("english");
    EXPECT_TRUE(game.sees("SceneMenu/Title_EN.png"));
    // No picture of the Indonesian set may be left on the reloaded menu.
    EXPECT_THAT(game.findAll("_ID"), IsEmpty());
    EXPECT_THAT(game.sounds(), Contains("sfx/voices_en/title.ogg"));
    // 1 is English and 0 Indonesian. The default of -1 keeps a key that was never written from
    // passing as either.
    EXPECT_EQ(game.saved().getInt("Language", -1), 1);

    game.tapOn("ButtonLang_EN");
    ASSERT_TRUE(game.stepUntilScene("SceneLoading", 1));
    EXPECT_EQ(game.saved().getInt("Language", -1), 0);
}

/// A save of exactly `size` bytes, as the store writes it, that holds the game's `keys` and keys of another tool's,
/// all shorter than the game's longest.
std::string fullSave(std::size_t size, const std::string& keys) {
    std::string save = "{" + keys;
    // Each filler takes 13 bytes, and they stop once at most 24 are left. The pad's opening takes
    // 8 and the closing 3, so 1 to 13 bytes remain for the x's and the length can be met exactly.
    // `keys` must be well short of `size`, or the subtraction below wraps round.
    for (int key = 0; save.size() + 24 < size; ++key)
        save += fmt::format(R"(,"k{:07}":1)", key);
    save += R"(,"pad":")";
    save += std::string(size - save.size() - 3, 'x') + "\"}\n";
    return save;
}

TEST(SceneMenu, ASaveAtItsLimitMakesRoomOnlyFromKeysThatTheGameNeverKeeps) {
    constexpr std::size_t kLimit = std::size_t{1} << 20;
    // The wheel's and the gifts' keys are read only on their own screens, which this run never opens.
    const std::string keys = R"("COUNT_GIFT":2,"JumlahToyScene4":3,"ToyScene4-8":true,"jumlahKoin":1234,)"
                             R"("randomHadiahTerakhir":5,"statusPurchase21":2)";
    TestGame game({.progress = fullSave(kLimit, keys)});
    game.allowErrors();
    openQuietMenu(game);
    // Switching the language adds a key to a save that is already full, which forces the store to
    // make room.
    game.tapOn("ButtonLang_ID");
    ASSERT_TRUE(game.stepUntilScene("SceneLoading", 1));

    const std::string file = game.engine().files().writablePath() + "progress.json";
    const Store saved = game.saved();
    EXPECT_LE(std::filesystem::file_size(file), kLimit);
    // The default of -1 differs from each expected value, so a key that was dropped fails here.
    for (const auto& [key, value] : std::vector<std::pair<std::string, int>>{{"COUNT_GIFT", 2},
                                                                             {"JumlahToyScene4", 3},
                                                                             {"jumlahKoin", 1234},
                                                                             {"randomHadiahTerakhir", 5},
                                                                             {"statusPurchase21", 2},
                                                                             {"Language", 1}})
        EXPECT_EQ(saved.getInt(key, -1), value) << key;
    EXPECT_TRUE(saved.getBool("ToyScene4-8", false));
    // "pad" has three letters and the fillers' keys eight, so the fillers are the first to go and
    // the pad stays.
    EXPECT_NE(contentOf(file).find(R"("pad":"xxx)"), std::string::npos) << "only as many of another tool's keys go as "
                                                                           "make room, the longest first";
    const auto folder = std::filesystem::directory_iterator(game.engine().files().writablePath());
    EXPECT_EQ(std::ranges::count_if(folder, [](const auto& entry) { return entry.path().extension() != ".json"; }), 1)
        << "one copy set aside before room was first made, and nothing that the next start set aside";
}

TEST(SceneMenu, PlayRightAfterTheLanguageButtonSpeaksTheNewLanguage) {
    TestGame game;
    openQuietMenu(game);
    game.tapOn("ButtonLang_ID");
    // No time passes between the two taps, so the language has to change with the tap itself and
    // not with the reload that follows it.
    game.tapOn("ButtonPlay");
    ASSERT_TRUE(game.stepUntilScene("Scene01Resepsionis", 1));
    // The name carries no language; the player of sounds picks the folder. The file that it
    // chooses therefore tells which language is in force.
    KirwaAudio::playEffect("sfx/title");
    EXPECT_THAT(game.sounds(), Contains("sfx/voices_en/title.ogg"));
}

TEST(SceneMenu, TheSidePanelsStoreRightAfterTheLanguageButtonOpensInTheNewLanguage) {
    TestGame game;
    // Three moments in the language button's bounce, since the panel may be tapped at any point of
    // it.
    for (const double wait : {0.05, 0.1, 0.3}) {
        SCOPED_TRACE(wait);
        // The round before left English saved, so each round has to start again from Indonesian,
        // before the menu opens.
        game.store().setInt("Language", 0);
        openQuietMenu(game);
        game.tapOn("ButtonLang_ID");
        game.step(wait);
        game.tapOn("PanelToko.png");
        ASSERT_TRUE(game.stepUntilScene("SceneTokoKirwa", 0.3)) << "the store overtakes the language button's bounce";
        EXPECT_EQ(game.saved().getInt("Language", -1), 1);
        EXPECT_TRUE(game.sees("internal/store/EN_HeaderStore.png"));
        // The folder belongs to the name here: "HeaderStore.png" alone would also be found in the
        // English picture's name.
        EXPECT_FALSE(game.sees("internal/store/HeaderStore.png"));
        ASSERT_TRUE(game.stepUntil([&] { return game.sees("This link is not set."); }, 1));
        game.tapOn("ButtonOk");
        ASSERT_TRUE(game.stepUntilScene("SceneMenu", 0.3));
    }
}

TEST(SceneMenu, TheMusicSwitchActsAtOnceAndIsRemembered) {
    TestGame game;
    const Audio& audio = game.engine().audio();
    openQuietMenu(game);
    EXPECT_EQ(audio.playingMusic(), kTheme);
    // The button's picture tells the present state: ButtonUnmute shows while music plays, and a
    // tap on it stops the music.
    game.tapOn("ButtonUnmute");
    EXPECT_FALSE(audio.isMusicPlaying());

    openQuietMenu(game);
    EXPECT_FALSE(audio.isMusicPlaying());
    game.tapOn("ButtonMute");
    EXPECT_EQ(audio.playingMusic(), kTheme);
    game.step(0.1);
    EXPECT_TRUE(game.saved().getBool("MUSIC", false));
}

TEST(SceneMenu, TheToysIntroduceThemselvesInTurn) {
    TestGame game;
    CustomVar::takeDailyBonus();
    game.open(SceneMenu::scene);
    // Counted on the game's clock from its start, so the menu has to be opened before any time
    // passes. The toys are due at 4, 6, 8, 10 and 12 seconds, and as these times are fixed, small
    // delays do not add up.
    double due = 4;
    for (const char* sound : {"chara_tertawa1", "vas", "mainan", "sepur", "yipi"}) {
        stepUntilSound(game, sound);
        EXPECT_NEAR(game.now(), due, 0.05) << sound;
        EXPECT_FALSE(game.sees("Kado"));
        due += 2;
    }
}

TEST(SceneMenu, EachToyReactsOnceAtATimeAndComesBackToItsPlace) {
    struct Toy {
        const char* picture;
        const char* sound;
        // How long the toy ignores further taps after one that it took.
        double busySeconds;
    };
    TestGame game;
    openQuietMenu(game);
    for (const Toy toy : {Toy{"CharaDay", "sfx/chara_tertawa1.ogg", 1}, Toy{"BotolSusu", "sfx/vas.ogg", 1.05},
                          Toy{"Bonekabebek", "sfx/mainan.ogg", 1.5}, Toy{"Kereta", "sfx/sepur.ogg", 2},
                          Toy{"BonekaTeddy", "sfx/yipi.ogg", 2}}) {
        SCOPED_TRACE(toy.picture);
        const Rect home = game.find(toy.picture).value().box;
        game.tapOn(toy.picture);
        game.step(toy.busySeconds - 0.1);
        // The second tap below counts only if the toy is still away from its place, a tenth of a
        // second before it is free.
        EXPECT_NE(game.find(toy.picture).value().box, home);
        game.tapOn(toy.picture);
        // Two taps and one sound: the second fell into the busy time. For the teddy, busy for 2
        // seconds, it came at 1.9, and the tap after the rest comes at 2.1.
        EXPECT_THAT(game.sounds(), ElementsAre(toy.sound));

        game.step(0.2);
        const Sight rested = game.find(toy.picture).value();
        EXPECT_NEAR(rested.box.x, home.x, 0.1);
        EXPECT_NEAR(rested.box.y, home.y, 0.1);
        game.tapOn(toy.picture);
        EXPECT_THAT(game.sounds(), ElementsAre(toy.sound));
        // Lets the second reaction end, so that the next toy starts with all the others at rest.
        game.step(toy.busySeconds + 0.1);
    }
    // The train also changes pictures while it moves. The same picture half a second later shows
    // that this has stopped too.
    const std::string trainAtRest = game.find("Kereta").value().picture;
    game.step(0.5);
    EXPECT_EQ(game.find("Kereta").value().picture, trainAtRest);
}

TEST(SceneMenu, ABusyToyLetsTheOneBehindItHaveTheTap) {
    TestGame game;
    openQuietMenu(game);
    // A point where the teddy lies over the train. Both taps come without a step between them, so
    // the teddy is busy for the second and it falls through to the train.
    const Vec2 teddyBeforeTrain = game.at(240, 130);
    game.tap(teddyBeforeTrain);
    game.tap(teddyBeforeTrain);
    EXPECT_THAT(game.sounds(), ElementsAre("sfx/yipi.ogg", "sfx/sepur.ogg"));
}

TEST(SceneMenu, TheLampSwitchesOffAndOnButNotWithinHalfASecond) {
    TestGame game;
    openQuietMenu(game);
    game.tapOn("Lampu_02");
    game.step(0.4);
    // At 0.4 seconds this tap is ignored; the one at 0.6 switches the lamp on again. Hence two
    // sounds from three taps.
    game.tapOn("Lampu_01");
    game.step(0.2);
    game.shot("dark");
    game.tapOn("Lampu_01");
    EXPECT_TRUE(game.sees("Lampu_02"));
    EXPECT_THAT(game.sounds(), ElementsAre("sfx/tombolblender.ogg", "sfx/nyala.ogg"));
}

// What one language's title speech should do, with times in seconds from the menu's opening or
// from the tap that restarts it.
struct Speech {
    LanguageId language;
    double followUpAt;
    // One time for each follow-up line, since the notice waits for the line to end and the lines
    // differ in length.
    std::array<double, 3> noticeAt;
    const char* message;
};

// GoogleTest finds this by its name and also builds the test's name from it, so the text may hold
// only letters, digits and underscores.
void PrintTo(const Speech& speech, std::ostream* out) {
    *out << (speech.language == LanguageId::English ? "English" : "Indonesian");
}

class SceneMenuTitle : public TestWithParam<Speech> {};

TEST_P(SceneMenuTitle, SpeaksAndThenAnnouncesTheDailyBonus) {
    const Speech& speech = GetParam();
    TestGame game({.language = speech.language});
    game.open(SceneMenu::scene);

    // A tap on the title starts it all again, which in time brings up each of the three follow-up lines.
    std::array<bool, 3> heard{};
    // Ends as soon as all three lines have been heard; the limit of 30 rounds stops a run in which
    // one never comes.
    for (int round = 0; round < 30 && std::ranges::count(heard, true) < 3; ++round) {
        const double start = game.now();
        const std::string followUp = stepUntilSound(game, "title_sub");
        // The digit before the extension numbers the line from 1: "title_sub2.ogg" gives index 1.
        // After a timeout the name is empty, and at() throws and ends the test.
        const int line = followUp.at(followUp.find(".ogg") - 1) - '1';
        heard.at(line) = true;
        EXPECT_NEAR(game.now() - start, speech.followUpAt, 0.06);
        EXPECT_EQ(game.engine().audio().playingMusic(), kTheme);

        ASSERT_TRUE(game.stepUntil([&] { return game.sees(speech.message); }));
        EXPECT_NEAR(game.now() - start, speech.noticeAt.at(line), 0.09);
        if (round == 0)
            game.shot("notice");
        ASSERT_TRUE(game.stepUntil([&] { return !game.sees(speech.message); }));
        // The notice stays for 3 seconds: for the second Indonesian line it comes at 6.15 and is
        // gone at 9.15.
        EXPECT_NEAR(game.now() - start, speech.noticeAt.at(line) + 3, 0.12);
        game.tapOn("SceneMenu/Title");
    }
    EXPECT_THAT(heard, Each(true));
}

INSTANTIATE_TEST_SUITE_P(, SceneMenuTitle,
                         Values(Speech{LanguageId::Indonesian, 2.75, {5.45, 6.15, 5.75}, "Ayo, cek bonus harianmu !"},
                                Speech{LanguageId::English, 3.9, {5.95, 6.7, 7.25}, "Check your daily bonus!"}),
                         PrintToStringParamName());

TEST(SceneMenu, TestModeFillsThePurseAndTakesEverythingBack) {
    TestGame game({.babies = 4});
    game.store().setInt("statusPurchase0", 1);
    game.store().setInt("statusPurchase2", 2);
    // The statuses were written straight to the store, so CustomVar has to read them before test
    // mode works with them.
    CustomVar::loadPurchases();
    CustomVar::takeDailyBonus();

    setTestMode(true);
    EXPECT_TRUE(isTestMode());
    EXPECT_TRUE(CustomVar::isDailyBonus());
    EXPECT_EQ(game.store().getInt("jumlahKoin", 0), 10000);
    EXPECT_EQ(game.store().getInt("jumlahChara", 0), 2);
    EXPECT_EQ(game.store().getInt("statusPurchase2", 0), 2);

    setTestMode(false);
    EXPECT_FALSE(isTestMode());
    EXPECT_EQ(game.store().getInt("jumlahKoin", -1), 0);
    // Leaving test mode does not simply restore what stood before: number 0 goes from 1 to 2,
    // while number 2, which began at 2, ends at 0.
    EXPECT_EQ(game.store().getInt("statusPurchase0", -1), 2);
    EXPECT_EQ(game.store().getInt("statusPurchase2", -1), 0);
}

} // namespace
} // namespace game
