#include "tests/support/players/Shop.h"

namespace support {
namespace {

bool browseTo(TestGame& game, const std::string& icon) {
    for (const char* step : {"ButtonRooms", "ButtonToys", "ButtonNext", "ButtonEquipments", "ButtonNext"}) {
        game.tapOn(step);
        game.step(0.6);
        if (game.sees(icon))
            return true;
    }
    return false;
}

} // namespace

bool chooseInShop(TestGame& game, const std::string& icon) {
    if (!browseTo(game, icon))
        return false;
    game.tapOn(icon);
    game.step(1.5);
    return true;
}

bool buyInShop(TestGame& game, const std::string& icon) {
    if (!chooseInShop(game, icon) || !game.sees("ButtonYes"))
        return false;
    game.tapOn("ButtonYes");
    game.step(1.1);
    return true;
}

} // namespace support
