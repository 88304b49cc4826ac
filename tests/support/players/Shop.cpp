#include "tests/support/players/Shop.h"

#include <fmt/core.h>

namespace support {
namespace {

Played browseTo(TestGame& game, const std::string& icon) {
    for (const char* step : {"ButtonRooms", "ButtonToys", "ButtonNext", "ButtonEquipments", "ButtonNext"}) {
        game.tapOn(step);
        game.step(0.6);
        if (game.sees(icon))
            return {};
    }
    return Played::stalled(game, fmt::format("{} was on no tab and no page", icon));
}

} // namespace

Played chooseInShop(TestGame& game, const std::string& icon) {
    if (const Played found = browseTo(game, icon); !found)
        return found.in("shop");
    game.tapOn(icon);
    game.step(1.5);
    return {};
}

Played buyInShop(TestGame& game, const std::string& icon) {
    if (const Played chosen = chooseInShop(game, icon); !chosen)
        return chosen;
    if (!game.sees("ButtonYes"))
        return Played::stalled(game, fmt::format("the dialog for {} has no Yes", icon)).in("shop");
    game.tapOn("ButtonYes");
    game.step(1.1);
    return {};
}

} // namespace support
