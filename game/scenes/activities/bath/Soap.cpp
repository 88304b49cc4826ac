#include "game/scenes/activities/bath/Soap.h"

#include "game/scenes/common/Screen.h"

namespace game {
namespace {

/// The soap is small, so it pulses faster and further.
constexpr ToolPulse kSoapPulse{.seconds = 0.3F, .stretch = 1.2F};

} // namespace

Soap::Soap(Layer& layer, BathBaby& bather)
    : bather_(bather), soapHolder(addPicture(layer, "Scene06Mandi/MandiWadahSabun.png", leftAnchored({60, 355}))),
      soap(addPicture(layer, "Scene06Mandi/MandiSabun.png", leftAnchored({62, 370})), kSoapPulse) {}

bool Soap::move(Vec2 point) {
    soap.rubAt(point, soapSoundId);
    if (bather_.soap(soap.box()) != BathBaby::Stroke::FinishedAll)
        return false;
    soapSoundId.stop();
    return true;
}

BathTool::LetGo Soap::letGo() {
    soapSoundId.stop();
    return LetGo::GoesBack;
}

void Soap::shift(Vec2 offset) const {
    soapHolder->shift(offset);
    soap.sprite().shift(offset);
}

} // namespace game
