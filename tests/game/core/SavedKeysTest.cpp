// The keys that a game writes, against those that a save which must make room keeps. A key that the game writes and
// `CustomVar::isSavedKey` forgets could be left out of a trimmed save, and the child's progress with it.

#include "engine/storage/JsonObject.h"
#include "game/core/KirwaAudio.h"
#include "game/platform/Settings.h"
#include "game/scenes/shell/menu/TestMode.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/players/Day.h"
#include "tests/support/players/Reception.h"
#include "tests/support/players/Shop.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>

namespace {

using namespace game;
using namespace support;
using namespace testing;

/// The names of what the save on the disk holds.
std::vector<std::string> savedKeys(TestGame& game) {
    game.engine().store().waitForDisk();
    const auto members = json::membersOf(contentOf(game.engine().files().writablePath() + "progress.json"));
    std::vector<std::string> keys;
    for (const json::Member& member : members.value_or(std::vector<json::Member>{}))
        keys.push_back(member.name);
    return keys;
}

TEST(SavedKeys, EveryKeyThatTheGameWritesOverDaysTheRewardsTheWheelAndTheGiftsIsKeptWhenASaveMakesRoom) {
    LoopbackServer server(LoopbackServer::Scheme::Http);
    settings().reportServer = server.url();
    TestGame game;
    // Online, so that the splash reports the installation and notes it.
    game.java->setAnswer("VantoriaWrapper.hasInternetAccess", true);
    game.launch();
    ASSERT_TRUE(startDay(game));
    // The first day's going home brings a gift.
    for (int day = 1; day <= 2; ++day) {
        ASSERT_TRUE(playDay(game)) << "stuck in " << game.scene() << " on day " << day;
        game.tapOn(day == 1 ? kRestartButton : "ButtonHome");
    }
    ASSERT_TRUE(game.stepUntilScene("SceneMenu"));
    game.step(2);
    game.tapOn("ButtonPrize");
    ASSERT_TRUE(game.stepUntilScene("SceneWheelofFortune"));
    game.step(1);
    game.tapOn("ButtonFreeSpin");
    game.step(0.6);
    game.drag(game.at(520, 600), game.at(700, 600));
    game.step(17.2);
    game.tapOn("ButtonHome");
    ASSERT_TRUE(game.stepUntilScene("SceneMenu"));
    game.tapOn("ButtonShop");
    ASSERT_TRUE(game.stepUntilScene("SceneStore"));
    ASSERT_TRUE(buyInShop(game, "IconToys1.png"));
    game.tapOn("ButtonHome");
    ASSERT_TRUE(game.stepUntilScene("SceneMenu"));
    game.tapOn("ButtonUnmute");
    game.tapOn("ButtonLang_ID");
    ASSERT_TRUE(game.stepUntilScene("SceneLoading"));
    ASSERT_TRUE(game.stepUntilScene("SceneMenu"));
    // What no screen calls, but the app's Java part or a tester's build does.
    setTestMode(true);
    KirwaAudio::setEffectEnabled(false);
    game.step(0.1);

    const std::vector<std::string> keys = savedKeys(game);
    std::vector<std::string> forgotten;
    std::ranges::copy_if(keys, std::back_inserter(forgotten),
                         [](const auto& key) { return !CustomVar::isSavedKey(key); });
    EXPECT_THAT(forgotten, IsEmpty()) << "written, and yet left out of a save that makes room";
    // So that the game above has written a key of every kind.
    EXPECT_THAT(keys, IsSupersetOf(SavedKey::kNamed));
    EXPECT_THAT(keys, AllOf(Contains(StartsWith("statusPurchase")), Contains(MatchesRegex("ToyScene[0-9]+-[0-9]+")),
                            Contains(StartsWith("JumlahToyScene"))));
}

} // namespace
