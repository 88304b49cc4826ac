#pragma once

#include "tests/support/players/Played.h"

// The bath and its side tasks, step by step and as a whole.
namespace support {

/// The number beside the baby button.
std::string babiesWaiting(TestGame& game);

Played soapBaby(TestGame& game);
Played shampooBaby(TestGame& game);
Played rinseBaby(TestGame& game);
/// Taps the balloon, and waits for the side task that it shows.
Played answerRequest(TestGame& game);
/// Plays whichever side task is open, up to the moment of its stamp.
Played playSideTask(TestGame& game);
Played dryBaby(TestGame& game);

/// One baby, from the soap to the arrival of its coin.
Played batheBaby(TestGame& game);
/// Every baby, and then the result's Play.
Played playBath(TestGame& game);

/// Drags the scissors until their blades are on the point, and lets go.
void cutAt(TestGame& game, Vec2 point);

} // namespace support
