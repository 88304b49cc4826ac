#pragma once

#include "tests/support/players/Played.h"

// The day's first and last activities, which share their room and their mothers.
namespace support {

/// Waits until a mother has come to rest at the desk and can be served, and tells whose mother she is.
std::optional<game::CharaIndex> waitForMother(TestGame& game);

/// Carries every baby from its mother to a chair.
Played seatBabies(TestGame& game);
/// Seats the babies, collects the coins and presses the result's Play.
Played playReception(TestGame& game);

/// The picture of a baby that is not in a sling.
std::optional<Sight> findSeatedBaby(TestGame& game, game::CharaIndex baby);
/// Carries every baby from its chair to its own mother.
Played handOverBabies(TestGame& game);
/// Hands the babies over, collects the coins and claims any gift. Ends when Home and Restart can be pressed.
Played playGoingHome(TestGame& game);

inline constexpr auto kClaimButton = "Scene07Pulang/ButtonClaim1.png";
inline constexpr auto kRestartButton = "Scene07Pulang/ButtonRestart1.png";

} // namespace support
