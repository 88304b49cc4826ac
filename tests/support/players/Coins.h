#pragma once

#include "tests/support/players/Played.h"

// The end that the activities share. Like every player, these only look and touch, and when they get stuck they say
// where.
namespace support {

/// Waits for coins to pop up and taps them, until the balance has grown by that many coins.
Played collectCoins(TestGame& game, int coins);

/// Waits for the result dialog to come to rest, and presses its Play button.
Played pressResultPlay(TestGame& game);

} // namespace support
