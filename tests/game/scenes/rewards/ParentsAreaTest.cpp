/*
 * Plays the parents' gate and the settings screen behind it. The gate asks for three things in
 * pictures, which readQuestions() turns into button letters and pick() taps in, so a test can
 * answer correctly whatever was asked. The remaining tests press the links of the settings screen
 * and look at what reached Java or the list of opened addresses, with links set, unset or half
 * set.
 */
#include "game/platform/Settings.h"
#include "game/scenes/rewards/ScenePersetujuan.h"
#include "game/scenes/rewards/SceneSetting.h"
#include "game/scenes/shell/menu/SceneMenu.h"
#include "tests/support/TestGame.h"

#include <gmock/gmock.h>

#include <set>

namespace game {
namespace {

using namespace support;
using namespace testing;

/// The things that the gate asks for, from left to right, each as the letter of its button.
std::string readQuestions(TestGame& game) {
    // Gives the questions time to appear before they are read.
    game.step(2.2);
    std::string letters;
    // The digit before "_EN" numbers the thing: a name ending in "Quest2_EN.png" gives 'A' + '2' -
    // '1', which is B. The question pictures carry "_EN" in the Indonesian game too, so this works
    // in both languages.
    for (const Sight& question : game.findAll("/Quest"))
        letters += static_cast<char>('A' + question.picture[question.picture.find("_EN") - 1] - '1');
    return letters;
}

void pick(TestGame& game, const std::string& letters) {
    for (const char letter : letters)
        game.tapOn(std::string("ButtonChoose") + letter);
}

// Tries all 5 x 5 x 5 = 125 answers in a single visit. That works because the questions stay the
// same until the gate is opened anew, so the letters read at the start hold for the whole run.
TEST(Gate, OpensForTheRightThreeAndForNoOthers) {
    TestGame game;
    game.open(SceneMenu::scene);
    game.step(1);
    game.tapOn("ButtonSettings");
    ASSERT_TRUE(game.stepUntilScene("ScenePersetujuan"));
    const std::string right = readQuestions(game);
    game.shot("asking");

    std::vector<std::string> opening;
    for (const char first : std::string("ABCDE"))
        for (const char second : std::string("ABCDE"))
            for (const char third : std::string("ABCDE")) {
                const std::string tried{first, second, third};
                pick(game, tried);
                // A right answer is only noted, since pressing the open button now would leave the
                // gate and end the trial. After a wrong one the shut button is pressed, and the
                // check at the end of the round shows that it led nowhere.
                if (game.sees("ButtonOpen2_ID"))
                    opening.push_back(tried);
                else
                    game.tapOn("ButtonOpen1_ID");
                // The undo button is there as long as a pick is left, so this empties the answer
                // before the next try.
                while (game.sees("ButtonUndo"))
                    game.tapOn("ButtonUndo");
                ASSERT_FALSE(game.engine().stage().isChangingScene()) << tried;
            }
    EXPECT_THAT(opening, ElementsAre(right));

    pick(game, right);
    game.tapOn("ButtonOpen2");
    ASSERT_TRUE(game.stepUntilScene("SceneSetting"));
    // Going back from the settings leads to the menu and doesn't pass through the gate again.
    game.back();
    EXPECT_TRUE(game.stepUntilScene("SceneMenu"));
}

TEST(Gate, ShowsThreePicksAtMostAndUndoTakesBackTheLast) {
    TestGame game({.language = LanguageId::English, .screen = {1024, 768}});
    game.open(ScenePersetujuan::scene);
    const std::string right = readQuestions(game);
    EXPECT_TRUE(game.sees("TextForParents_EN"));
    EXPECT_FALSE(game.sees("ButtonUndo"));

    // B, D and E fill the three places from left to right with cotton, pacifier and toothbrush. A,
    // the bottle, is a fourth pick and must be dropped. After one undo, C puts the diaper where
    // the toothbrush was, at 744.
    pick(game, "BDEA");
    EXPECT_EQ(game.placeOf("Cotton").x, 285);
    EXPECT_EQ(game.placeOf("Pacifier").x, 512);
    EXPECT_EQ(game.placeOf("Toothbrush").x, 744);
    EXPECT_FALSE(game.sees("/Bottle"));
    game.tapOn("ButtonUndo");
    pick(game, "C");
    EXPECT_EQ(game.placeOf("Diaper").x, 744);
    for (int undo = 0; undo < 3; ++undo)
        game.tapOn("ButtonUndo");
    EXPECT_FALSE(game.sees("Cotton"));

    pick(game, right);
    game.shot("answered");
    EXPECT_TRUE(game.sees("ButtonOpen2_EN"));
    // Taking back one pick of a right answer must shut the gate again.
    game.tapOn("ButtonUndo");
    EXPECT_TRUE(game.sees("ButtonOpen1_EN"));
    game.tapOn("ButtonClose");
    EXPECT_TRUE(game.stepUntilScene("SceneMenu"));
}

TEST(Gate, AsksAnewOnEveryVisitAndNeverBeginsWithTheSameThingTwice) {
    TestGame game;
    std::set<std::string> asked;
    for (int visit = 0; visit < 60; ++visit) {
        game.open(ScenePersetujuan::scene);
        const std::string letters = readQuestions(game);
        ASSERT_THAT(letters, MatchesRegex("[A-E]{3}"));
        EXPECT_NE(letters[0], letters[1]);
        asked.insert(letters);
    }
    // At most 5 x 4 x 5 = 100 answers fit the rule that the first two differ. Sixty even draws
    // from them give about 45 different ones, so asking for more than 30 leaves room for chance.
    EXPECT_GT(asked.size(), 30U);
}

// The number of the selected app is its index in otherApps, here 8, and the name stored there must
// reach Java. The gate itself stays on the screen afterwards.
TEST(Gate, WithAnotherAppSelectedOpensThatAndClosesByPoppingItself) {
    TestGame game;
    settings().otherApps[8] = "com.example.farm";
    game.open(ScenePersetujuan::scene);
    CustomVar::selectedApp = 8;
    pick(game, readQuestions(game));
    game.tapOn("ButtonOpen2");
    game.step(1);
    EXPECT_THAT(game.java->takeCalls(), Contains(EndsWith("(com.example.farm)")));
    EXPECT_EQ(game.scene(), "ScenePersetujuan");
    game.back();
    game.step(0.1);
    // The gate was opened with no scene beneath it, so popping it leaves none running. Had it gone
    // to the menu as in the tests above, a scene would be there.
    EXPECT_EQ(game.engine().stage().runningScene(), nullptr);
}

TEST(Links, EachOpensOutsideAndTheScreenStays) {
    TestGame game({.language = LanguageId::English});
    settings() = {.stickerServer = "http://stickers.example",
                  .stickerPack = "42",
                  .webSite = "https://maker.example/",
                  .facebookPage = "https://friends.example/maker",
                  .twitterPage = "https://chat.example/maker"};
    game.open(SceneSetting::scene);
    game.step(2);
    game.shot("wide");
    // Forgets what opening the screen has caused, so that the lists below hold the links' effects
    // alone.
    game.java->takeCalls();
    game.sounds();
    EXPECT_TRUE(game.sees("TeksSticker_EN"));

    // Rate is pressed twice to show that a link keeps working after its first use. The first four
    // presses end up as Java calls, the other four as opened addresses, with the sticker address
    // put together from server and pack.
    for (const char* link : {"Rate", "Rate", "Mail", "More", "FB", "Twitter", "Web", "GetSticker1_EN"}) {
        game.tapOn(std::string("SceneSetting/Button") + link);
        EXPECT_THAT(game.sounds(), ElementsAre("sfx/touch.ogg")) << link;
    }
    EXPECT_THAT(game.java->takeCalls(),
                ElementsAre(HasSubstr("Rate"), HasSubstr("Rate"), HasSubstr("Mail"), HasSubstr("More")));
    EXPECT_THAT(game.openedUrls, ElementsAre("https://friends.example/maker", "https://chat.example/maker",
                                             "https://maker.example/", "http://stickers.example/S/sticker/42"));
    game.step(1);
    EXPECT_EQ(game.scene(), "SceneSetting");
    EXPECT_NEAR(game.placeOf("ButtonWeb").x, 1366 - 107, 0.1);
    game.tapOn("ButtonHome");
    EXPECT_TRUE(game.stepUntilScene("SceneMenu"));
}

TEST(Links, OneThatIsNotSetOrOnlyHalfSetSaysSo) {
    TestGame game;
    game.open(SceneSetting::scene);
    game.step(2);
    // Half set means a sticker server without a pack and a web site without its scheme; the last
    // build in the loop has a pack without a server.
    const Settings halfSet{.stickerServer = "http://stickers.example", .webSite = "maker.example"};
    for (const Settings& build : {Settings{}, halfSet, Settings{.stickerPack = "42"}}) {
        // The screen is already open when the settings change, so a link has to look them up at
        // the moment of the tap.
        settings() = build;
        for (const char* link : {"ButtonFB", "ButtonTwitter", "ButtonWeb", "ButtonGetSticker"}) {
            game.tapOn(link);
            ASSERT_TRUE(game.sees("Tautan ini belum diatur.")) << link;
            game.tapOn("ButtonOk");
        }
    }
    EXPECT_THAT(game.openedUrls, IsEmpty());
}

TEST(Links, NothingOverlapsOnANarrowScreen) {
    TestGame game({.screen = {1280, 1024}});
    game.open(SceneSetting::scene);
    game.step(2);
    game.shot("narrow");
    EXPECT_LT(game.find("ButtonHome").value().box.right(), game.find("ButtonRate").value().box.x);
    // Holds the text before the current one. Only neighbours in the list are compared, so the
    // order of the list matters.
    Rect previous;
    for (const std::string& text : std::vector<std::string>{"Rate Us", "Email Us", "Our Apps", "Our Facebook",
                                                            "Our Twitter", "Our Website", "v" + Engine::version()}) {
        const auto sight = game.find(text);
        ASSERT_TRUE(sight) << text;
        EXPECT_FALSE(sight->box.intersects(previous)) << text;
        previous = sight->box;
    }
}

} // namespace
} // namespace game
