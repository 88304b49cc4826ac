#pragma once

#include "game/core/Prelude.h"

#include <functional>

namespace game {

/// A picture of the nappy change that the finger carries, and where it was taken from, so that it flies back there
/// when it is let go short of its place. The part whose picture it is keeps one, and moves its picture with it.
class Carrying {
public:
    /// Takes hold of the picture: whatever it was doing, a pulse or a pop-in, stops.
    void take(Sprite& picture) {
        picture.stopAllActions();
        carried = &picture;
        from = picture.position();
    }
    /// The picture follows the finger. Answers the box that it fills there.
    Rect follow(Vec2 point) {
        carried->setPosition(point);
        return carried->boundingBox();
    }
    /// Where the picture was taken.
    Vec2 start() const { return from; }
    /// The picture flies back to where it was taken, and then `then` runs.
    void sendBack(std::function<void()> then) { carried->run(sequence(moveTo(0.5F, from), call(std::move(then)))); }

private:
    Sprite* carried = nullptr;
    Vec2 from;
};

} // namespace game
