#pragma once

#include "tests/support/players/Played.h"

namespace support {

/// Waits for a balloon, and gives the picture of the baby that it belongs to.
std::optional<Sight> waitForThirstyBaby(TestGame& game);
/// Waits for a baby to ask, and carries the bottle to it. Ends as it starts to drink.
Played giveMilk(TestGame& game);
/// Gives bottles until the coins pop.
Played giveAllMilk(TestGame& game);
/// Gives all the bottles, collects the coins and presses the result's Play.
Played playPlayRoom(TestGame& game);

} // namespace support
