#pragma once

#include "game/core/Prelude.h"

#include <vector>

namespace game {

/// Pictures whose names differ only in the number at their end, such as "Lampu_01.png" and "Lampu_02.png".
class FrameSet {
public:
    /// One entry of an animation's order: a frame's number, or `{number, times}` to hold it that many times as long.
    struct Hold {
        constexpr Hold(int number, int times = 1) : number(number), times(times) {}

        int number;
        int times;
    };
    using Order = std::vector<Hold>;

    /// Takes the name of any picture of the set.
    explicit FrameSet(const std::string& name) : stem_(name.substr(0, name.rfind('_'))) {}

    FrameRef frame(int number) const;
    /// One pass through the order.
    Action animation(const Order& order, float secondsPerFrame) const;

private:
    std::string stem_;
};

} // namespace game
