#pragma once

#include "tests/game/random_play/Moves.h"
#include "tests/game/random_play/Referee.h"

namespace support {

/// A small child and its parent, taking turns. The child plays a little and does everything else as well, with both
/// hands and at any frame. The parent then has to get on from wherever that left the game, and in an activity may use
/// neither Home nor the back key. The same seed plays the same game.
class RandomPlayer {
public:
    RandomPlayer(TestGame& game, std::uint32_t seed) : referee(game), game_(game), dice_(seed) {}

    /// One turn of the child and one of the parent.
    void playRound();
    /// The last things done, for the report of a failure.
    std::string lastActs() const;

    Referee referee;

private:
    struct Finger {
        std::int64_t id;
        std::deque<Gesture> plan{};
        bool down = false;
        int resting = 0;
    };

    void makeMischief(double seconds);
    void interrupt();
    /// Fails the test when `done` does not come about in that time.
    void playCalmly(const std::function<bool()>& done, double mostSeconds);
    std::deque<Gesture> planSensibly();

    bool isFree(Finger& finger);
    void advance(Finger& finger);
    void drop(Finger& finger);
    void passFrame();
    void note(const std::string& act);
    bool isInDay() { return game_.scene().starts_with("Scene0"); }
    bool isBored() { return !isInDay() && game_.now() >= boredAt_; }
    bool mayLeave() { return isBored() || (restless_ && !calm_); }
    bool chance(float odds) { return dice_.unit() < odds; }

    TestGame& game_;
    Random dice_;
    Moves moves_{game_, dice_};
    std::array<Finger, 2> fingers_{Finger{0}, Finger{1}};
    bool calm_ = false;
    /// The child may leave this screen. That throws away the day, and any dead end with it, so it is the exception.
    bool restless_ = false;
    /// When a screen beside the day has been looked at for long enough.
    double boredAt_ = 0;
    std::string screen_;
    std::deque<std::string> acts_;
};

} // namespace support
