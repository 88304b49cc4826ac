#pragma once

#include "game/scenes/common/Carrying.h"

namespace game {

/// The bottle button at the right edge of the play room and the bedroom, and the bottle that the finger drags out of
/// it. The bottle does its own grabbing, carrying, handing over and flying back; the room says which baby it reaches.
class MilkBottle {
public:
    MilkBottle(Layer& layer, int draggedZOrder);

    /// The panel and the button make way for the banner.
    Node* panel() const { return bottlePanel; }
    Node* button() const { return bottleButton; }

    /// On the button, puts the bottle under the finger, which holds it from then on, and answers true.
    bool grabAt(Vec2 point);
    bool held() const { return carrying.held(); }
    /// The held bottle follows the finger.
    void carry(Vec2 point) { carrying.follow(point); }
    /// Where the held bottle is.
    Rect box() const { return draggedBottle->boundingBox(); }
    /// A baby takes the bottle out of the hand.
    void give();
    /// After a miss: the bottle leaves the hand and flies back to its button, and then `onArrival` runs on it.
    void flyBack(const Action& onArrival) { carrying.sendBack(onArrival); }

private:
    Sprite* const bottlePanel;
    Sprite* const bottleButton;
    Sprite* const draggedBottle;
    Carrying carrying;
};

} // namespace game
