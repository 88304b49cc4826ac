#pragma once

#include "tests/support/TestGame.h"

namespace support {

/// Waits for a balloon, and gives the picture of the baby that it belongs to.
std::optional<Sight> waitForThirstyBaby(TestGame& game);
/// Waits for a baby to ask, and carries the bottle to it. Ends as it starts to drink.
bool giveMilk(TestGame& game);
/// Gives bottles until the coins pop.
bool giveAllMilk(TestGame& game);
/// Gives all the bottles, collects the coins and presses the result's Play.
bool playPlayRoom(TestGame& game);

} // namespace support
