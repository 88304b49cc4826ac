#pragma once

#include "tests/support/players/Played.h"

// Shopping by touch. An item is named by its icon, such as "IconToys3.png".
namespace support {

/// Looks through the tabs and pages until the item shows, taps it, and waits for a dialog to come to rest.
Played chooseInShop(TestGame& game, const std::string& icon);

/// Chooses the item, answers Yes and waits for the dialog to leave.
Played buyInShop(TestGame& game, const std::string& icon);

} // namespace support
