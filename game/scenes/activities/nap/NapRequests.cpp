#include "game/scenes/activities/nap/NapRequests.h"

#include "engine/base/Log.h"
#include "game/scenes/common/Turns.h"

namespace game::NapRequests {
namespace {

constexpr std::array kRequests{NapRequest::Rock, NapRequest::Milk, NapRequest::MilkAgain, NapRequest::Diaper};

struct Positions {
    int baby;
    int request;
};

/// Picks a baby and one of its requests, from other positions in their lists than were drawn last.
Positions pick() {
    const int baby = drawPosition(CustomVar::ArrayCharaRandom, CustomVar::lastRandomChara);
    CustomVar::rChara = CustomVar::ArrayCharaRandom[baby - 1];
    const std::vector<NapRequest>& requests = CustomVar::ArrayReqRandom[CustomVar::rChara];
    const int request = drawPosition(requests, CustomVar::lastRandomReq);
    CustomVar::hasilRandom = requests[request - 1];
    return {baby, request};
}

} // namespace

void startOver() {
    CustomVar::ArrayCharaRandom.clear();
    for (CharaSlot slot = 0; slot < CustomVar::jumlahChara; ++slot)
        CustomVar::ArrayCharaRandom.push_back(slot);
    CustomVar::ArrayReqRandom.fill({kRequests.begin(), kRequests.end()});
    CustomVar::indexChara.fill(0);
    CustomVar::indexCharaHilang = 0;
    // Still set when the last day was left from a finished nappy change.
    CustomVar::habisdariPopok = false;
}

bool draw(const std::function<bool(CharaSlot)>& isSwinging) {
    const Positions drawn = pick();
    CustomVar::lastRandomChara = drawn.baby;
    CustomVar::lastRandomReq = drawn.request;
    log::debug("{}", drawn.baby - 1);
    log::debug("{}", drawn.request - 1);
    log::debug("sini2");
    if (CustomVar::hasilRandom != NapRequest::Rock || !isSwinging(CustomVar::rChara))
        return true;
    if (CustomVar::ArrayCharaRandom.size() <= 1)
        return false;
    pick();
    return true;
}

void meet() {
    const CharaSlot slot = CustomVar::rChara;
    std::erase(CustomVar::ArrayReqRandom[slot], CustomVar::hasilRandom);
    if (++CustomVar::indexChara[slot] == std::ssize(kRequests)) {
        ++CustomVar::indexCharaHilang;
        std::erase(CustomVar::ArrayCharaRandom, slot);
    }
}

bool allMet() {
    return CustomVar::indexCharaHilang == CustomVar::jumlahChara;
}

} // namespace game::NapRequests
