/*
 * Plays the nap as a loop: read from the screen what a crying baby wants, grant it, and look again
 * until no wish comes. Then the coins are collected and the result closed. A wish is a snapshot,
 * so its head position is the one seen when the crying was noticed.
 */
#include "tests/support/players/Nap.h"

#include "tests/support/players/Coins.h"
#include "tests/support/players/NappyChange.h"

#include <fmt/core.h>

#include <algorithm>

namespace support {
namespace {

constexpr auto kCrying = "Mewek";
constexpr auto kNappySign = "Scene04Tidur/Popok";

// The search also finds longer names that contain this one, so the picture has to match exactly.
bool seesCoin(TestGame& game) {
    return std::ranges::any_of(game.findAll("Coin.png"),
                               [](const Sight& sight) { return sight.picture == "Coin.png"; });
}

} // namespace

std::optional<Wish> waitForWish(TestGame& game) {
    // Coins win over crying. A timeout gives nothing as well, so `playNap` goes on to the coins
    // and a nap that hangs is reported there.
    if (!game.stepUntil([&] { return game.sees(kCrying) || seesCoin(game); }) || seesCoin(game))
        return std::nullopt;
    const Sight head = *game.find(kCrying);
    const Wish::Kind kind = game.sees("Panah") ? Wish::Rock : game.sees(kNappySign) ? Wish::Nappy : Wish::Milk;
    // The digit after "Chara" counts from 1 and the index from 0: "Chara2" gives '2' - '1' = 1.
    return Wish{kind, head.picture[std::string_view("Chara").size()] - '1', head.box.center()};
}

void startRocking(TestGame& game, Vec2 head) {
    game.down(head);
    game.move(head + Vec2{20, 0});
}

Played grant(TestGame& game, const Wish& wish) {
    const std::string baby = fmt::format("baby {}", wish.baby + 1);
    if (wish.kind == Wish::Nappy) {
        game.tapOn(kNappySign);
        return playNappyChange(game).in(baby);
    }
    if (wish.kind == Wish::Milk) {
        game.drag(game.placeOf("ButtonBotol1"), wish.head);
        const Played drinking = playedIf(game, game.sees("MikCucu"), "the baby did not take the bottle");
        return (drinking ? waitFor(game, "the bottle to be empty", [&] { return !game.sees("MikCucu"); }) : drinking)
            .in("giving milk")
            .in(baby);
    }
    startRocking(game, wish.head);
    const Played asleep = waitFor(game, "the baby to stop crying", [&] { return !game.sees(kCrying); });
    // The finger is lifted before the result is returned, so a stall does not leave it down.
    game.up(wish.head);
    return asleep.in("rocking").in(baby);
}

Played playNap(TestGame& game) {
    while (const auto wish = waitForWish(game))
        if (const Played granted = grant(game, *wish); !granted)
            return granted.in("nap");
    return inTurn([&] { return collectCoins(game, game.setup.babies); }, [&] { return pressResultPlay(game); })
        .in("nap");
}

} // namespace support
