#pragma once

#include "tests/support/TestGame.h"

// The end that the activities share. Like every player, these only look and touch, and answer false when they get
// stuck.
namespace support {

/// Waits for coins to pop up and taps them, until the balance has grown by that many coins.
bool collectCoins(TestGame& game, int coins);

/// Waits for the result dialog to come to rest, and presses its Play button.
bool pressResultPlay(TestGame& game);

} // namespace support
