#pragma once

#include "bench/Stopwatch.h"
#include "tests/support/TestGame.h"

namespace bench {

/// What one screen has cost, in milliseconds.
struct ScreenTimes {
    std::string name;
    /// Of each frame: its input, its actions and timers, saving, and the walk through the scene.
    Stopwatch update{};
    /// The same with the drawing, until the pixels are there.
    Stopwatch frame{};
    /// The whole frames in which the screen was built.
    Stopwatch build{};
};

/// The game at its fullest, with four babies and every toy, really drawn and heard. The tests' players play it.
class TimedGame final : public support::TestGame {
public:
    TimedGame();

    /// Changes screen as a button would.
    void goTo(game::SceneMaker screen);
    /// From now on only a frame now and then is drawn, so that days pass quickly, and nothing is kept of them.
    void stopTiming() { timing_ = false; }

    /// In the order of their first showing.
    std::vector<ScreenTimes> screens;

private:
    void carryOut(Work kind, const std::function<void()>& work) override;
    void finishFrame();
    void draw();
    ScreenTimes& timesOfRunningScreen();

    bool timing_ = true;
    int untimedFrames_ = 0;
    /// Milliseconds of work since the last frame was drawn.
    double worked_ = 0;
    /// That work has built the next screen.
    bool built_ = false;
    /// The frame that built a screen, until that screen runs and its name is known.
    std::optional<double> buildingFrame_;
};

} // namespace bench
