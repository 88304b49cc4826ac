// A screen's ways out, where one of them is missing.

#include "game/scenes/common/Exits.h"

#include "tests/support/TestGame.h"

#include <gmock/gmock.h>

namespace {

using namespace game;
using namespace support;
using namespace testing;

enum class Exit { Home, Nowhere };

std::unique_ptr<Scene> makeHome() {
    return std::make_unique<Scene>("Home");
}

TEST(Exits, AnExitWithoutAWayIsAnErrorAndTheScreenStaysClosedWhereItIs) {
    TestGame game;
    game.allowErrors();
    game.open([] { return std::make_unique<Scene>("Empty"); });
    Layer& layer = *game.engine().stage().runningScene()->add(std::make_unique<Layer>());
    const auto errorsLogged = [&] {
        std::vector<std::string> lines = game.logged();
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("Empty: "); });
        return lines;
    };
    bool frozen = false;

    Exits<Exit> unstated(layer, frozen, {.ways = {{Exit::Home, {makeHome}}}});
    unstated.onBackKey(false);
    EXPECT_THAT(errorsLogged(), ElementsAre("Empty: the back key has no exit stated"));
    EXPECT_FALSE(frozen) << "the back key does nothing";

    const Exits<Exit> misstated(layer, frozen, {.ways = {{Exit::Home, {makeHome}}}, .back = Exit::Nowhere});
    EXPECT_THAT(errorsLogged(), Contains("Empty: the back key's exit 1 has no way out")) << "said as it is made";

    Exits<Exit> exits(layer, frozen, {.ways = {{Exit::Home, {makeHome}}}, .back = Exit::Home, .play = Exit::Home});
    exits.closeFor(Exit::Nowhere);
    EXPECT_THAT(errorsLogged(), ElementsAre(_, _, "Empty: exit 1 has no way out"));
    EXPECT_TRUE(frozen);
    game.step(1);
    EXPECT_EQ(game.scene(), "Empty");
}

} // namespace
