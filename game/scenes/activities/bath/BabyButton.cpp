/*
 * Places the button, its panel and the number, and runs the hand that hints at it. `addHand` must
 * come before `pointAtIt` and `press`, which use the hand unchecked.
 */
#include "game/scenes/activities/bath/BabyButton.h"

#include "game/scenes/common/Screen.h"

namespace game {

// The number is worked out once, here: a `jumlahCharaMandi` of 3 shows 2.
BabyButton::BabyButton(Layer& layer)
    : babyButtonPanel(addPicture(layer, "Scene06Mandi/PanelButtonBayi.png", leftAnchored({68, 504}))),
      babyButton(addPicture(layer, "Scene06Mandi/ButtonBayi1.png", leftAnchored({75, 505}))),
      babiesLeftLabel(addText(layer, std::to_string(CustomVar::jumlahCharaMandi - 1), 36, {44, 44}, kBlack,
                              leftAnchored({20, 462}), 4)) {}

void BabyButton::addHand(Layer& layer) {
    hintHand = addPicture(layer, "TanganPointer.png", {});
    hintHand->setVisible(false);
}

void BabyButton::shift(Vec2 offset) const {
    // The hand stays behind, since `pointAtIt` places it by the button's position at that moment.
    for (Node* node : std::initializer_list<Node*>{babyButtonPanel, babyButton, babiesLeftLabel})
        node->shift(offset);
}

void BabyButton::pointAtIt() const {
    hintHand->setVisible(true);
    hintHand->setOpacity(225);
    hintHand->setPosition(babyButton->position() + Vec2{70, -50});
    hintHand->run(forever(blink(2, 4)));
}

bool BabyButton::isAt(Vec2 point) const {
    return isTouched(*babyButton, point);
}

void BabyButton::press(const Action& then) const {
    // The blinking is stopped first, or it could make the hidden hand visible again.
    hintHand->stopAllActions();
    hintHand->setVisible(false);
    babyButton->run(sequence(squeeze(), then));
}

} // namespace game
