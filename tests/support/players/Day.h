#pragma once

#include "tests/support/players/Played.h"

namespace support {

/// Waits for the main menu and presses its Play.
Played startDay(TestGame& game);

/// Waits for the reception and plays every activity in turn. Ends when Home and Restart can be pressed.
/// `lookAround` is called as each of the six activities opens.
Played playDay(TestGame& game, const std::function<void()>& lookAround = {});

} // namespace support
