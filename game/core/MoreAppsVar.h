#pragma once

#include "game/platform/Settings.h"

namespace game {

/// The maker's other apps, of which `CustomVar::selectedApp` can choose one.
class MoreAppsVar {
public:
    static constexpr int totalMoreApps = 9;
    static inline const std::array<std::string, totalMoreApps>& androidPackage = settings().otherApps;
};

} // namespace game
