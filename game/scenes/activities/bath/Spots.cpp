#include "game/scenes/activities/bath/Spots.h"

#include "game/scenes/common/Screen.h"

#include <algorithm>

namespace game {

Sprite* addSpot(Node& parent, const std::string& picture, Vec2 position, int opacity) {
    Sprite* spot = addPicture(parent, picture, position);
    spot->setOpacity(opacity);
    spot->setTag(kSpotOpen);
    return spot;
}

int firstOpenSpot(std::span<Sprite* const> spots, const Rect& area) {
    const auto found = std::ranges::find_if(
        spots, [&](const Sprite* spot) { return spot->tag() != kSpotDone && spot->boundingBox().intersects(area); });
    return found == spots.end() ? -1 : static_cast<int>(found - spots.begin());
}

bool allDone(std::span<Sprite* const> spots) {
    return std::ranges::none_of(spots, [](const Sprite* spot) { return spot->tag() != kSpotDone; });
}

bool strokeSpot(Sprite& spot, int change) {
    spot.setOpacity(spot.opacity() + change);
    const bool done = spot.opacity() == 0 || spot.opacity() == kSpotFull;
    if (done)
        spot.setTag(kSpotDone);
    return done;
}

} // namespace game
