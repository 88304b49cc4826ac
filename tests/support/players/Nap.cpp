#include "tests/support/players/Nap.h"

#include "tests/support/players/Coins.h"
#include "tests/support/players/NappyChange.h"

#include <algorithm>

namespace support {
namespace {

constexpr auto kCrying = "Mewek";
constexpr auto kNappySign = "Scene04Tidur/Popok";

bool seesCoin(TestGame& game) {
    return std::ranges::any_of(game.findAll("Coin.png"),
                               [](const Sight& sight) { return sight.picture == "Coin.png"; });
}

} // namespace

std::optional<Wish> waitForWish(TestGame& game) {
    if (!game.stepUntil([&] { return game.sees(kCrying) || seesCoin(game); }) || seesCoin(game))
        return std::nullopt;
    const Sight head = *game.find(kCrying);
    const Wish::Kind kind = game.sees("Panah") ? Wish::Rock : game.sees(kNappySign) ? Wish::Nappy : Wish::Milk;
    return Wish{kind, head.picture[std::string_view("Chara").size()] - '1', head.box.center()};
}

void startRocking(TestGame& game, Vec2 head) {
    game.down(head);
    game.move(head + Vec2{20, 0});
}

bool grant(TestGame& game, const Wish& wish) {
    if (wish.kind == Wish::Nappy) {
        game.tapOn(kNappySign);
        return playNappyChange(game);
    }
    if (wish.kind == Wish::Milk) {
        game.drag(game.placeOf("ButtonBotol1"), wish.head);
        return game.sees("MikCucu") && game.stepUntil([&] { return !game.sees("MikCucu"); });
    }
    startRocking(game, wish.head);
    const bool asleep = game.stepUntil([&] { return !game.sees(kCrying); });
    game.up(wish.head);
    return asleep;
}

bool playNap(TestGame& game) {
    while (const auto wish = waitForWish(game))
        if (!grant(game, *wish))
            return false;
    return collectCoins(game, game.setup.babies) && pressResultPlay(game);
}

} // namespace support
