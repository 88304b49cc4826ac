// The actions that are made of other actions.

#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {
namespace {

/// Plays `count` steps in turn, going round `steps` as often as that takes.
Action chain(std::vector<Action> steps, std::size_t count, double duration) {
    return {duration, [steps = std::move(steps), count](Node& node, const bool& stopped) {
                return [&steps, &node, &stopped, count, index = std::size_t{0}, stepStart = 0.0,
                        playback = Action::Playback()](double time, bool done) mutable {
                    // One call can finish several steps: with steps of 0.2 and 0.5 seconds, time
                    // 0.3 ends the first and hands the second 0.1. `stopped` is looked at before
                    // each, since a step's call-back may end the action it belongs to.
                    while (index < count && !stopped) {
                        const Action& step = steps[index % steps.size()];
                        // Started only when its turn comes, so a step sees the node as the one
                        // before left it.
                        if (!playback)
                            playback = step.start(node, stopped);
                        // The last step ends with the whole, so that an easing can carry it past its end and back.
                        const bool stepDone = done || (index + 1 < count && step.isOverAt(time - stepStart));
                        playback(time - stepStart, stepDone);
                        if (!stepDone)
                            return;
                        playback = nullptr;
                        stepStart += step.duration();
                        ++index;
                    }
                };
            }};
}

Action eased(Action action, double (*curve)(double)) {
    // Read before the capture below moves the action away.
    const double duration = action.duration();
    return {duration, [action = std::move(action), curve, duration](Node& node, const bool& stopped) {
                return [curve, duration, playback = action.start(node, stopped)](double time, bool done) {
                    // Bends the time and not the effect: halfway through two seconds, `sineOut`
                    // plays the action at 1.41. `done` gives the exact end whatever the curve, and
                    // a length of 0 is never divided by.
                    playback(done || duration == 0 ? duration : curve(time / duration) * duration, done);
                };
            }};
}

/// Dips a tenth below 0 before it rises to 1.
double windUp(double t) {
    constexpr double kOvershoot = 1.70158;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A ball that falls from 0 to 1 and bounces three times, each a quarter as high as the one before.
double bounce(double t) {
    // The arcs are 1, 1, 0.5 and 0.25 wide, together 2.75. Each meets the next at 1: at x = 1 the
    // second gives 1 - 0.25 + 0.25, and at its top, x = 1.5, it gives 0.75.
    const double x = t * 2.75;
    const auto arc = [x](double top, double halfWidth) { return 1 - halfWidth * halfWidth + (x - top) * (x - top); };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5, 0.5) : x < 2.5 ? arc(2.25, 0.25) : arc(2.625, 0.125);
}

} // namespace

Action sequence(std::vector<Action> steps) {
    double duration = 0;
    for (const Action& step : steps)
        duration += step.duration();
    const std::size_t count = steps.size();
    return chain(std::move(steps), count, duration);
}

Action repeat(Action action, int times) {
    const double duration = action.duration() * std::max(times, 0);
    // A negative count is taken as 0; turned into the unsigned count of `chain`, it would be huge.
    return chain({std::move(action)}, std::max(times, 0), duration);
}

Action forever(Action action) {
    // A round that takes no time would never let the frame end.
    constexpr float kShortestRound = 1.0F / 60;
    // The delay stretches each round to a sixtieth of a second, so a frame of half a second goes
    // through about 30 rounds.
    if (action.duration() < kShortestRound)
        action = spawn(action, delay(kShortestRound));
    return chain({std::move(action)}, std::numeric_limits<std::size_t>::max(), std::numeric_limits<double>::infinity());
}

Action spawn(std::vector<Action> parts) {
    double duration = 0;
    for (const Action& part : parts)
        duration = std::max(duration, part.duration());
    return {duration, [parts = std::move(parts), duration](Node& node, const bool& stopped) {
                std::vector<Action::Playback> playbacks;
                playbacks.reserve(parts.size());
                // All parts start before the first one plays, so each takes its bearings from the
                // node as it was.
                for (const Action& part : parts)
                    playbacks.push_back(part.start(node, stopped));
                return [&parts, &stopped, duration, playbacks = std::move(playbacks)](double time, bool done) mutable {
                    for (std::size_t i = 0; i < parts.size() && !stopped; ++i) {
                        if (!playbacks[i])
                            continue;
                        // Shorter parts end at their own time; the longest end with the whole, so
                        // that an easing can carry them past it.
                        const bool partDone = done || (parts[i].duration() < duration && parts[i].isOverAt(time));
                        playbacks[i](time, partDone);
                        if (partDone)
                            playbacks[i] = nullptr;
                    }
                };
            }};
}

Action sineIn(Action action) {
    return eased(std::move(action), [](double t) { return 1 - std::cos(t * std::numbers::pi / 2); });
}

Action sineOut(Action action) {
    return eased(std::move(action), [](double t) { return std::sin(t * std::numbers::pi / 2); });
}

Action backIn(Action action) {
    return eased(std::move(action), windUp);
}

Action backOut(Action action) {
    // The mirror image of `windUp`: it rises a tenth past 1 and then settles back on it.
    return eased(std::move(action), [](double t) { return 1 - windUp(1 - t); });
}

Action bounceOut(Action action) {
    return eased(std::move(action), bounce);
}

} // namespace engine
