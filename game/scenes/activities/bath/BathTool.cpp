/*
 * Gives the bath tools one shared way to be hinted at, carried and put away. A Carrying moves the
 * picture, and it learns the picture and its home in take, so take comes before follow, putBack or
 * sendBack. Both ways home end in the same action, which restores the resting picture before the
 * caller goes on.
 */
#include "game/scenes/activities/bath/BathTool.h"

#include "game/scenes/activities/bath/BathBaby.h"
#include "game/scenes/common/LoopingSound.h"
#include "game/scenes/common/Screen.h"

namespace game {
namespace {

/// A tool in the hand stays over the pictures beside it from then on.
constexpr int kHeldZ = 1;

} // namespace

ToolPicture::ToolPicture(Sprite* picture, ToolPulse pulse, const char* restingPicture, std::function<Vec2(Vec2)> place)
    : picture_(picture), pulse_(pulse), restingPicture_(restingPicture),
      carrying_({.place = std::move(place), .carriedZ = kHeldZ}) {}

bool ToolPicture::isAt(Vec2 point) const {
    return isTouched(*picture_, point);
}

void ToolPicture::petunjuk() const {
    picture_->run(forever(sequence(scaleTo(pulse_.seconds, 1.03F, 0.97F), scaleTo(pulse_.seconds, 1, pulse_.stretch))));
}

void ToolPicture::take(Vec2 home) {
    carrying_.take(*picture_, home);
}

void ToolPicture::follow(Vec2 finger) {
    carrying_.follow(finger);
}

void ToolPicture::rubAt(Vec2 finger, LoopingSound& sound) {
    follow(finger);
    // Tested after the follow, so the box is that of the new position. Nothing here stops the
    // sound; that is left to its owner.
    if (box().intersects(centredArea(BathBaby::rubArea)))
        sound.start();
}

void ToolPicture::putBack(std::function<void()> then) {
    carrying_.putBack(onceHome(std::move(then)));
}

void ToolPicture::sendBack(std::function<void()> then) {
    carrying_.sendBack(onceHome(std::move(then)));
}

Action ToolPicture::onceHome(std::function<void()> then) const {
    // The action holds this object by pointer, so the ToolPicture must outlive the flight home.
    return call([this, then = std::move(then)] {
        balikFrame();
        then();
    });
}

void ToolPicture::balikFrame() const {
    if (restingPicture_ != nullptr)
        KirwaRes::initSprite(*picture_, restingPicture_);
}

} // namespace game
