/*
 * Plays the game in rounds: a spell of mischief with several fingers, then at times a calm stretch
 * in which one finger has to reach a goal before time runs out. Fingers hold queues of gestures,
 * `advance` sends the next point of one, and `passFrame` steps the game with the referee checking
 * before and after. A failed check ends the loops, and the notes kept along the way tell what led
 * to it.
 */
#include "tests/game/random_play/RandomPlayer.h"

#include "engine/net/HttpClient.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace support {
namespace {

using enum Touch::Phase;
using testing::Test;

// Generous, because the parent finds the way by trying.
constexpr double kMostSecondsAScreen = 600;
constexpr double kMostSecondsADay = 3600;
// `note` drops the oldest act beyond these.
constexpr std::size_t kActsKept = 40;

} // namespace

void RandomPlayer::playRound() {
    makeMischief(dice_.between(1, 40));
    if (chance(0.1F))
        referee.letNightPass();

    // Remembered after the mischief, which may itself have changed the screen or finished a day.
    const std::string screen = game_.scene();
    const int days = referee.daysFinished;
    // In a day, 2 rounds in 100 play on until it is finished or left. Of the others, 3 in 10 play
    // until the screen changes, and the rest end with the mischief.
    if (isInDay() && chance(0.02F))
        playCalmly([&] { return referee.daysFinished > days || !isInDay(); }, kMostSecondsADay);
    else if (chance(0.3F))
        playCalmly([&] { return game_.scene() != screen; }, kMostSecondsAScreen);
}

void RandomPlayer::makeMischief(double seconds) {
    calm_ = false;
    // Drawn once for the whole spell, so that some spells are nearly all sensible and others
    // nearly all wild.
    const float wildness = dice_.unit();
    const int longestRest = dice_.between(0, 20);
    for (const double end = game_.now() + seconds; game_.now() < end && !Test::HasFailure(); passFrame()) {
        for (Finger& finger : fingers_) {
            if (isFree(finger)) {
                finger.plan = chance(wildness) ? std::deque<Gesture>{moves_.stray()} : planSensibly();
                // Counted in frames. At the longest rest of 20, the first finger waits up to 20
                // frames and the others up to 200.
                finger.resting = dice_.between(0, longestRest * (finger.id == 0 ? 1 : 10));
            }
            // After a stall, all that has happened meanwhile arrives between two frames.
            do
                advance(finger);
            while (chance(0.1F));
        }
        interrupt();
    }
}

void RandomPlayer::interrupt() {
    if (chance(0.003F) && mayLeave()) {
        note("back");
        game_.back();
    }
    if (Finger& finger = fingers_[dice_.between(0, 1)]; finger.down && chance(0.02F)) {
        // Now and then the lifting gets lost, and the finger comes down a second time.
        const bool lost = finger.id == 0 && chance(0.3F);
        note(lost ? "lifting lost" : "cancelled");
        if (!lost)
            game_.engine().touch({Cancelled, {}, finger.id});
        drop(finger);
    }
    if (chance(0.001F)) {
        note("pause");
        // The fingers keep their plans and go on afterwards with moves, even for a touch that was
        // cancelled here.
        if (chance(0.5F))
            game_.engine().stage().cancelTouch();
        game_.app.onAppPaused();
        game_.step(dice_.unit());
        game_.app.onAppResumed();
    }
}

void RandomPlayer::playCalmly(const std::function<bool()>& done, double mostSeconds) {
    note("the parent takes over");
    calm_ = true;
    // New plans go to this finger alone; the others just finish what they had begun.
    Finger& finger = fingers_[0];
    for (const double end = game_.now() + mostSeconds; !done() && !Test::HasFailure(); passFrame()) {
        // Leaves this function only. The callers stop because the failure is now on record.
        ASSERT_LT(game_.now(), end) << "there is no way on";
        if (isFree(finger)) {
            finger.plan = planSensibly();
            finger.resting = dice_.between(0, 10);
        }
        for (Finger& each : fingers_)
            advance(each);
    }
}

std::deque<Gesture> RandomPlayer::planSensibly() {
    if (game_.scene() == "SceneMenu") {
        std::set<std::string> seen;
        for (const auto& [screen, times] : referee.visits)
            seen.insert(screen);
        return moves_.outOfMenu(seen);
    }
    return isBored() ? moves_.wayOut() : moves_.sensible();
}

// Asking also counts the rest down, so ask once a frame. A rest of 2 answers no twice and yes the
// third time. The rest does not run while gestures are left.
bool RandomPlayer::isFree(Finger& finger) {
    return finger.plan.empty() && --finger.resting < 0;
}

void RandomPlayer::advance(Finger& finger) {
    if (finger.plan.empty())
        return;
    Gesture& gesture = finger.plan.front();
    // A copy, because the point is taken off the gesture before the lifting is sent from the same
    // place.
    const Vec2 point = gesture.front();
    // Checked at each point, so that a drag is cut short as well before it can press the exit.
    if (screen_ == "SceneMenu" && moves_.isNearExit(point)) {
        game_.engine().touch({Cancelled, {}, finger.id});
        return drop(finger);
    }
    if (!finger.down) {
        if (!mayLeave() && moves_.isOnHome(point))
            return drop(finger);
        note(fmt::format("finger {} from {:.0f},{:.0f} to {:.0f},{:.0f} in {} frames", finger.id, point.x, point.y,
                         gesture.back().x, gesture.back().y, gesture.size()));
    }
    // The exchange returns the old state, so the first point begins the touch and later ones move
    // it. Three points give Began, Moved, Moved and Ended, the last two in one call. A tap gives
    // Began and Ended at once.
    game_.engine().touch({std::exchange(finger.down, true) ? Moved : Began, point, finger.id});
    gesture.pop_front();
    if (gesture.empty()) {
        game_.engine().touch({Ended, point, finger.id});
        drop(finger);
    }
}

// Needs a plan with a gesture in it, which a finger that is down always has. References to that
// gesture are invalid afterwards; any later gestures stay queued.
void RandomPlayer::drop(Finger& finger) {
    finger.plan.pop_front();
    finger.down = false;
}

void RandomPlayer::passFrame() {
    // Before the step this sees what the touches did, and after it what the frame did.
    referee.check();
    // A network that takes no time keeps the game the same from run to run.
    game_.engine().http().waitUntilIdle();
    game_.step(game_.engine().frameInterval());
    referee.check();
    referee.checkPicture();
    if (game_.scene() == screen_)
        return;
    screen_ = game_.scene();
    note(screen_);
    // Patience and restlessness are drawn once per screen, on arrival.
    boredAt_ = game_.now() + dice_.between(2, 40);
    restless_ = chance(isInDay() ? 0.06F : 0.6F);
    game_.sounds();
    // The result is dropped on purpose: taking the calls empties a record that would otherwise
    // grow all game long.
    game_.java->takeCalls();
}

void RandomPlayer::note(const std::string& act) {
    acts_.push_back(fmt::format("{:10.2f} s  {}", game_.now(), act));
    if (acts_.size() > kActsKept)
        acts_.pop_front();
}

std::string RandomPlayer::lastActs() const {
    return fmt::to_string(fmt::join(acts_, "\n"));
}

} // namespace support
