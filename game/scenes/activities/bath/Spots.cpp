#include "game/scenes/activities/bath/Spots.h"

#include "game/scenes/common/Screen.h"

#include <algorithm>

namespace game {

Spot addSpot(Node& parent, const std::string& picture, Vec2 position, int opacity) {
    Sprite* spot = addPicture(parent, picture, position);
    spot->setOpacity(opacity);
    return {spot};
}

int firstOpenSpot(std::span<const Spot> spots, const Rect& area) {
    const auto found = std::ranges::find_if(
        spots, [&](const Spot& spot) { return !spot.done && spot.picture->boundingBox().intersects(area); });
    return found == spots.end() ? -1 : static_cast<int>(found - spots.begin());
}

bool allDone(std::span<const Spot> spots) {
    return std::ranges::all_of(spots, &Spot::done);
}

bool strokeSpot(Spot& spot, int change) {
    spot.picture->setOpacity(spot.picture->opacity() + change);
    const bool done = spot.picture->opacity() == 0 || spot.picture->opacity() == kSpotFull;
    if (done)
        spot.done = true;
    return done;
}

} // namespace game
