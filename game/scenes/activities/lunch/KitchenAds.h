#pragma once

#include "game/scenes/common/TopBar.h"

namespace game {

/// The kitchen's two shelves, which players in Indonesia see instead of the banner. A toy truck carries the native ad's
/// text, and a biscuit jar its icon.
class KitchenAds {
public:
    explicit KitchenAds(Layer& layer);

    void applyBannerRule(const TopBar& topBar) const;
    /// Opens the ad when the point is on the truck or the jar.
    void touch(Vec2 point) const;

private:
    void labelJar(Layer& layer);

    std::array<Sprite*, 2> shelfAds;
    Sprite* potAd;
    Sprite* jarAd;
    Sprite* truckAd;
    Sprite* jarIcon = nullptr;
    Label* jarTitle = nullptr;
};

} // namespace game
