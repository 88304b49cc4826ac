#include "game/app/GameApp.h"

#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "game/ads/AdsCache.h"
#include "game/ads/KirwaInternalAds.h"
#include "game/ads/NativeAds.h"
#include "game/core/CustomVar.h"
#include "game/core/GlobalVar.h"
#include "game/core/KirwaAudio.h"
#include "game/platform/Settings.h"
#include "game/scenes/common/MessageDialog.h"
#include "game/scenes/shell/SceneSplash.h"

#include <utility>

namespace game {
namespace {

constexpr Size kDesignSize{1366, 768};
constexpr Size kBaseLayout{1024, 768};
constexpr int kConsolePort = 4433;

std::unique_ptr<GameApp> application;

/// A narrower screen shows less of the rooms' sides. A wider one shows all there is, between borders.
void fitToScreen(Display& display) {
    display.setDesignResolution(kDesignSize, ResolutionPolicy::FixedHeight);
    if (display.designSize().width > kDesignSize.width)
        display.setDesignResolution(kDesignSize, ResolutionPolicy::ShowAll);
    GlobalVar::winSize = display.designSize();
    GlobalVar::relativeSize = GlobalVar::winSize.center() - kBaseLayout.center();
}

void startAds() {
    const Settings& build = settings();
    AdsCache::open();
    NativeAds::initWithAdspotID(build.adSpotId);
    NativeAds::setOfflineData(build.offlineAdTitle, build.offlineAdText, build.offlineAdPackage,
                              "native_data/icon.png");
    KirwaInternalAds::init();
}

} // namespace

void startUp() {
    log::debug("main: startUp");
    application = std::make_unique<GameApp>();
}

void GameApp::initSurfaceAttributes() {
    Display::surfaceAttributes = {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApp::onLaunch() {
    musicWasPlaying = false;
    Engine& engine = Engine::get();
    if (!engine.display().isShown())
        engine.display().show("Zelvorin");
    engine.setFrameInterval(1.0 / 60);
    fitToScreen(engine.display());
    engine.setMessageBoxMaker(MessageDialog::make);
    engine.store().neverLeaveOut(CustomVar::isSavedKey);
    startAds();

    CustomVar::ArrayReqRandom = {};
    CustomVar::ArrayCharaRandom = {};
    if (engine.config().consoleEnabled)
        engine.openConsole(kConsolePort);
    engine.stage().runScene(SceneSplash::scene());
    return true;
}

void GameApp::onAppPaused() {
    Engine::get().stopFrames();
    KirwaAudio::pauseAllEffects();
    if (KirwaAudio::isBackgroundMusicPlaying()) {
        musicWasPlaying = true;
        KirwaAudio::pauseBackgroundMusic();
    }
}

void GameApp::onAppResumed() {
    Engine::get().resumeFrames();
    KirwaAudio::resumeAllEffects();
    if (std::exchange(musicWasPlaying, false))
        KirwaAudio::resumeBackgroundMusic();
}

} // namespace game
