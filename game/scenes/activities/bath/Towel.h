#pragma once

#include "game/scenes/activities/bath/BathBaby.h"
#include "game/scenes/activities/bath/BathTool.h"
#include "game/scenes/common/LoopingSound.h"

namespace game {

/// The towel in its holder. Unfolded in the hand, it dries the wet spots a stroke at a time. Once it has touched one it
/// stays on the baby where it is let go; before that it goes back to its holder.
class Towel {
public:
    Towel(Layer& layer, BathBaby& bather);

    BathTool& tool() { return towel; }
    void grab();
    /// True when this stroke has dried the last wet spot.
    bool rub(Vec2 point);
    void stopRubbing() { towelSoundId.stop(); }
    bool staysWhereItIs() const { return toolHit; }

private:
    /// The towel has touched `touchedSpot`. True when that was the last one to dry.
    bool cekKering();

    BathBaby& bather_;
    BathTool towel;
    int touchedSpot = -1;
    /// The wet spots dried.
    int doneCount = 0;
    /// The towel has touched a wet spot.
    bool toolHit = false;
    LoopingSound towelSoundId{"sfx/gosokHanduk"};
};

} // namespace game
