/*
 * Tracks one picture from take() through follow() to letGo(), after which the holder leaves it or
 * has it flown home. take() must come first, since the other steps use the picture and home that
 * it stores.
 */
#include "game/scenes/common/Carrying.h"

#include "game/scenes/common/Screen.h"

#include <utility>

namespace game {
namespace {

/// Every picture takes this long to fly back, however far it was carried.
constexpr float kFlightSeconds = 0.5F;

} // namespace

Carrying::Carrying() : Carrying(Values{}) {}

void Carrying::take(Sprite& picture, Vec2 home) {
    // Without this, a flight home still running would go on moving the picture against the finger.
    if (values_.stopsWhatItDoes)
        picture.stopAllActions();
    picture_ = &picture;
    home_ = home;
    held_ = true;
    if (values_.takenZ)
        picture.setZOrder(*values_.takenZ);
    if (values_.takenScale)
        picture.setScale(*values_.takenScale);
}

Rect Carrying::follow(Vec2 finger) {
    if (values_.carriedZ)
        picture_->setZOrder(*values_.carriedZ);
    picture_->setPosition(values_.place ? values_.place(finger) : finger);
    if (values_.carriedScale)
        picture_->setScale(*values_.carriedScale);
    return picture_->boundingBox();
}

bool Carrying::letGo() {
    // Returns the old state while clearing it, so a second call for the same carry answers false.
    return std::exchange(held_, false);
}

void Carrying::sendBack(const Action& then) {
    held_ = false;
    playMissSound();
    startBack(then);
}

void Carrying::putBack(const Action& then) {
    held_ = false;
    startBack(then);
}

void Carrying::startBack(const Action& then) {
    if (values_.returningZ)
        picture_->setZOrder(*values_.returningZ);
    picture_->run(sequence(flightHome(), then));
}

Action Carrying::flightHome() const {
    const Action move = moveTo(kFlightSeconds, home_);
    // Shrinking and moving share one duration, so they end together.
    return values_.homeScale ? spawn(scaleTo(kFlightSeconds, *values_.homeScale), move) : move;
}

} // namespace game
