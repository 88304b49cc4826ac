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
    if (!isTouched(*bottleButton, point)) {
        carrying.letGo();
        return false;
    }
    // A bottle still flying back from a miss stops as the finger takes it, or it would vanish from the hand.
    carrying.take(*draggedBottle, bottleButton->position());
    carrying.follow(point);
    draggedBottle->setVisible(true);
    return true;
}

void MilkBottle::give() {
    carrying.letGo();
    draggedBottle->setVisible(false);
}

} // namespace game
