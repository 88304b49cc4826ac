#pragma once

#include "game/core/CustomVar.h"

namespace game {

/// The speech balloon in which the rinsed baby asks for a side task. It waits unseen until it is asked, and a tap on
/// it is the way to that task.
class RequestBalloon {
public:
    explicit RequestBalloon(Layer& layer);

    /// Pops up with the picture of the task.
    void ask(BathTask task);
    bool isAt(Vec2 point) const;
    /// Answers a tap, and runs `then` after it.
    void press(const Action& then);

private:
    Sprite* balloon;
    Sprite* requestIcon;
};

} // namespace game
