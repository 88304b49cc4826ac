/*
 * Repeats a baby's cry from an action on a node of its own and keeps the latest sound's id, so
 * that stopping also silences the cry still sounding.
 */
#include "game/scenes/common/Crying.h"

#include <fmt/core.h>

namespace game {
namespace {

/// By baby.
constexpr std::array kSecondsBetweenCries{4.0F, 7.0F, 5.5F, 7.0F};

} // namespace

void Crying::start(CharaIndex baby) {
    cryTimer->run(forever(sequence(call([this, baby] { playEffectNangis(baby); }), delay(kSecondsBetweenCries[baby]))));
}

void Crying::stop() {
    stopRepeating();
    KirwaAudio::stop(crySoundId);
}

void Crying::playEffectNangis(CharaIndex baby) {
    crySoundId = KirwaAudio::playEffect(fmt::format("sfx/chara_menangis{}", baby + 1));
}

} // namespace game
