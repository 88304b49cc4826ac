#pragma once

#include "game/scenes/activities/nap/Cradle.h"
#include "game/scenes/common/MilkBottle.h"

namespace game {

/// The bottle at the right edge of the bedroom. The player drags it out of its button to a baby who asks for milk; a
/// bottle let go anywhere else flies back.
class NapBottle {
public:
    /// The dragged bottle stands in front of the cradles and the toys, level with its panel.
    explicit NapBottle(Layer& layer) : bottle_(layer, 5) {}

    /// The panel and the button make way for the banner, and no toy starts under the panel.
    Node* panel() const { return bottle_.bottlePanel; }
    Node* button() const { return bottle_.bottleButton; }

    /// On the button, puts the bottle under the finger and answers true.
    bool grabAt(Vec2 point);
    bool held() const { return bottleDragging; }
    void carry(Vec2 point) const { bottle_.draggedBottle->setPosition(point); }
    /// Whether the bottle, let go where it is, reaches the baby in the cradle.
    bool reaches(const Cradle& cradle) const { return cradle.isReachedBy(*bottle_.draggedBottle); }
    /// The baby takes it from the hand, with a gulp.
    void give();
    /// After a miss, the bottle flies back to its button, and then `onArrival` runs.
    void flyBack(const Action& onArrival);

private:
    MilkBottle bottle_;
    bool bottleDragging = false;
};

} // namespace game
