#include "game/scenes/activities/bath/Soap.h"

#include "game/scenes/activities/bath/Spots.h"
#include "game/scenes/common/Screen.h"

namespace game {
namespace {

/// Three strokes soap a foam.
constexpr int kSoapStroke = 75;
/// The soap is small, so it pulses faster and further.
constexpr ToolPulse kSoapPulse{.seconds = 0.3F, .stretch = 1.2F};

} // namespace

Soap::Soap(Layer& layer, BathBaby& bather)
    : bather_(bather), soapHolder(addPicture(layer, "Scene06Mandi/MandiWadahSabun.png", leftAnchored({60, 355}))),
      soap(addPicture(layer, "Scene06Mandi/MandiSabun.png", leftAnchored({62, 370})), kSoapPulse) {}

bool Soap::rub(Vec2 point) {
    const int touched = soap.rubAt(point, std::span(bather_.foam).first(BathBaby::kSoapFoams), soapSoundId);
    if (touched < 0)
        return false;
    soapedFoam = touched;
    return cekKena();
}

bool Soap::cekKena() {
    bather_.makeFoamBreathe();
    if (!strokeSpot(*bather_.foam[soapedFoam], kSoapStroke))
        return false;
    bather_.stillFoam(soapedFoam);
    if (++doneCount < BathBaby::kSoapFoams)
        return false;
    soapSoundId.stop();
    return true;
}

void Soap::shift(Vec2 offset) const {
    soapHolder->shift(offset);
    soap.picture().shift(offset);
}

} // namespace game
