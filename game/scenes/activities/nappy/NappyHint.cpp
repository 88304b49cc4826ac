/*
 * Plays one endless hand gesture at a time, built from moves and fades, until stop() ends it. The
 * simple gestures share loop(), while pointing at two spots in turn has a sequence of its own.
 * Starting a gesture does not stop the one before, so stop() must come between two of them.
 */
#include "game/scenes/activities/nappy/NappyHint.h"

#include "game/scenes/common/Screen.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.5F;

} // namespace

NappyHint::NappyHint(Layer& layer) : hintHand(addPicture(layer, "TanganPointer.png", {}, 5)) {
    hintHand->setScale(0.7F);
}

void NappyHint::showOpeningTab() {
    loop({588, 238}, jumpBy(1, {200, 0}, 50, 1));
}

void NappyHint::showClosingTab() {
    loop({688, 238}, jumpBy(1, {-100, 0}, 10, 1));
}

void NappyHint::showPull(Vec2 from, float distance) {
    loop(from, sequence(moveBy(0.5F, {0, distance}), delay(0.5F)));
}

void NappyHint::showWayToBin() {
    // The bin keeps to the left edge, so the end of the way does too.
    loop({570, 82}, sequence(delay(0.5F), moveTo(0.5F, leftAnchored({336, 112})), delay(0.5F)));
}

void NappyHint::showBringingToBaby(Vec2 beside) {
    const auto pointFrom = [this](Vec2 spot, float degrees, bool flipped) {
        // Out by 30 and back by 30, so three pokes leave the hand on its spot.
        const Action poke = sequence(sineOut(moveBy(0.3F, {30, 0})), sineOut(moveBy(0.3F, {-30, 0})));
        return sequence(place(centred(spot)), rotateTo(0.2F, degrees),
                        call([this, flipped] { hintHand->setFlippedX(flipped); }), fadeIn(kFadeSeconds),
                        repeat(poke, 3), delay(0.5F), fadeOut(kFadeSeconds));
    };
    hintHand->setVisible(true);
    // The hand starts unseen, since it is placed, turned and flipped before the first fade-in.
    hintHand->setOpacity(0);
    hintHand->run(forever(sequence(pointFrom(beside, 45, true), pointFrom({633, 265}, -45, false))));
}

void NappyHint::stop() {
    hintHand->stopAllActions();
    hintHand->setVisible(false);
}

void NappyHint::loop(Vec2 from, const Action& gesture) {
    hintHand->setPosition(centred(from));
    // showBringingToBaby() can leave the hand tilted and flipped, so both are reset here.
    hintHand->setRotation(0);
    hintHand->setFlippedX(false);
    hintHand->setOpacity(225);
    hintHand->setVisible(true);
    // Gestures such as a jump by 200 shift the hand. Without the place() at the start of each
    // round it would wander further every time.
    hintHand->run(forever(sequence(place(centred(from)), fadeIn(kFadeSeconds), gesture, fadeOut(kFadeSeconds))));
}

} // namespace game
