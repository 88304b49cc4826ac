#include "game/scenes/activities/bath/BathTool.h"

#include "game/scenes/activities/bath/BathBaby.h"
#include "game/scenes/common/LoopingSound.h"
#include "game/scenes/common/Screen.h"

namespace game {
namespace {

/// A tool in the hand stays over the pictures beside it from then on.
constexpr int kHeldZ = 1;

} // namespace

bool ToolPicture::isAt(Vec2 point) const {
    return isTouched(*picture_, point);
}

void ToolPicture::petunjuk() const {
    picture_->run(forever(sequence(scaleTo(pulse_.seconds, 1.03F, 0.97F), scaleTo(pulse_.seconds, 1, pulse_.stretch))));
}

void ToolPicture::take(Vec2 home) {
    picture_->stopAllActions();
    grabStart = home;
}

void ToolPicture::hold(Vec2 place) const {
    picture_->setZOrder(kHeldZ);
    picture_->setPosition(place);
}

void ToolPicture::rubAt(Vec2 place, LoopingSound& sound) const {
    hold(place);
    if (box().intersects(centredArea(BathBaby::rubArea)))
        sound.start();
}

void ToolPicture::putBack(std::function<void()> then) const {
    picture_->run(sequence(moveTo(0.5F, grabStart), call([this, then = std::move(then)] {
                               balikFrame();
                               then();
                           })));
}

void ToolPicture::balikFrame() const {
    if (restingPicture_ != nullptr)
        KirwaRes::initSprite(*picture_, restingPicture_);
}

} // namespace game
