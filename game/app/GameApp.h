#pragma once

#include "engine/app/Application.h"

namespace game {

/// The application. It fixes the screen's geometry, starts the ads and the splash, and keeps the game quiet while it is
/// in the background.
class GameApp final : public engine::Application {
public:
    void initSurfaceAttributes() override;
    bool onLaunch() override;
    void onAppPaused() override;
    void onAppResumed() override;

private:
    /// Music was playing when the game went to the background, and has not been resumed since.
    bool musicWasPlaying = false;
};

/// The start-up hook, run once the library is loaded: makes the application, in place of any earlier one.
void startUp();

} // namespace game
