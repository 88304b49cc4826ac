/*
 * Plays the splash on timers alone. The constructor sends the reports, loads the sound and
 * pictures, starts preparing the next screen's packs, and queues the streaks and the logo. The
 * time that addStreaks returns decides when finish frees the splash's resources and moves on, and
 * the logo's own 1.5 seconds fit well within it.
 */
#include "game/scenes/shell/SceneSplash.h"

#include "engine/app/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/widgets/ProgressBar.h"
#include "game/core/CustomVar.h"
#include "game/platform/KirwaAds.h"
#include "game/platform/Settings.h"
#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Screen.h"
#include "game/scenes/shell/SceneLoading.h"

namespace game {
namespace {

constexpr auto kAtlas = "SceneSplash";
constexpr auto kJingle = "sfx/kirwanembo";
constexpr int kStreaks = 7;
constexpr float kRestAfterStreaks = 1.5F;

void report(const std::string& path) {
    Engine::get().http().send(settings().reportServer + path + "?key=" + settings().reportKey +
                              "&platform=android&package=" + GlobalVar::jniGetPackageName());
}

/// Nobody waits for the answers, and a report that is lost is not sent again.
void sendUsageReports() {
    if (!GlobalVar::jniHasInternet())
        return;
    // A missing key reads as true, so a fresh install owes the report. An offline start returns
    // above without touching the key and leaves the report due for the next start.
    if (Store& store = Engine::get().store(); store.getBool(SavedKey::kInstallReportDue, true)) {
        // Cleared before sending, so the install is reported at most once even if the request
        // fails.
        store.setBool(SavedKey::kInstallReportDue, false);
        report("/api/app_install");
    }
    report("/api/app_open");
}

/// A letter of the logo fades in while it bounces out by `offset` and back.
Action bounceIn(Vec2 offset) {
    // The two moves of 0.3 seconds last as long as the fade, and their offsets cancel out: the N
    // drops from y 394 to 344 and ends at 394.
    return spawn(sequence(moveBy(0.3F, offset), moveBy(0.3F, -offset)), fadeIn(0.6F));
}

} // namespace

SceneSplash::SceneSplash() {
    KirwaAds::hideBanner();
    sendUsageReports();
    KirwaRes::loadTexturePack(kAtlas);
    KirwaAudio::preloadEffect(kJingle);
    SceneLoading::prepare();

    addPicture(*this, "SceneSplash/Splash.jpg", centred(kMiddle));
    const float streakTime = addStreaks();
    addLogo();
    // Between 4.4 and 5.8 seconds after the start, depending on the random gaps.
    after(*this, streakTime + kRestAfterStreaks, finish);
}

// The first streak starts at 1.5 seconds and each gap is 0.2 to 0.4, so seven streaks give a
// result between 2.9 and 4.3. That includes the gap after the last one.
float SceneSplash::addStreaks() {
    Random& random = Engine::get().random();
    float wait = 1.5F;
    for (int streak = 0; streak < kStreaks; ++streak) {
        const float y = GlobalVar::relativeSize.y + 100 + 550 * random.unit();
        // Start and end share the same y, so the streak flies level, from left of the screen to
        // beyond its right edge.
        addPicture(*this, "SceneSplash/Line.png", {-160, y})->run(sequence(delay(wait), moveTo(0.5F, {1500, y})));
        wait += 0.2F + 0.2F * random.unit();
    }
    return wait;
}

void SceneSplash::addLogo() {
    const auto addFadingIn = [this](const char* name, Vec2 place, const Action& entrance) {
        Sprite* picture = addPicture(*this, name, centred(place));
        // Transparent from the start, or the picture would show during the delay that opens some
        // entrances.
        picture->setOpacity(0);
        picture->run(entrance);
        return picture;
    };
    addFadingIn("SceneSplash/Stroke.png", {512, 386}, sequence(delay(0.5F), call(playKirwaNembo), fadeIn(0.4F)));
    addFadingIn("SceneSplash/TextKirwaNembo.png", {517, 318}, sequence(delay(0.9F), fadeIn(0.6F)))->setScale(0.9F);

    Sprite* link = addPicture(*this, "SceneSplash/TextLink.png", centred({512, 310}));
    // Hidden rather than transparent, as this one does not fade: it appears at y 310 after 0.9
    // seconds and slides down to 260.
    link->setVisible(false);
    link->run(sequence(delay(0.9F), show(), moveBy(0.6F, {0, -50})));

    addFadingIn("SceneSplash/LogoN.png", {512, 394}, bounceIn({0, -50}));
    addFadingIn("SceneSplash/LogoK.png", {512, 428}, bounceIn({0, 50}));
}

void SceneSplash::loadAsset() {
    const Vec2 place = centred({512, 180});
    addPicture(*this, "SceneSplash/LoadingBarPanel.png", place);
    ProgressBar* bar = add(std::make_unique<ProgressBar>(KirwaRes::frame("SceneSplash/LoadingBar.png")));
    bar->setPosition(place);
    bar->run(sequence(progressTo(0.1F, 100), call(finish)));
}

void SceneSplash::playKirwaNembo() {
    KirwaAudio::playEffect(kJingle);
}

void SceneSplash::finish() {
    KirwaAudio::unloadEffect(kJingle);
    KirwaRes::unloadTexturePack(kAtlas);
    leaveFor(SceneLoading::scene, 0);
}

} // namespace game
