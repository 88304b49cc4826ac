#pragma once

#include "game/scenes/activities/bath/BathBaby.h"
#include "game/scenes/activities/bath/BathTool.h"
#include "game/scenes/common/LoopingSound.h"

namespace game {

/// The soap in its dish. Rubbed over the baby, it lathers the foam on the body a stroke at a time, and it always goes
/// back to its dish when it is let go.
class Soap {
public:
    Soap(Layer& layer, BathBaby& bather);

    BathTool& tool() { return soap; }
    void grab() { soap.take(soap.picture().position()); }
    /// True when this stroke has soaped the whole body.
    bool rub(Vec2 point);
    void stopRubbing() { soapSoundId.stop(); }
    /// With the dish.
    void shift(Vec2 offset) const;

private:
    /// The soap has touched `soapedFoam`. True when that was the last foam to soap.
    bool cekKena();

    BathBaby& bather_;
    Sprite* soapHolder;
    BathTool soap;
    int soapedFoam = -1;
    /// The foams soaped.
    int doneCount = 0;
    LoopingSound soapSoundId{"sfx/gosokSabun"};
};

} // namespace game
