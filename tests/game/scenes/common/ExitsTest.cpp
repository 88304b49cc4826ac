// A screen's ways out, where the back key has none stated or a code is taken that no exit names. An exit that has no
// way of its own, and a plan that names no ways, do not build: tests/refused holds those cases.

#include "game/scenes/common/Exits.h"

#include "tests/support/TestGame.h"

#include <gmock/gmock.h>

namespace {

using namespace game;
using namespace support;
using namespace testing;

enum class Exit { Home };

std::unique_ptr<Scene> makeHome() {
    return std::make_unique<Scene>("Home");
}

std::optional<Way> wayOut(Exit exit) {
    switch (exit) {
    case Exit::Home:
        return Way{makeHome};
    }
    return std::nullopt;
}

TEST(Exits, ABackKeyWithNoExitStatedOrACodeThatNoExitNamesIsAnErrorAndTheScreenStaysWhereItIs) {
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
    Exits<Exit> exits(layer, frozen, {.ways = wayOut});

    exits.onBackKey(false);
    EXPECT_THAT(errorsLogged(), ElementsAre("Empty: the back key has no exit stated"));
    EXPECT_FALSE(frozen) << "the back key does nothing";

    // Only a cast makes such a code; it falls through the switch.
    exits.closeFor(static_cast<Exit>(1));
    EXPECT_THAT(errorsLogged(), ElementsAre(_, "Empty: exit 1 has no way out"));
    EXPECT_TRUE(frozen);
    game.step(1);
    EXPECT_EQ(game.scene(), "Empty");
}

} // namespace
