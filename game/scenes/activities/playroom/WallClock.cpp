/*
 * Builds an ad placement that looks like a running wall clock: the face and hands are children of
 * one clock picture, so its position and scale carry them all. The hands turn by endless actions
 * and need no update call.
 */
#include "game/scenes/activities/playroom/WallClock.h"

#include "game/ads/NativeAds.h"
#include "game/scenes/common/AdPieces.h"
#include "game/scenes/common/Screen.h"

namespace game {

WallClock::WallClock(Layer& layer)
    : wallClock(addLoosePicture(layer, "native_data/SceneBermain/JamDinding.png", leftAnchored({212, 690}))) {
    wallClock->setScale(0.8F);
    addFace();
    addHands();
}

void WallClock::addFace() const {
    // The icon blinks, so the face shows the title and the icon by turns.
    const Vec2 middle = wallClock->size().center();
    addText(*wallClock, NativeAds::getTitle(), 15, {100, 120}, kBlack, middle);
    addAdIcon(*wallClock, middle, 0.9F * kAdIconWidth)->run(forever(blink(6, 1)));
}

void WallClock::addHands() const {
    const Vec2 middle = wallClock->size().center();
    Sprite* longHand = addLoosePicture(*wallClock, "native_data/SceneBermain/JamJarumPanjang.png", middle);
    longHand->setAnchor({0.5F, 0});
    // Twelve degrees a second make a full turn in 30 seconds. The short hand takes 12 seconds for
    // the same angle, so 360 for a turn.
    longHand->run(forever(rotateBy(1, 12)));
    Sprite* shortHand = addLoosePicture(*wallClock, "native_data/SceneBermain/jamJarumPendek.png", middle);
    shortHand->setAnchor({0, 0.5F});
    shortHand->setRotation(210);
    shortHand->run(forever(rotateBy(12, 12)));
    // Added last, so that it covers the point where both hands meet.
    addLoosePicture(*wallClock, "native_data/SceneBermain/JamTutupJarum.png", middle);
}

void WallClock::touch(Vec2 point) const {
    openAdAt(point, {wallClock});
}

} // namespace game
