#pragma once

#include "tests/support/players/Played.h"

namespace support {

inline constexpr int kNappySteps = 8;

/// Waits for the hint of step 1 to 8 and makes that step's gestures.
Played playNappyStep(TestGame& game, int step);

/// Plays all eight steps, and waits until the nap is back.
Played playNappyChange(TestGame& game);

} // namespace support
