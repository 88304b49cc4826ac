#pragma once

#include <optional>

namespace bench {

/// In seconds on the clock.
struct StartUp {
    double firstFrame = 0;
    double loadingScreen = 0;
};

/// Starts the real program and watches it through its console until the menu shows. Nothing when it does not get there.
std::optional<StartUp> timeStartUp();

} // namespace bench
