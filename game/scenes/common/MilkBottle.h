#pragma once

#include "game/core/Prelude.h"

namespace game {

/// The bottle button at the right edge of the play room and the bedroom, and the bottle that is dragged out of it.
class MilkBottle {
public:
    MilkBottle(Layer& layer, int draggedZOrder);

    /// On the button, puts the bottle under the finger and answers true.
    bool grabAt(Vec2 point) const;
    /// After a miss: the bottle flies back to its button, and then `onArrival` runs on it.
    void flyBack(const Action& onArrival) const;

    Sprite* const bottlePanel;
    Sprite* const bottleButton;
    Sprite* const draggedBottle;
};

} // namespace game
