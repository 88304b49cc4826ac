/*
 * The shared steps for closing a screen; the departures all end in one function, which gives the
 * stage the next scene and a fade time.
 */
#include "game/scenes/common/Leaving.h"

#include "engine/app/Engine.h"
#include "game/ads/NativeAds.h"
#include "game/platform/KirwaAds.h"
#include "game/scenes/common/Screen.h"

namespace game {

void closeActivity() {
    NativeAds::removeAds();
    CustomVar::saveCoins();
}

void stopScreen(Layer& layer) {
    GlobalVar::layerCleanup(layer);
    KirwaAudio::stopAllEffects();
}

void leaveFor(SceneMaker next, float fadeSeconds) {
    // The next scene is built here, so whatever a departure does first, such as changing the
    // music, comes before it.
    Engine::get().stage().replaceScene(next(), fadeSeconds);
}

void leaveByFade(SceneMaker next) {
    leaveFor(next);
}

void leaveAtOnce(SceneMaker next) {
    leaveFor(next, 0);
}

void leaveWithMainTheme(SceneMaker menu) {
    KirwaAudio::stopBackgroundMusic();
    KirwaAudio::playMainTheme();
    leaveFor(menu);
}

void leaveWithInterstitial(SceneMaker next) {
    KirwaAds::showInterstitial(false);
    leaveFor(next);
}

} // namespace game
