/*
 * Builds a hidden dimming layer with a gift and a message, and shows it for three seconds when a
 * daily bonus is due; a tap on its box runs the callback.
 */
#include "game/scenes/shell/menu/DailyBonusNotice.h"

#include "game/scenes/common/Screen.h"

namespace game {
namespace {

constexpr Color kDim{0, 0, 0, 150};
constexpr float kSecondsShown = 3;

const char* message() {
    return CustomVar::getBahasa() == LanguageId::English ? "Check your daily bonus!" : "Ayo, cek bonus harianmu !";
}

} // namespace

DailyBonusNotice::DailyBonusNotice(std::function<void()> onTap)
    : ColorLayer(kDim), box_(addPicture(*this, "BoxDialog.png", centred(kMiddle))), onTap_(std::move(onTap)) {
    addPicture(*this, "SceneWheelofFortune/Kado.png", box_->position() + Vec2{0, 50});
    addText(*this, message(), 70, {800, 100}, kBlack, box_->position() + Vec2{0, -125});
    setVisible(false);
    listenToTouches();
}

void DailyBonusNotice::showIfDue() {
    if (!CustomVar::isDailyBonus())
        return;
    playTouchSound();
    setVisible(true);
    // The layer is only hidden, not removed, so it can be shown again.
    run(sequence(delay(kSecondsShown), hide()));
}

bool DailyBonusNotice::onTouchBegan(Vec2 point) {
    // A touch beside the box is declined, which leaves it to the other listeners.
    if (!isTouched(*box_, point))
        return false;
    onTap_();
    return true;
}

} // namespace game
