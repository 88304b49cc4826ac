#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Lets time pass for a tree of nodes: first the actions, then the per-frame steps, then the timers. It lists what is
/// due before it calls anything, so call-backs are free to change the tree.
class Scheduler {
public:
    void advance(Node& root, double seconds);

private:
    void collect(Node& node, double seconds);

    struct DueRun {
        Node* node;
        Node::Run* run;
    };

    std::vector<DueRun> runs_;
    std::vector<Node*> steps_;
    std::vector<Node::Timer*> timers_;
};

} // namespace engine
