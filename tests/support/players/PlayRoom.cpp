#include "tests/support/players/PlayRoom.h"

#include "tests/support/players/Coins.h"

#include <algorithm>

namespace support {

std::optional<Sight> waitForThirstyBaby(TestGame& game) {
    if (!game.stepUntil([&] { return game.sees("BalonKata"); }))
        return std::nullopt;
    game.step(0.25);
    // The balloon's tail points down and to the right.
    const Vec2 pointedAt = game.placeOf("BalonKata") + Vec2{80, -135};
    return std::ranges::min(game.findAll("Chara"), {},
                            [&](const Sight& baby) { return distance(baby.box.center(), pointedAt); });
}

bool giveMilk(TestGame& game) {
    const auto baby = waitForThirstyBaby(game);
    if (baby)
        game.drag(game.placeOf("ButtonBotol1"), baby->box.center());
    return game.sees("MikSusu");
}

bool giveAllMilk(TestGame& game) {
    do {
        if (!giveMilk(game) || !game.stepUntil([&] { return !game.sees("MikSusu"); }))
            return false;
        game.step(0.1);
    } while (game.sees("BalonKata"));
    return true;
}

bool playPlayRoom(TestGame& game) {
    return giveAllMilk(game) && collectCoins(game, game.setup.babies) && pressResultPlay(game);
}

} // namespace support
