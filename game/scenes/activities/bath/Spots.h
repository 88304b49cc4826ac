#pragma once

#include "game/core/Prelude.h"

#include <span>

// Foam, drops, dirt and nails are all pictures that a tool works on until they are done. A spot keeps whether there is
// work left on it, and for most its picture's opacity says how much.
namespace game {

/// The opacity of a spot that is all there.
inline constexpr int kSpotFull = 225;
/// A stroke of the bath's water or towel: nine of them take a spot from nothing to full, or back.
inline constexpr int kGentleStroke = kSpotFull / 9;

/// A picture that a tool works on, and whether its work is done.
struct Spot {
    Sprite* picture = nullptr;
    bool done = false;
};

/// Adds a spot that is open.
Spot addSpot(Node& parent, const std::string& picture, Vec2 position, int opacity);

/// The index of the first spot with work left that meets the area, or -1.
int firstOpenSpot(std::span<const Spot> spots, const Rect& area);

/// No spot has work left.
bool allDone(std::span<const Spot> spots);

/// One stroke, which changes the spot's opacity. True when that leaves it gone or full, and so done.
bool strokeSpot(Spot& spot, int change);

} // namespace game
