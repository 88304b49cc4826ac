#pragma once

#include "game/core/Prelude.h"

namespace game {

/// The reception's two native-ad placements: a monitor on the desk and a pamphlet on the wall.
class ReceptionAds {
public:
    /// How the monitor shows the ad's icon and its title.
    enum class Monitor { TakingTurns, SideBySide };

    /// The monitor stands where the calendar would.
    ReceptionAds(Layer& layer, const Node& calendar, Monitor monitor);

    /// Opens the ad when the point is on a placement that is shown.
    void touch(Vec2 point) const;

    Sprite* const monitorAd;
    Sprite* const pamphletAd;

private:
    void fillMonitorTakingTurns();
    void fillMonitorSideBySide();
    void fillPamphlet();
};

} // namespace game
