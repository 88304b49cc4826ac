// A screen's ways out, where one of them is missing.

#include "game/scenes/common/Exits.h"

#include "tests/support/TestGame.h"

#include <gmock/gmock.h>

namespace {

using namespace game;
using namespace support;
using namespace testing;

enum class Exit { Home, Nowhere };
enum class OnlyHome { Home };

std::unique_ptr<Scene> makeHome() {
    return std::make_unique<Scene>("Home");
}

TEST(Exits, AnExitWithoutAWayIsAnErrorAsTheScreenIsMadeAndTakenTheScreenStaysClosedWhereItIs) {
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

    Exits<OnlyHome> unstated(layer, frozen, {.ways = {{OnlyHome::Home, {makeHome}}}});
    EXPECT_THAT(errorsLogged(), IsEmpty()) << "every exit has its way";
    unstated.onBackKey(false);
    EXPECT_THAT(errorsLogged(), ElementsAre("Empty: the back key has no exit stated"));
    EXPECT_FALSE(frozen) << "the back key does nothing";

    Exits<Exit> forgetful(layer, frozen, {.ways = {{Exit::Home, {makeHome}}}, .back = Exit::Home, .play = Exit::Home});
    EXPECT_THAT(errorsLogged(), ElementsAre(_, "Empty: exit 1 has no way out")) << "said as it is made";
    EXPECT_FALSE(frozen);

    forgetful.closeFor(Exit::Nowhere);
    EXPECT_THAT(errorsLogged(), ElementsAre(_, _, "Empty: exit 1 has no way out"));
    EXPECT_TRUE(frozen);
    game.step(1);
    EXPECT_EQ(game.scene(), "Empty");
}

} // namespace
