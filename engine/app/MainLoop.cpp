/*
 * Drives the engine from SDL events and a steady clock. Each turn empties the event queue, then
 * either idles, when the engine is paused or stepped, or runs the frames that are due, draws once
 * and waits until `nextFrame_`. Moves are held in `moves_` and handed over just before the frames,
 * while presses and releases go straight to the engine.
 */
#include "engine/app/MainLoop.h"

#include "engine/app/Application.h"
#include "engine/app/Console.h"
#include "engine/app/Engine.h"
#include "engine/graphics/Window.h"

#include <SDL.h>

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {
namespace {

using namespace std::chrono_literals;
using enum Touch::Phase;

/// No touch screen gives a finger this number.
constexpr std::int64_t kMouse = -1;

} // namespace

void MainLoop::run() {
    while (!engine_.isQuitting())
        turn();
}

void MainLoop::turn() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
    if (engine_.isPaused() || engine_.isStepped()) {
        idle();
        return;
    }
    runDueFrames();
    // Rounded up, or a last 0.4 ms would become 0 and the loop would spin; held at zero or more,
    // since `poll` waits without end on a negative timeout.
    if (Console* console = engine_.console())
        console->serve(std::max(0ms, std::chrono::ceil<std::chrono::milliseconds>(nextFrame_ - Clock::now())));
    else
        std::this_thread::sleep_until(nextFrame_);
}

void MainLoop::runDueFrames() {
    // After a longer stall the game carries on from where it was, instead of racing to catch up.
    constexpr auto kLongestCatchUp = 100ms;
    const auto interval = std::chrono::round<Clock::duration>(std::chrono::duration<double>(engine_.frameInterval()));
    const auto now = Clock::now();
    if (now < nextFrame_)
        return;
    deliverMoves();
    // After a one-second stall `nextFrame_` moves to 100 ms ago. At 60 frames a second and
    // nanosecond ticks the interval rounds up to 16,666,667 ns, so six frames run and the seventh
    // falls 2 ns after `now`.
    for (nextFrame_ = std::max(nextFrame_, now - kLongestCatchUp); nextFrame_ <= now; nextFrame_ += interval)
        engine_.frame();
    engine_.draw();
}

void MainLoop::idle() {
    deliverMoves();
    // A paused engine's frame still delivers the mailbox and flushes the store. One that is only
    // stepped gets none here, because its frames come from `step`.
    if (engine_.isPaused())
        engine_.frame();
    // While commands keep coming the redraw is put off; it follows the first 50 ms without any. A
    // minimised window keeps the flag for later.
    if (Console* console = engine_.console(); !console)
        SDL_WaitEventTimeout(nullptr, 500);
    else if (console->serve(50ms))
        pictureIsStale_ = true;
    else if (!minimised_ && std::exchange(pictureIsStale_, false))
        engine_.draw();
    // Time spent idle is not owed, so play resumes without a burst of frames.
    nextFrame_ = Clock::now();
}

void MainLoop::handle(const SDL_Event& event) {
    const auto finger = [&](Touch::Phase phase) {
        touch({phase, window_.fractionToDesign({event.tfinger.x, event.tfinger.y}), event.tfinger.fingerId});
    };
    switch (event.type) {
    case SDL_QUIT:
        engine_.quit();
        break;
    case SDL_WINDOWEVENT:
        handle(event.window);
        break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
            engine_.key(Key::Back);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            touch({event.button.state ? Began : Ended, window_.mouseToDesign(event.button.x, event.button.y), kMouse});
        break;
    case SDL_MOUSEMOTION:
        touch({Moved, window_.mouseToDesign(event.motion.x, event.motion.y), kMouse});
        break;
    case SDL_MOUSEWHEEL:
        engine_.wheel(window_.mouseToDesign(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
        finger(Began);
        break;
    case SDL_FINGERMOTION:
        finger(Moved);
        break;
    case SDL_FINGERUP:
        finger(Ended);
        break;
    default:
        break;
    }
}

void MainLoop::handle(const SDL_WindowEvent& event) {
    pictureIsStale_ = true;
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        engine_.stage().cancelTouch();
        // Both events may come for one disappearance, and the application must hear of a single
        // pause.
        if (!std::exchange(minimised_, true))
            application_.onAppPaused();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        if (std::exchange(minimised_, false))
            application_.onAppResumed();
        break;
    default:
        break;
    }
}

void MainLoop::touch(const Touch& touch) {
    const auto sameFinger = [&](const Touch& move) { return move.finger == touch.finger; };
    // A press overtakes the hovering before it, and a newer move the older. A release comes after the last move.
    if (touch.phase != Ended)
        std::erase_if(moves_, sameFinger);
    if (touch.phase == Moved) {
        moves_.push_back(touch);
        return;
    }
    // With moves to 10 and 20 and then a release at 20, the engine gets the move to 20, then the
    // release.
    if (const auto last = std::ranges::find_if(moves_, sameFinger); last != moves_.end()) {
        engine_.touch(*last);
        moves_.erase(last);
    }
    engine_.touch(touch);
}

void MainLoop::deliverMoves() {
    for (const Touch& move : std::exchange(moves_, {}))
        engine_.touch(move);
}

} // namespace engine
