#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::advance(Node& root, double seconds) {
    runs_.clear();
    steps_.clear();
    timers_.clear();
    collect(root, seconds);

    for (const auto [node, run] : runs_) {
        if (run->stopped)
            continue;
        if (!run->playback)
            run->playback = run->action.start(*node, run->stopped);
        run->time += seconds;
        const bool done = run->action.isOverAt(run->time);
        run->playback(run->time, done);
        run->stopped |= done;
    }
    for (Node* node : steps_)
        if (node->updating_)
            node->update(static_cast<float>(seconds));
    std::ranges::sort(timers_, {}, &Node::Timer::id);
    for (Node::Timer* timer : timers_)
        if (!timer->stopped)
            timer->tick();
}

void Scheduler::collect(Node& node, double seconds) {
    const auto isStopped = [](const auto& entry) { return entry->stopped; };
    std::erase_if(node.runs_, isStopped);
    std::erase_if(node.timers_, isStopped);
    for (const auto& run : node.runs_)
        runs_.push_back({&node, run.get()});
    if (node.updating_)
        steps_.push_back(&node);
    for (const auto& timer : node.timers_) {
        timer->time += seconds;
        if (timer->time >= timer->interval - kSameMoment) {
            timer->time -= timer->interval;
            timers_.push_back(timer.get());
        }
    }
    for (const auto& child : node.children_)
        collect(*child, seconds);
}

} // namespace engine
