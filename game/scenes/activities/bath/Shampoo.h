#pragma once

#include "game/scenes/activities/bath/BathBaby.h"
#include "game/scenes/activities/bath/BathTool.h"

namespace game {

/// The shampoo bottle. Brought to the baby's head, it pours by itself: it tips over the head, squeezes out one foam
/// on each side, and stands up again.
class Shampoo {
public:
    Shampoo(Layer& layer, BathBaby& bather);

    BathTool& tool() { return shampooBottle; }
    void grab() { shampooBottle.take(shampooBottle.picture().position()); }
    /// True when the bottle is over the head, and so ready to pour.
    bool carry(Vec2 point) const;
    /// Runs `then` when the bottle stands up again.
    void pour(std::function<void()> then);

private:
    /// The bottle's squeezed picture, and its sound.
    void animShampo() const;
    static void sShamppoo();

    BathBaby& bather_;
    BathTool shampooBottle;
};

} // namespace game
