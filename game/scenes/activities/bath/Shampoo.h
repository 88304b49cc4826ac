#pragma once

#include "game/scenes/activities/bath/BathBaby.h"
#include "game/scenes/activities/bath/BathTool.h"

namespace game {

/// The shampoo bottle. Brought to the baby's head, it pours by itself: it tips over the head, squeezes out one foam
/// on each side, and stands up again. Let go before that, it goes back to the shelf.
class Shampoo final : public BathTool {
public:
    Shampoo(Layer& layer, BathBaby& bather);

    ToolPicture& picture() override { return shampooBottle; }
    void grab() override { shampooBottle.take(shampooBottle.sprite().position()); }
    /// True when the bottle is over the head, and so ready to pour.
    bool move(Vec2 point) override;
    LetGo letGo() override { return LetGo::GoesBack; }
    /// Pours, and then flies back to the shelf.
    void finish(std::function<void()> then) override;

private:
    /// Runs `then` when the bottle stands up again.
    void pour(std::function<void()> then);
    /// The bottle's squeezed picture, and its sound.
    void animShampo() const;
    static void sShamppoo();

    BathBaby& bather_;
    ToolPicture shampooBottle;
};

} // namespace game
