#include "tests/support/players/PlayRoom.h"

#include "tests/support/players/Coins.h"

#include <fmt/core.h>

#include <algorithm>

namespace support {
namespace {

// The waits, in seconds, where the game has no time of its own to name.
/// For a balloon to come to rest, so that its tail points at its baby.
constexpr double kBalloonSettles = 0.25;
/// After a bottle is empty, for the baby's balloon to go or the next to come.
constexpr double kAfterDrinking = 0.1;

} // namespace

std::optional<Sight> waitForThirstyBaby(TestGame& game) {
    if (!game.stepUntil([&] { return game.sees("BalonKata"); }))
        return std::nullopt;
    game.step(kBalloonSettles);
    // The balloon's tail points down and to the right.
    const Vec2 pointedAt = game.placeOf("BalonKata") + Vec2{80, -135};
    return std::ranges::min(game.findAll("Chara"), {},
                            [&](const Sight& baby) { return distance(baby.box.center(), pointedAt); });
}

Played giveMilk(TestGame& game) {
    const auto baby = waitForThirstyBaby(game);
    if (baby)
        game.drag(game.placeOf("ButtonBotol1"), baby->box.center());
    return playedIf(game, game.sees("MikSusu"),
                    baby ? fmt::format("{} did not take the bottle", baby->picture)
                         : fmt::format("waited {:g} s for a balloon", kLongestWait))
        .in("giving milk");
}

Played giveAllMilk(TestGame& game) {
    do {
        if (const Played drinking = inTurn([&] { return giveMilk(game); },
                                           [&] {
                                               return waitFor(game, "the bottle to be empty",
                                                              [&] { return !game.sees("MikSusu"); })
                                                   .in("giving milk");
                                           });
            !drinking)
            return drinking;
        game.step(kAfterDrinking);
    } while (game.sees("BalonKata"));
    return {};
}

Played playPlayRoom(TestGame& game) {
    return inTurn([&] { return giveAllMilk(game); }, [&] { return collectCoins(game, game.setup.babies); },
                  [&] { return pressResultPlay(game); })
        .in("play room");
}

} // namespace support
