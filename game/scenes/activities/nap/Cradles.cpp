/*
 * Builds one cradle for each baby of the day and turns a finger's touch into rocking. A touch that
 * hits arms the cradle, the first move starts its swing, and lifting the finger settles it, so the
 * calls come in the order armAt, moveFinger, letGo.
 */
#include "game/scenes/activities/nap/Cradles.h"

#include "game/core/KirwaAudio.h"

#include <utility>

namespace game {

Cradles::Cradles(Layer& layer, std::function<void()> onSwing) : onSwing_(std::move(onSwing)) {
    // The count has to be loaded before the loop below reads jumlahChara.
    CustomVar::loadBabyCount();
    CustomVar::loadPurchases();
    for (CharaSlot slot = 0; slot < CustomVar::jumlahChara; ++slot)
        cradles_.emplace_back(layer, slot);
}

std::vector<Vec2> Cradles::coinPlaces() {
    return {{299, 175}, {728, 175}, {299, 499}, {728, 499}};
}

void Cradles::snore() {
    KirwaAudio::playEffectLoop("sfx/chara_bobok");
}

void Cradles::animEffectTidur() {
    for (Cradle& cradle : cradles_)
        cradle.animEffectTidur();
}

bool Cradles::armAt(CharaSlot slot, Vec2 point) {
    if (!cradles_[slot].canBeRockedAt(point))
        return false;
    rockedCradle = slot;
    rockArmed = true;
    return true;
}

void Cradles::moveFinger(Vec2 point) {
    // The exchange disarms at once, so later moves of the same finger do not start the swing
    // again.
    if (std::exchange(rockArmed, false))
        cradles_[*rockedCradle].swingToward(point, [this] { sKeranjang(); });
}

void Cradles::letGo() {
    if (rockedCradle && cradles_[*rockedCradle].isSwinging())
        cradles_[*rockedCradle].settle();
    rockArmed = false;
    rockedCradle.reset();
}

void Cradles::settle() {
    if (rockedCradle)
        cradles_[*rockedCradle].settle();
}

void Cradles::sKeranjang() {
    KirwaAudio::playEffect("sfx/tempat_tidur_goyang");
    onSwing_();
}

} // namespace game
