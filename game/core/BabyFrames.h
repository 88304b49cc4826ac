#pragma once

#include "game/core/CustomVar.h"
#include "game/core/FrameSet.h"

namespace game {

/// A set of pictures for each of the four babies, with the baby's number in their names, and how each is animated.
struct BabyFrames {
    using Orders = std::array<FrameSet::Order, kMostBabies>;

    /// The baby's number goes in the braces.
    const char* firstFrame;
    float secondsPerFrame;
    Orders orders;

    static Orders allAlike(const FrameSet::Order& order) { return {order, order, order, order}; }
    static bool exists(CharaIndex baby) { return baby >= 0 && baby < kMostBabies; }

    /// Nothing for a baby that does not exist.
    FrameRef still(CharaIndex baby, int number = 1) const;
    /// One pass. Nothing for a baby that does not exist.
    std::optional<Action> animation(CharaIndex baby) const;
};

} // namespace game
