#pragma once

#include "game/core/Prelude.h"

namespace game {

/// The hand that acts out a step of the nappy change, over and over, until the player takes hold of something. Places
/// are in the base layout.
class NappyHint {
public:
    explicit NappyHint(Layer& layer);

    void showOpeningTab();
    void showClosingTab();
    /// A pull straight up or, with a negative distance, down.
    void showPull(Vec2 from, float distance);
    void showWayToBin();
    /// Points at a thing on the table from `beside` it, and then at the baby.
    void showBringingToBaby(Vec2 beside);
    void stop();

private:
    /// Repeats: appear at `from`, do `gesture`, vanish.
    void loop(Vec2 from, const Action& gesture);

    Sprite* hintHand;
};

} // namespace game
