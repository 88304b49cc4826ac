#pragma once

#include "engine/input/Input.h"

#include <chrono>
#include <vector>

union SDL_Event;
struct SDL_WindowEvent;

namespace engine {

class Application;
class Engine;
class Window;

/// Runs the engine against the clock and the window's events. Every frame is one frame interval long on any display: a
/// slow computer draws fewer of them, and a fast one waits.
class MainLoop {
public:
    MainLoop(Engine& engine, Window& window, Application& application)
        : engine_(engine), window_(window), application_(application) {}

    /// Until the game quits, the window is closed or the process is asked to end.
    void run();
    /// Takes the waiting events, runs the frames that are due and draws, and then waits for the next frame.
    void turn();

private:
    using Clock = std::chrono::steady_clock;

    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void touch(const Touch& touch);
    void deliverMoves();
    void runDueFrames();
    void idle();

    Engine& engine_;
    Window& window_;
    Application& application_;
    Clock::time_point nextFrame_ = Clock::now();
    /// The latest move of each finger. Screens count moves, so they get at most one a frame.
    std::vector<Touch> moves_;
    bool minimised_ = false;
    bool pictureIsStale_ = false;
};

} // namespace engine
