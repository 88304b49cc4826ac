#pragma once

#include "game/scenes/common/TopBar.h"

namespace game {

/// A soap box on the bathroom wall, which players in Indonesia see instead of the banner. The native ad's title and
/// its icon take turns on it.
class SoapBoxAd {
public:
    /// It hangs on the wall, and so is a child of it.
    explicit SoapBoxAd(Sprite& wall);

    void applyBannerRule(const TopBar& topBar) const { topBar.applyBannerRule({nativeAdBox}); }
    /// Opens the ad when the point is on the box.
    void touch(Vec2 point) const;

private:
    Sprite& wall_;
    Sprite* nativeAdBox;
};

} // namespace game
