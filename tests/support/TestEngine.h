#pragma once

#include "engine/app/Engine.h"
#include "tests/support/TempFolder.h"

#include <atomic>
#include <cmath>
#include <optional>

namespace support {

using namespace engine;

inline float distance(Vec2 from, Vec2 to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

/// An engine for one test, with a writable folder of its own and a silent speaker, driven by the console's operations.
/// It looks at screens as a player does. Any error in the log, such as a missing picture or sound, fails the test.
class TestEngine {
public:
    struct Device {
        Size screen{1366, 768};
        std::uint32_t seed = 1;
        /// Really draws, into a window that nobody sees. Also on whenever ZELVORIN_SHOTS is set.
        bool drawing = false;
        /// Really decodes and mixes its sounds, for a device that nobody hears.
        bool sounding = false;
        /// Leaves time to the clock, for a test that runs the main loop.
        bool realTime = false;
        /// What progress.json holds as the engine starts, as a family's own or an earlier version's file would.
        std::optional<std::string> progress;
    };

    TestEngine() : TestEngine(Device{}) {}
    explicit TestEngine(const Device& device);
    virtual ~TestEngine();

    Engine& engine() { return *engine_; }
    Store& store() { return engine_->store(); }
    /// What has been saved, read from the disk.
    Store saved() const;

    void step(double seconds);
    /// Steps frame by frame. False when the time ran out first.
    bool stepUntil(const std::function<bool()>& done, double mostSeconds = 30);
    /// Until that screen runs and its fade has ended.
    bool stepUntilScene(std::string_view name, double mostSeconds = 30);
    /// Steps slowly, for what the network or another process does in real time. False after a minute and a half.
    bool waitUntil(const std::function<bool()>& done);
    /// Seconds stepped so far.
    double now() const { return now_; }

    void touch(const Touch& touch);
    void down(Vec2 point) { touch({Touch::Phase::Began, point}); }
    void move(Vec2 point) { touch({Touch::Phase::Moved, point}); }
    void up(Vec2 point) { touch({Touch::Phase::Ended, point}); }
    void back();
    void tap(Vec2 point);
    /// Taps the middle of what `find` finds. Fails the test when that is nothing.
    void tapOn(std::string_view name);
    /// Moves a finger that is down along a line, one move a frame.
    void slide(Vec2 from, Vec2 to, int moves = 10);
    void drag(Vec2 from, Vec2 to, int moves = 10);

    /// The class of the running screen.
    std::string scene();
    /// The pictures whose name contains `name` and the texts that equal it, in drawing order, as far as they can be
    /// seen: not hidden, not transparent, not shrunk to nothing and not off the screen.
    std::vector<Sight> findAll(std::string_view name);
    std::optional<Sight> find(std::string_view name);
    bool sees(std::string_view name) { return find(name).has_value(); }
    /// The middle of what `find` finds. Fails the test when that is nothing.
    Vec2 placeOf(std::string_view name);
    /// The sound files started since the last asking, such as "sfx/touch.ogg".
    std::vector<std::string> sounds() { return engine_->audio().takeStarted(); }
    /// The effects that are looping now.
    std::vector<std::string> loops() { return engine_->audio().loopingEffects(); }

    /// When ZELVORIN_SHOTS names a folder, writes a screenshot there, named after the test and `moment`.
    void shot(const std::string& moment);

    /// From now on errors in the log are expected.
    void allowErrors() { errorsAllowed_ = true; }
    /// Every line of the log, also the debug lines.
    std::vector<std::string> logged();
    /// The lines that a family sees on standard error: all but the debug lines.
    std::vector<std::string> said();

    /// The addresses handed to the browser.
    std::vector<std::string> openedUrls;

protected:
    enum class Work { Input, Frame };
    /// Every piece of input and every frame goes through here, so that a benchmark can time it.
    virtual void carryOut(Work /*kind*/, const std::function<void()>& work) { work(); }
    /// As a finger goes down or the back key is pressed, before the game hears of it.
    virtual void beforePress(std::string_view /*press*/) {}

private:
    TempFolder folder_;
    std::mutex logMutex_;
    std::vector<std::string> logged_;
    std::vector<std::string> said_;
    std::atomic<bool> errorsAllowed_ = false;
    double now_ = 0;
    std::unique_ptr<Engine> engine_;
};

} // namespace support
