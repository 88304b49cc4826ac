#pragma once

#include "tests/support/TestGame.h"

// The bath and its side tasks, step by step and as a whole.
namespace support {

/// The number beside the baby button.
std::string babiesWaiting(TestGame& game);

bool soapBaby(TestGame& game);
bool shampooBaby(TestGame& game);
bool rinseBaby(TestGame& game);
/// Taps the balloon, and waits for the side task that it shows.
bool answerRequest(TestGame& game);
/// Plays whichever side task is open, up to the moment of its stamp.
bool playSideTask(TestGame& game);
bool dryBaby(TestGame& game);

/// One baby, from the soap to the arrival of its coin.
bool batheBaby(TestGame& game);
/// Every baby, and then the result's Play.
bool playBath(TestGame& game);

/// Drags the scissors until their blades are on the point, and lets go.
void cutAt(TestGame& game, Vec2 point);

} // namespace support
