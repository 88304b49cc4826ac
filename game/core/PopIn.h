#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Shrinks the node to nothing now, and lets it spring up after a wait.
inline void popIn(Node& node, float wait = 0.2F, float seconds = 0.5F, float scale = 1) {
    node.setScale(0);
    node.run(sequence(delay(wait), backOut(scaleTo(seconds, scale))));
}

} // namespace game
