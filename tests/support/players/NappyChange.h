#pragma once

#include "tests/support/TestGame.h"

namespace support {

inline constexpr int kNappySteps = 8;

/// Waits for the hint of step 1 to 8 and makes that step's gestures.
bool playNappyStep(TestGame& game, int step);

/// Plays all eight steps, and waits until the nap is back.
bool playNappyChange(TestGame& game);

} // namespace support
