#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Sets off a burst of stars, with its chime.
void burstStars(Layer& layer, Vec2 position);

} // namespace game
