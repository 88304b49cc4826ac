#pragma once

#include "game/scenes/activities/bath/BathBaby.h"
#include "game/scenes/activities/bath/BathTool.h"
#include "game/scenes/common/LoopingSound.h"

namespace game {

/// The shower in its holder. Water runs while it is held: it rinses the foam a little at each move, wets the skin, and
/// lets soap bubbles rise from the foam it is rinsing. It stays where it is let go.
class Shower {
public:
    Shower(Layer& layer, BathBaby& bather);

    BathTool& tool() { return shower; }
    /// Turns the water on.
    void grab();
    /// True when this move has rinsed the last foam, which turns the water off.
    bool aim(Vec2 point);
    void stopWater();
    /// Lets a bubble rise from the foam that is being rinsed, if there is one.
    void animGelembung();

private:
    void startWater();
    Rect sprayArea() const;
    /// The water has touched `rinsedFoam`. True when that was the last foam to rinse.
    bool cekBusaSabunKenaAir();
    /// The water has touched `touchedSpot`.
    void cekBasah();
    void bGelembungFinish() { bubbling = false; }

    Layer& layer_;
    BathBaby& bather_;
    const Action showerAnimation;
    BathTool shower;
    Sprite* showerWater;
    int rinsedFoam = -1;
    int touchedSpot = -1;
    /// The foams rinsed.
    int doneCount = 0;
    /// Bubbles are due.
    bool bubbling = false;
    int lastBubbleSide = -1;
    int lastBubbleSize = -1;
    LoopingSound showerSoundId{"sfx/air3"};
};

} // namespace game
