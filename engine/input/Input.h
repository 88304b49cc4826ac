#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>

namespace engine {

enum class Key { Back = 6 };

/// What a finger or the mouse did, in design units.
struct Touch {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase = Phase::Began;
    Vec2 point;
    std::int64_t finger = 0;
};

} // namespace engine
