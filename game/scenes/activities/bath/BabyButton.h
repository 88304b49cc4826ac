#pragma once

#include "game/core/Prelude.h"

namespace game {

/// The button on the wall that brings in the next baby, with the number of babies still waiting. Once the coin of a
/// baby that is not the last is in, a hand points to it.
class BabyButton {
public:
    explicit BabyButton(Layer& layer);
    /// The hand is added last, over everything else of the bath.
    void addHand(Layer& layer);

    /// With the panel and the number.
    void shift(Vec2 offset) const;
    void pointAtIt() const;
    bool isAt(Vec2 point) const;
    /// Answers a tap, and runs `then` after it.
    void press(const Action& then) const;

private:
    Sprite* babyButtonPanel;
    Sprite* babyButton;
    Label* babiesLeftLabel;
    Sprite* hintHand = nullptr;
};

} // namespace game
