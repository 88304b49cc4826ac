#include "game/scenes/activities/bath/Towel.h"

#include "game/scenes/activities/bath/Spots.h"
#include "game/scenes/common/Screen.h"

namespace game {
namespace {

constexpr Vec2 kTowelRest{974, 324};
constexpr auto kFolded = "Scene06Mandi/Handuk1.png";

Sprite* addTowel(Layer& layer) {
    addPicture(layer, "Scene06Mandi/MandiWadahHanduk.png", rightAnchored({983, 324}));
    return addPicture(layer, kFolded, rightAnchored(kTowelRest));
}

} // namespace

Towel::Towel(Layer& layer, BathBaby& bather) : bather_(bather), towel(addTowel(layer), {}, kFolded) {}

void Towel::grab() {
    towel.take(rightAnchored(kTowelRest));
    KirwaRes::initSprite(towel.picture(), "Scene06Mandi/Handuk2.png");
}

bool Towel::rub(Vec2 point) {
    const int touched = towel.rubAt(point, bather_.wetSpot, towelSoundId);
    if (touched < 0)
        return false;
    touchedSpot = touched;
    toolHit = true;
    return cekKering();
}

bool Towel::cekKering() {
    if (!strokeSpot(*bather_.wetSpot[touchedSpot], -kGentleStroke) || ++doneCount < BathBaby::kWetSpots)
        return false;
    towelSoundId.stop();
    return true;
}

} // namespace game
