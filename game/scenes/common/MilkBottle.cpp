#include "game/scenes/common/MilkBottle.h"

#include "game/scenes/common/Screen.h"

namespace game {

MilkBottle::MilkBottle(Layer& layer, int draggedZOrder)
    : bottlePanel(addPicture(layer, "PanelButtonBotol.png", rightAnchored({957, 565}), 5)),
      bottleButton(addPicture(layer, "ButtonBotol1.png", rightAnchored({950, 565}), 5)),
      draggedBottle(addPicture(layer, "BotolDot.png", {}, draggedZOrder)) {
    draggedBottle->setScale(0.56F);
    draggedBottle->setVisible(false);
}

bool MilkBottle::grabAt(Vec2 point) {
    held_ = isTouched(*bottleButton, point);
    if (!held_)
        return false;
    // It may still be flying back from a miss, and would then vanish from the hand.
    draggedBottle->stopAllActions();
    draggedBottle->setPosition(point);
    draggedBottle->setVisible(true);
    return true;
}

void MilkBottle::give() {
    held_ = false;
    draggedBottle->setVisible(false);
}

void MilkBottle::flyBack(const Action& onArrival) {
    held_ = false;
    playMissSound();
    draggedBottle->run(sequence(moveTo(0.5F, bottleButton->position()), onArrival));
}

} // namespace game
