#include "tests/support/players/Coins.h"

#include <fmt/core.h>

namespace support {
namespace {

// The waits, in seconds, where the game has no time of its own to name.
/// Between taps on the coins, which grow for 0.2 s before they can be taken.
constexpr double kBetweenTaps = 0.25;
/// For the result dialog to come to rest after it slides in, in 0.7 s and a little beyond.
constexpr double kResultComesToRest = 1;

} // namespace

Played collectCoins(TestGame& game, int coins) {
    const int start = game.savedCoins();
    const int goal = start + coins * game::CustomVar::tambahanKoin;
    for (const double end = game.now() + kLongestWait; game.savedCoins() < goal && game.now() < end;
         game.step(kBetweenTaps))
        for (const Sight& coin : game.findAll("Coin.png"))
            if (coin.picture == "Coin.png")
                game.tap(coin.box.center());
    return playedIf(game, game.savedCoins() == goal,
                    fmt::format("the balance went from {} to {} instead of {} in {:g} s", start, game.savedCoins(),
                                goal, kLongestWait))
        .in(fmt::format("collecting {} coins", coins));
}

Played pressResultPlay(TestGame& game) {
    constexpr auto kPlay = "SceneDialogAktifitas/ButtonPlay1.png";
    if (const Played shown = waitFor(game, "the result's Play", [&] { return game.sees(kPlay); }); !shown)
        return shown.in("pressing the result's Play");
    game.step(kResultComesToRest);
    game.shot(game.scene() + "-result");
    game.tapOn(kPlay);
    return {};
}

} // namespace support
