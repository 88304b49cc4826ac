#pragma once

#include "tests/support/players/Played.h"

namespace support {

// The stages of lunch, in order. Each waits until it can begin.

Played fillBlender(TestGame& game);
/// Switches the blender on, and off again.
Played runBlender(TestGame& game);
/// Ends when the blender has left the table.
Played fillBowls(TestGame& game);
/// Dips the spoon of that slot into its porridge.
void scoop(TestGame& game, game::CharaSlot slot);
/// Takes the spoon to the head above its bowl and lets go.
void offerSpoon(TestGame& game, game::CharaSlot slot);
/// Ends as the last spoonful goes in.
Played feedBabies(TestGame& game);

/// Plays the whole of lunch, collects its coins and presses Play in the result dialog.
Played playLunch(TestGame& game);

} // namespace support
