/*
 * Builds the answer that players hand back: a reason, and the path of steps that led to it. The
 * reason is fixed where the stall happens, and each caller adds its step on the way out.
 */
#include "tests/support/players/Played.h"

#include <fmt/core.h>

namespace support {

Played Played::stalled(TestGame& game, std::string_view reason) {
    Played played;
    // Screen and time are read now, so call this before stepping the game further. The added text
    // also keeps the reason from being empty, which would count as success.
    played.reason_ = fmt::format("{} (in {} at {:.1f} s)", reason, game.scene(), game.now());
    return played;
}

std::string Played::why() const {
    return steps_.empty() ? reason_ : fmt::format("{}: {}", steps_, reason_);
}

Played::operator testing::AssertionResult() const {
    return *this ? testing::AssertionSuccess() : testing::AssertionFailure() << why();
}

Played Played::in(std::string_view step) const {
    Played played = *this;
    // Callers label from the inside out: `.in("rinsing").in("baby 1")` gives "baby 1, rinsing". A
    // success stays unlabelled.
    if (!played)
        played.steps_ = played.steps_.empty() ? std::string(step) : fmt::format("{}, {}", step, played.steps_);
    return played;
}

std::ostream& operator<<(std::ostream& out, const Played& played) {
    return out << (played ? "played to the end" : played.why());
}

Played playedIf(TestGame& game, bool done, std::string_view reason) {
    return done ? Played{} : Played::stalled(game, reason);
}

Played waitFor(TestGame& game, std::string_view what, const std::function<bool()>& done, double mostSeconds) {
    return playedIf(game, game.stepUntil(done, mostSeconds), fmt::format("waited {:g} s for {}", mostSeconds, what));
}

Played waitForScene(TestGame& game, std::string_view screen, double mostSeconds) {
    return playedIf(game, game.stepUntilScene(screen, mostSeconds),
                    fmt::format("waited {:g} s for {} to open", mostSeconds, screen));
}

} // namespace support
