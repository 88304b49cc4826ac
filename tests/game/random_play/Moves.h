#pragma once

#include "tests/support/TestGame.h"

#include <deque>
#include <set>

namespace support {

/// Where a finger is, frame by frame. It comes down on the first point and lifts from the last.
using Gesture = std::deque<Vec2>;

/// Makes up gestures from nothing but what is on screen now, so they work whatever has happened before.
class Moves {
public:
    Moves(TestGame& game, Random& dice) : game_(game), dice_(dice) {}

    /// Brings together two things that belong together, whether or not it is their turn. Enough of these finish any
    /// activity. Empty when there is nothing to do but wait.
    std::deque<Gesture> sensible();
    /// Leads from the menu to a screen, by preference to one that is not among those `seen`.
    std::deque<Gesture> outOfMenu(const std::set<std::string>& seen);
    /// Presses Home or Close.
    std::deque<Gesture> wayOut();
    /// A tap, a hold, a drag or a scribble, on anything or nothing, and as far as beyond the window.
    Gesture stray();

    bool isOnHome(Vec2 point);
    /// Near the button that ends the program, at whatever size it has grown to.
    bool isNearExit(Vec2 point);

private:
    struct Pairing;

    Gesture perform(const Pairing& pairing);
    std::deque<Gesture> tapIfSeen(std::string_view picture);
    std::deque<Gesture> answerGate();
    /// A point in sight on one of the pictures of that name, or its very middle.
    Vec2 somewhereOn(std::string_view picture, bool middle);
    Vec2 anywhere(float margin);
    Vec2 within(const Rect& area);
    template <class List>
    auto oneOf(const List& list) {
        return list[dice_.between(0, static_cast<int>(list.size()) - 1)];
    }

    TestGame& game_;
    Random& dice_;
};

} // namespace support
