#pragma once

#include "game/scenes/activities/bath/BathBaby.h"
#include "game/scenes/activities/bath/BathTool.h"
#include "game/scenes/common/LoopingSound.h"

namespace game {

/// The towel in its holder. Unfolded in the hand, it dries the wet spots a stroke at a time. Once it has touched one it
/// stays on the baby where it is let go; before that it goes back to its holder.
class Towel final : public BathTool {
public:
    Towel(Layer& layer, BathBaby& bather);

    ToolPicture& picture() override { return towel; }
    /// Unfolds it.
    void grab() override;
    /// True when this stroke has dried the last wet spot.
    bool move(Vec2 point) override;
    LetGo letGo() override;

private:
    BathBaby& bather_;
    ToolPicture towel;
    /// The towel has touched a wet spot.
    bool toolHit = false;
    LoopingSound towelSoundId{"sfx/gosokHanduk"};
};

} // namespace game
