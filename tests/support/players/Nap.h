#pragma once

#include "tests/support/players/Played.h"

namespace support {

/// What a baby that has woken up shows.
struct Wish {
    enum Kind { Rock, Milk, Nappy };

    Kind kind;
    game::CharaIndex baby;
    Vec2 head;
};

/// Waits until a baby cries. Gives nothing when the coins pop instead.
std::optional<Wish> waitForWish(TestGame& game);
/// Puts a finger on the cradle under that head and sets it swinging. The finger stays down.
void startRocking(TestGame& game, Vec2 head);
/// Rocks, feeds or changes the baby, until it closes its eyes.
Played grant(TestGame& game, const Wish& wish);
/// Grants every wish, collects the coins and presses the result's Play.
Played playNap(TestGame& game);

} // namespace support
