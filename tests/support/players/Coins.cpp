#include "tests/support/players/Coins.h"

namespace support {

bool collectCoins(TestGame& game, int coins) {
    const int goal = game.savedCoins() + coins * game::CustomVar::tambahanKoin;
    for (const double end = game.now() + 30; game.savedCoins() < goal && game.now() < end; game.step(0.25))
        for (const Sight& coin : game.findAll("Coin.png"))
            if (coin.picture == "Coin.png")
                game.tap(coin.box.center());
    return game.savedCoins() == goal;
}

bool pressResultPlay(TestGame& game) {
    constexpr auto kPlay = "SceneDialogAktifitas/ButtonPlay1.png";
    if (!game.stepUntil([&] { return game.sees(kPlay); }))
        return false;
    game.step(1);
    game.shot(game.scene() + "-result");
    game.tapOn(kPlay);
    return true;
}

} // namespace support
