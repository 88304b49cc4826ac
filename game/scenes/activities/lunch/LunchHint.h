#pragma once

#include "game/core/Prelude.h"

namespace game {

/// The hand that acts out a step of lunch, over and over, until the player starts on it.
class LunchHint {
public:
    explicit LunchHint(Layer& layer);

    /// From each plate in turn to the blender.
    void showTrays();
    void showButton();
    /// From the jar to each bowl of the day.
    void showPouring();
    void stop();

private:
    /// Shows the hand small and upright.
    void reappear();

    Sprite* hintHand;
};

} // namespace game
