#pragma once

// A switch for the game's testers, whose button on the main menu is hidden from players.
namespace game {

bool isTestMode();
/// On fills the purse. Off empties it and takes every purchase back. Both make the daily bonus due again.
void setTestMode(bool on);

} // namespace game
