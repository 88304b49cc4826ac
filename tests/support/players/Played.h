#pragma once

#include "tests/support/TestGame.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace support {

/// How long a player waits for anything before it gives up, as long as `TestEngine::stepUntil` waits by default.
inline constexpr double kLongestWait = 30;

/// What a player answers: that it played its part to the end, or the step where it stalled and what it waited for,
/// such as "bath, baby 1, rinsing: 3 patches of foam still there after 30 s (in Scene06Mandi at 95.2 s)". It tests as a
/// bool, streams into a message, and turns into an `AssertionResult`, so that `ASSERT_TRUE(playBath(game))` says by
/// itself where the bath stalled.
class [[nodiscard]] Played {
public:
    /// Played to the end.
    Played() = default;
    /// Stalled, for the reason given, on the running screen at this moment.
    static Played stalled(TestGame& game, std::string_view reason);

    explicit operator bool() const { return reason_.empty(); }
    /// Implicit, so that ASSERT_TRUE and EXPECT_TRUE print where it stalled.
    operator testing::AssertionResult() const;
    /// Where and why it stalled, as "step, inner step: reason"; empty when it played to the end.
    std::string why() const;
    /// Puts the step in front: "rinsing: ..." in the step "bath" makes "bath, rinsing: ...".
    Played in(std::string_view step) const;

private:
    /// From the outermost in, such as "bath, baby 1, rinsing".
    std::string steps_;
    std::string reason_;
};

std::ostream& operator<<(std::ostream& out, const Played& played);

/// Played when `done`, and otherwise stalled for the reason given.
Played playedIf(TestGame& game, bool done, std::string_view reason);
/// Steps until `done`, and stalls with "waited 30 s for `what`" when the time runs out first.
Played waitFor(TestGame& game, std::string_view what, const std::function<bool()>& done,
               double mostSeconds = kLongestWait);
/// Waits until that screen runs and its fade has ended.
Played waitForScene(TestGame& game, std::string_view screen, double mostSeconds = kLongestWait);

/// Plays the steps in turn, up to the first that stalls, and answers as that one did.
template <typename... Steps>
Played inTurn(Steps&&... steps) {
    Played played;
    static_cast<void>((static_cast<bool>(played = steps()) && ...));
    return played;
}

} // namespace support
