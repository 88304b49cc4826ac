/*
 * Feeds SDL events to a real MainLoop, one turn at a time, and checks what the stage's layer hears
 * and how many frames go by. The fixture is at once the stage and the Application given to the
 * loop, so when the window is minimised or restored, the loop calls back into it and it stops or
 * resumes the engine's frames. A timer on the layer counts the frames in real time.
 */
#include "engine/app/MainLoop.h"

#include "engine/app/Application.h"
#include "engine/graphics/Window.h"
#include "tests/support/TestStage.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <thread>

namespace support {
namespace {

using namespace std::chrono_literals;

struct MainLoopTest : testing::Test, TestStage, Application {
    MainLoopTest() : TestStage({.screen = {400, 300}, .drawing = true, .realTime = true}) {
        layer->startTimer(1.0F / 60, [this] { ++frames; });
    }

    bool onLaunch() override { return true; }
    void onAppPaused() override { engine().stopFrames(); }
    void onAppResumed() override { engine().resumeFrames(); }

    // The events are queued before the single turn, so the loop meets them as the input of one
    // frame.
    void send(std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events)
            SDL_PushEvent(&event);
        loop.turn();
    }

    // SDL counts y down from the top of the window and the layer hears it up from the bottom, so y
    // 290 in a window 300 high is heard as 10.
    static SDL_Event mouse(Uint32 type, Sint32 x, Sint32 y) {
        if (type == SDL_MOUSEMOTION)
            return {.motion = {.type = type, .x = x, .y = y}};
        return {
            .button = {.type = type, .button = SDL_BUTTON_LEFT, .state = type == SDL_MOUSEBUTTONDOWN, .x = x, .y = y}};
    }
    static SDL_Event window(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

    int frames = 0;
    MainLoop loop{engine(), static_cast<Window&>(engine().display()), *this};
};

TEST_F(MainLoopTest, MouseWheelFingerAndEscapeArriveInDesignUnitsWithOneMoveAFrame) {
    // The move before the press is not heard, and of the two moves after it only the last one is.
    send({mouse(SDL_MOUSEMOTION, 1, 1), mouse(SDL_MOUSEBUTTONDOWN, 10, 290), mouse(SDL_MOUSEMOTION, 20, 280),
          mouse(SDL_MOUSEMOTION, 30, 270)});
    // The finger comes as a fraction of the window: 0.5 of 400 is 200, and 0.1 of 300 from the top
    // is 270 from the bottom. The repeated escape adds no second "back", and minimising lifts the
    // finger that is still down.
    send({mouse(SDL_MOUSEBUTTONUP, 30, 270),
          {.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1, .mouseX = 40, .mouseY = 250}},
          {.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5F, .y = 0.1F}},
          {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}},
          {.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}},
          window(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_EQ(layer->heard, "down 10,10 move 30,30 up 30,30 towards 40,50 down 200,270 back up 200,270 ");
}

TEST_F(MainLoopTest, NoTouchLiesOutsideThePicture) {
    // A square picture in a 400 by 300 window leaves a border 50 wide on either side, so x 20
    // misses it and x 60 is 10 within it.
    engine().display().setDesignResolution({300, 300}, ResolutionPolicy::ShowAll);
    send({mouse(SDL_MOUSEBUTTONDOWN, 20, 290), mouse(SDL_MOUSEMOTION, 60, 290), mouse(SDL_MOUSEBUTTONUP, 60, 290)});
    EXPECT_EQ(layer->heard, "") << "a press on the border";
    // A touch that began on the picture is followed outside it, but held to its edges: -100,380
    // becomes 0,300.
    send({mouse(SDL_MOUSEBUTTONDOWN, 60, 290), mouse(SDL_MOUSEMOTION, -50, -80), mouse(SDL_MOUSEBUTTONUP, -50, -80)});
    EXPECT_EQ(layer->heard, "down 10,10 move 0,300 up 0,300 ");
}

TEST_F(MainLoopTest, RunsSixtyFramesASecondAndTimeDoesNotJumpAfterAPause) {
    const auto start = std::chrono::steady_clock::now();
    loop.turn();
    for (frames = 0; frames < 30;)
        loop.turn();
    // Thirty frames take about 500 ms, and the bound leaves some slack.
    EXPECT_GT(std::chrono::steady_clock::now() - start, 400ms);

    frames = 0;
    send({window(SDL_WINDOWEVENT_MINIMIZED)});
    std::this_thread::sleep_for(300ms);
    loop.turn();
    EXPECT_EQ(frames, 0);
    send({window(SDL_WINDOWEVENT_RESTORED)});
    while (frames == 0)
        loop.turn();
    // The pause was worth 18 frames, and they must not be made up in one go.
    EXPECT_LE(frames, 7);
}

} // namespace
} // namespace support
