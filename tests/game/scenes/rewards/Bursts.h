#pragma once

#include "tests/support/TestGame.h"

namespace support {

/// Where stars are bursting. Bursts have no name to find them by, but they alone lie at this z-order.
inline std::vector<Vec2> bursts(TestGame& game) {
    std::vector<Vec2> places;
    for (const auto& node : game.engine().stage().runningScene()->childTagged(1)->children())
        if (node->zOrder() == 5)
            places.push_back(node->position());
    return places;
}

} // namespace support
