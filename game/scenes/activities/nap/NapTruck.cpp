#include "game/scenes/activities/nap/NapTruck.h"

#include "game/ads/NativeAds.h"
#include "game/core/CustomVar.h"
#include "game/core/VisibleRect.h"
#include "game/scenes/common/AdPieces.h"

namespace game {
namespace {

constexpr float kHeight = 300;
/// How far beyond an edge the truck starts and ends its trip, so that no pixel of it is left showing.
constexpr float kMargin = 8;

} // namespace

// The truck drives in from beyond the right edge of the screen and out beyond the left one, as a real one would: it is
// cut only while it passes an edge, and it goes back to its start where nobody sees it. A trip takes 12 s at any width.
NapTruck::NapTruck(Layer& layer) : truck(addTruckAd(layer, {0, kHeight}, NativeAds::getTitle() + "\n", 10)) {
    truck->setAnchor({0.5F, 0});
    const float halfWidth = truck->size().width / 2 + kMargin;
    const Vec2 start{VisibleRect::right().x + halfWidth, kHeight};
    truck->setPosition(start);
    if (!CustomVar::_isIndonesia)
        return;
    truck->run(forever(sequence(scaleTo(0.25F, 1, 0.98F), scaleTo(0.25F, 1))));
    truck->run(forever(sequence(moveTo(12, {VisibleRect::left().x - halfWidth, kHeight}), place(start))));
}

void NapTruck::touch(Vec2 point) const {
    openAdAt(point, {truck});
}

} // namespace game
