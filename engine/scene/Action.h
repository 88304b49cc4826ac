#pragma once

#include <functional>
#include <memory>

namespace engine {

class Node;

/// Durations are floats and frames are sixtieths, so two times this close count as the same moment.
inline constexpr double kSameMoment = 1e-5;

/// A description of something that happens to a node over time. It is a value: it can be kept, copied, combined and run
/// on any number of nodes. engine/actions/Actions.h has the ones that exist.
class Action {
public:
    /// One run on one node. It is told the time since its start, and `done` on its last call, when it must land exactly
    /// on its target. An easing may push the time outside the duration.
    using Playback = std::function<void(double time, bool done)>;
    /// Begins a run. `stopped` turns true when a call-back stops the run from within.
    using Start = std::function<Playback(Node& node, const bool& stopped)>;

    Action(double duration, Start start) : duration_(duration), start_(std::make_shared<Start>(std::move(start))) {}

    double duration() const { return duration_; }
    bool isOverAt(double time) const { return time >= duration_ - kSameMoment; }
    /// The playback must not outlive this action and its copies.
    Playback start(Node& node, const bool& stopped) const { return (*start_)(node, stopped); }

private:
    double duration_;
    std::shared_ptr<const Start> start_;
};

} // namespace engine
