#pragma once

#include "game/core/Prelude.h"

namespace game {

/// The clock on the play room's wall, which players in Indonesia see instead of the banner. Its face shows the native
/// ad's title and icon by turns, and its hands go round.
class WallClock {
public:
    explicit WallClock(Layer& layer);

    /// Opens the ad when the point is on the clock.
    void touch(Vec2 point) const;

    Sprite* const wallClock;

private:
    void addFace() const;
    void addHands() const;
};

} // namespace game
