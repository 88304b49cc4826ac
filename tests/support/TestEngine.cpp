/*
 * Drives an engine by hand for a test: input and frames go in through `carryOut`, and time moves
 * only as frames are stepped, unless the device leaves it to the clock. What the test sees comes
 * from the stage's list of sights, and the log is captured line by line, with an unexpected error
 * failing the test. The real window and the real mixer are made only on request, with SDL drivers
 * that show and play nothing.
 */
#include "tests/support/TestEngine.h"

#include "engine/audio/BackgroundSpeaker.h"
#include "engine/base/Log.h"
#include "engine/graphics/Window.h"
#include "engine/storage/Files.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>

namespace support {
namespace {

const char* const kShotFolder = std::getenv("ZELVORIN_SHOTS");

std::unique_ptr<Display> makeDisplay(const TestEngine::Device& device) {
    if (!device.drawing && !kShotFolder)
        return std::make_unique<Display>(device.screen);
    // SDL reads the driver's name when it starts its video, so this must come before the window
    // opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto window = Window::open({.size = device.screen});
    if (!window)
        std::abort();
    return window;
}

std::unique_ptr<Speaker> makeSpeaker(const TestEngine::Device& device) {
    if (!device.sounding)
        return std::make_unique<Speaker>();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return std::make_unique<BackgroundSpeaker>(Speaker::open());
}

} // namespace

TestEngine::TestEngine(const Device& device) {
    // Set before the engine is made, so that errors during its start count too. Lines may come
    // from other threads, hence the lock.
    log::setSink([this](log::Level level, std::string_view line) {
        if (level == log::Level::Error && !errorsAllowed_)
            ADD_FAILURE() << "logged: " << line;
        const std::scoped_lock lock(logMutex_);
        logged_.emplace_back(line);
        if (level != log::Level::Debug)
            said_.emplace_back(line);
    });
    // Must be on the disk before the engine starts, which is when progress is read.
    if (device.progress)
        replaceFile(folder_ / "progress.json", *device.progress);
    engine_ = std::make_unique<Engine>(
        Engine::Config{.assetFolder = ZELVORIN_ASSETS,
                       .writableFolder = folder_.path(),
                       .seed = device.seed,
                       .font = "fonts/Dimbo.ttf",
                       .openOutside = [this](const std::string& url) { openedUrls.push_back(url); }},
        makeDisplay(device), makeSpeaker(device));
    if (!device.realTime)
        engine_->step(0);
}

TestEngine::~TestEngine() {
    // The engine goes first, so that what it logs while closing still reaches the sink. The sink
    // holds `this`, so it is taken away before the members are destroyed.
    engine_.reset();
    log::setSink({});
}

Store TestEngine::saved() const {
    // Otherwise the fresh `Store` might read the file before the last save has reached it.
    engine_->store().waitForDisk();
    return Store(folder_ / "progress.json");
}

void TestEngine::step(double seconds) {
    const double interval = engine_->frameInterval();
    // Only whole frames are run: at 60 a second, 1 second is 60 frames and 0.02 seconds is 1. Less
    // than half a frame runs nothing, and `now_` grows by what was really stepped.
    const double frames = std::round(seconds / interval);
    for (auto left = std::llround(frames); left > 0; --left)
        carryOut(Work::Frame, [&] { engine_->step(interval); });
    now_ += frames * interval;
}

bool TestEngine::stepUntil(const std::function<bool()>& done, double mostSeconds) {
    // The condition is asked before the time limit, so one that comes true with the last frame
    // still counts.
    for (const double end = now_ + mostSeconds; !done(); step(engine_->frameInterval()))
        if (now_ >= end)
            return false;
    return true;
}

bool TestEngine::waitUntil(const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    // The limit is in real time, yet each turn also steps a frame, so game time moves on as well.
    for (const auto end = std::chrono::steady_clock::now() + 90s; !done(); std::this_thread::sleep_for(5ms)) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        step(engine_->frameInterval());
    }
    return true;
}

bool TestEngine::stepUntilScene(std::string_view name, double mostSeconds) {
    return stepUntil([&] { return scene() == name && !engine_->stage().isChangingScene(); }, mostSeconds);
}

void TestEngine::touch(const Touch& touch) {
    if (touch.phase == Touch::Phase::Began)
        beforePress(fmt::format("down {:.0f} {:.0f}", touch.point.x, touch.point.y));
    carryOut(Work::Input, [&] { engine_->touch(touch); });
}

void TestEngine::back() {
    beforePress("back");
    carryOut(Work::Input, [&] { engine_->key(Key::Back); });
}

void TestEngine::tap(Vec2 point) {
    down(point);
    up(point);
}

void TestEngine::tapOn(std::string_view name) {
    tap(placeOf(name));
}

void TestEngine::slide(Vec2 from, Vec2 to, int moves) {
    for (int done = 1; done <= moves; ++done) {
        // The starting point isn't sent: 10 moves from x 0 to 100 go to 10, 20 and so on up to
        // 100.
        move(from + (to - from) * (static_cast<float>(done) / static_cast<float>(moves)));
        step(engine_->frameInterval());
    }
}

void TestEngine::drag(Vec2 from, Vec2 to, int moves) {
    down(from);
    slide(from, to, moves);
    up(to);
}

std::string TestEngine::scene() {
    const Scene* running = engine_->stage().runningScene();
    return running ? running->name() : "";
}

std::vector<Sight> TestEngine::findAll(std::string_view name) {
    const Size size = engine_->display().designSize();
    std::vector<Sight> sights = engine_->stage().look();
    std::erase_if(sights, [&](const Sight& sight) {
        // A picture matches by any part of its name, a text only as a whole.
        const bool named = sight.picture.empty() ? sight.text == name : sight.picture.find(name) != std::string::npos;
        return !named || sight.opacity == 0 || !sight.box.intersects({0, 0, size.width, size.height});
    });
    return sights;
}

std::optional<Sight> TestEngine::find(std::string_view name) {
    const std::vector<Sight> sights = findAll(name);
    return sights.empty() ? std::nullopt : std::optional(sights.front());
}

Vec2 TestEngine::placeOf(std::string_view name) {
    const auto sight = find(name);
    if (!sight)
        ADD_FAILURE() << name << " is not to be seen in " << scene();
    // `ADD_FAILURE` lets the test run on, so a point off the screen is returned.
    return sight ? sight->box.center() : Vec2{-1, -1};
}

void TestEngine::shot(const std::string& moment) {
    if (!kShotFolder)
        return;
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = fmt::format("{}.{}-{}.png", test->test_suite_name(), test->name(), moment);
    // Parameterized tests have slashes in their names, which would otherwise name folders that
    // don't exist.
    std::ranges::replace(name, '/', '_');
    std::filesystem::create_directories(kShotFolder);
    EXPECT_TRUE(engine_->screenshot(std::filesystem::path(kShotFolder) / name));
}

std::vector<std::string> TestEngine::said() {
    const std::scoped_lock lock(logMutex_);
    return said_;
}

std::vector<std::string> TestEngine::logged() {
    const std::scoped_lock lock(logMutex_);
    return logged_;
}

} // namespace support
