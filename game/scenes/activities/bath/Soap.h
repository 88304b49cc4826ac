#pragma once

#include "game/scenes/activities/bath/BathBaby.h"
#include "game/scenes/activities/bath/BathTool.h"
#include "game/scenes/common/LoopingSound.h"

namespace game {

/// The soap in its dish. Rubbed over the baby, it lathers the foam on the body a stroke at a time, and it always goes
/// back to its dish when it is let go.
class Soap final : public BathTool {
public:
    Soap(Layer& layer, BathBaby& bather);

    ToolPicture& picture() override { return soap; }
    void grab() override { soap.take(soap.sprite().position()); }
    /// True when this stroke has soaped the whole body.
    bool move(Vec2 point) override;
    LetGo letGo() override;
    /// With the dish.
    void shift(Vec2 offset) const;

private:
    BathBaby& bather_;
    Sprite* soapHolder;
    ToolPicture soap;
    LoopingSound soapSoundId{"sfx/gosokSabun"};
};

} // namespace game
