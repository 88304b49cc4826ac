#pragma once

#include "game/core/Prelude.h"

namespace game {

/// The wheel itself: a fixed ring, eight segments that turn inside it, the baby on the hub and the stopper that points
/// at the winning segment. Segments count from 0.
class Wheel {
public:
    static constexpr int kSegments = 8;
    static int prizeOf(int segment);

    explicit Wheel(Layer& layer);

    /// Turns the wheel's top towards the finger. Gives the rotation, which is below 0 in the upper left quarter.
    float follow(Vec2 finger) const;
    /// Ten turns, and on until the segment is under the stopper.
    void spinTo(int segment, std::function<void()> stopped) const;
    void settleStopper(float seconds) const;
    /// The baby cheers or pouts.
    void react(bool won) const;

private:
    Sprite* wheelRing;
    Sprite* wheelHolder;
    Sprite* wheelChara;
    Sprite* wheelStopper;
};

} // namespace game
