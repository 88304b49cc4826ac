#pragma once

#include "game/core/CustomVar.h"

/// The nap's bookkeeping: who asks for what next, and who is done. Each baby has four requests and asks each once. The
/// books are kept in `CustomVar`, because the screen is built anew after each nappy change.
namespace game::NapRequests {

/// Every baby of the day has all its requests to come.
void startOver();

/// Makes the next request the current one: `CustomVar::hasilRandom`, of the baby `CustomVar::rChara`. A baby whose
/// cradle is swinging does not ask to be rocked; another baby asks instead, and when there is none the answer is false.
bool draw(const std::function<bool(CharaSlot)>& isSwinging);

/// Strikes the current request off, and with its fourth the baby.
void meet();

bool allMet();

constexpr bool isMilk(NapRequest request) {
    return request == NapRequest::Milk || request == NapRequest::MilkAgain;
}

} // namespace game::NapRequests
