/*
 * Splits the cost of a played game into screens and frames. Work that passes through `carryOut`
 * adds its time to a running sum; input waits there for the next frame, and a timed frame ends by
 * drawing and booking the sum on the running screen. A frame that builds a screen is set aside
 * instead, and booked once that screen runs.
 */
#include "bench/TimedGame.h"

#include "bench/Finish.h"
#include "engine/base/Log.h"
#include "engine/graphics/Window.h"

#include <thread>
#include <utility>

namespace bench {
namespace {

using namespace game;

void giveEveryToy() {
    for (int toy = 0; toy < kToys.count; ++toy)
        CustomVar::statusPurchase[kToys.first + toy] = PurchaseStatus::InUse;
    CustomVar::savePurchases();
    constexpr int kMoreThanAnyRoomHas = 20;
    for (const ActivityNumber room : {ActivityNumber::PlayRoom, ActivityNumber::Nap})
        for (int toy = 0; toy < kMoreThanAnyRoomHas; ++toy)
            CustomVar::setUnlockToy(room, toy);
}

} // namespace

TimedGame::TimedGame() : TestGame({.babies = kMostBabies, .drawing = true, .sounding = true}) {
    // A test keeps every line, which would count as the game's memory.
    log::setSink({});
    giveEveryToy();
    // Flushed now, so that writing the toys does not fall into the first timed frame.
    store().flush();
}

void TimedGame::goTo(SceneMaker screen) {
    carryOut(Work::Input, [screen] { leaveFor(screen); });
}

void TimedGame::carryOut(Work kind, const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    const Stage& stage = engine().stage();
    const bool wasChanging = stage.isChangingScene();
    const Scene* before = stage.runningScene();
    worked_ += millisecondsOf(work);
    // Set when this work has begun a change of scene; a change already under way does not count
    // again.
    built_ |= !wasChanging && stage.isChangingScene();
    if (kind == Work::Input)
        return;

    constexpr int kUntimedFramesApart = 60;
    if (!timing_) {
        if (++untimedFrames_ % kUntimedFramesApart == 0)
            draw();
        return;
    }
    finishFrame();
    // The atlases are decoded and made ready while the splash's and the loading screen's frames pass, so these must
    // take their time on the clock.
    if (scene() == "SceneSplash" || scene() == "SceneLoading")
        std::this_thread::sleep_until(start + std::chrono::duration<double>(engine().frameInterval()));
    if (stage.runningScene() != before && buildingFrame_)
        timesOfRunningScreen().build.add(*std::exchange(buildingFrame_, std::nullopt));
}

void TimedGame::finishFrame() {
    const double worked = std::exchange(worked_, 0);
    const double whole = worked + millisecondsOf([this] { draw(); });
    if (std::exchange(built_, false)) {
        buildingFrame_ = whole;
        return;
    }
    // A second walk, onto a plain `Display`, is timed apart from the real drawing. It comes after
    // `whole` is taken, so it is not in the frame's time: 0.2 worked, 5 drawn and 0.1 walked give
    // an update of 0.3 and a frame of 5.2.
    Display nowhere(setup.screen);
    const double visited = millisecondsOf([&] { engine().stage().draw(nowhere); });
    ScreenTimes& times = timesOfRunningScreen();
    times.update.add(worked + visited);
    times.frame.add(whole);
}

void TimedGame::draw() {
    engine().draw();
    finishDrawing(static_cast<Window&>(engine().display()).renderer());
}

// The reference holds only until another screen is added, which can move the vector's elements.
ScreenTimes& TimedGame::timesOfRunningScreen() {
    const auto found = std::ranges::find(screens, scene(), &ScreenTimes::name);
    return found == screens.end() ? screens.emplace_back(ScreenTimes{scene()}) : *found;
}

} // namespace bench
