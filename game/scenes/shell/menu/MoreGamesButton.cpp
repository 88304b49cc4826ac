/*
 * Animates an icon and a frame as one button: both start hidden, open pops them in and starts the
 * icon's timer, and press squeezes them together.
 */
#include "game/scenes/shell/menu/MoreGamesButton.h"

#include "game/scenes/common/Screen.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr int kIcons = 3;
constexpr float kIconScale = 1.12F;

} // namespace

MoreGamesButton::MoreGamesButton(Layer& layer)
    : icon_(addPicture(layer, "SceneMenu/Icon (3).png", leftAnchored({70, 95}), 2)),
      frame_(addPicture(layer, "SceneMenu/ButtonMoregames.png", leftAnchored({70, 83}), 2)) {
    icon_->setVisible(false);
    frame_->setVisible(false);
}

void MoreGamesButton::open() {
    popIn(*frame_);
    popIn(*icon_, 0.2F, 0.5F, kIconScale);
    icon_->startTimer(1, [this] { gantiIcon(); });
}

bool MoreGamesButton::holds(Vec2 point) const {
    return isTouched(*frame_, point);
}

void MoreGamesButton::press(std::function<void()> then) {
    icon_->run(squeeze(kIconScale));
    // Only the frame's sequence carries the callback, so it runs once, after the squeeze.
    frame_->run(sequence(squeeze(1), call(std::move(then))));
}

void MoreGamesButton::gantiIcon() {
    // Runs 1, 2, 3 and back to 1. Starting from 0, the first tick shows icon 1, which follows the
    // icon 3 that the constructor put up.
    iconIndex_ = iconIndex_ % kIcons + 1;
    KirwaRes::initSprite(*icon_, fmt::format("SceneMenu/Icon ({}).png", iconIndex_));
}

} // namespace game
