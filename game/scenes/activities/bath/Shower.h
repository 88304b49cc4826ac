#pragma once

#include "game/scenes/activities/bath/BathBaby.h"
#include "game/scenes/activities/bath/BathTool.h"
#include "game/scenes/common/LoopingSound.h"

namespace game {

/// The shower in its holder. Water runs while it is held: it rinses the foam a little at each move, wets the skin, and
/// lets soap bubbles rise from the foam it is rinsing. It stays where it is let go.
class Shower final : public BathTool {
public:
    Shower(Layer& layer, BathBaby& bather);

    ToolPicture& picture() override { return shower; }
    /// Turns the water on.
    void grab() override;
    /// True when this move has rinsed the last foam, which turns the water off.
    bool move(Vec2 point) override;
    /// Turns the water off.
    LetGo letGo() override;
    /// Lets a bubble rise from the foam that is being rinsed, if there is one.
    void animGelembung();

private:
    void startWater();
    void stopWater();
    Rect sprayArea() const;
    void bGelembungFinish() { bubbling = false; }

    Layer& layer_;
    BathBaby& bather_;
    const Action showerAnimation;
    ToolPicture shower;
    Sprite* showerWater;
    /// Bubbles are due: the water is on a foam that it has not rinsed away yet.
    bool bubbling = false;
    int lastBubbleSide = -1;
    int lastBubbleSize = -1;
    LoopingSound showerSoundId{"sfx/air3"};
};

} // namespace game
