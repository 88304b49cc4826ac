#pragma once

#include "game/core/Prelude.h"

namespace game {

/// The native-ad placement that lunch and the nap share: a toy truck with the ad's title on its box, that far above the
/// truck's middle.
Sprite* addTruckAd(Node& parent, Vec2 position, std::string title, float titleHeight);

} // namespace game
