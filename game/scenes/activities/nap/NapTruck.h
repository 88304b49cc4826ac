#pragma once

#include "game/core/Prelude.h"

namespace game {

/// The toy truck that carries the native ad's text across the bedroom, for players in Indonesia, who see no banner.
class NapTruck {
public:
    explicit NapTruck(Layer& layer);

    /// What the banner rule hides elsewhere.
    Node* placement() const { return truck; }
    /// Opens the ad when the point is on the truck.
    void touch(Vec2 point) const;

private:
    Sprite* truck;
};

} // namespace game
