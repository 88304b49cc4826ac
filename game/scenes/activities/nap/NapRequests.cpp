#include "game/scenes/activities/nap/NapRequests.h"

#include "engine/base/Log.h"
#include "game/scenes/common/Turns.h"

#include <utility>

namespace game {
namespace {

constexpr std::array kRequests{NapRequest::Rock, NapRequest::Milk, NapRequest::MilkAgain, NapRequest::Diaper};
constexpr int kSwingsToSleep = 6;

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

// The books

void NapRequests::startOver() {
    CustomVar::ArrayCharaRandom.clear();
    for (CharaSlot slot = 0; slot < CustomVar::jumlahChara; ++slot)
        CustomVar::ArrayCharaRandom.push_back(slot);
    CustomVar::ArrayReqRandom.fill({kRequests.begin(), kRequests.end()});
    CustomVar::indexChara.fill(0);
    CustomVar::indexCharaHilang = 0;
    // Still set when the last day was left from a finished nappy change.
    CustomVar::habisdariPopok = false;
}

bool NapRequests::draw(const std::function<bool(CharaSlot)>& isSwinging) {
    const Positions drawn = pick();
    CustomVar::lastRandomChara = drawn.baby;
    CustomVar::lastRandomReq = drawn.request;
    // The nap has always traced its draw in the debug log with these lines and those of `wakeNext`, and is meant to:
    // they stay, in these words and this order, although nothing in the game reads them.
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

void NapRequests::meet() {
    const CharaSlot slot = CustomVar::rChara;
    std::erase(CustomVar::ArrayReqRandom[slot], CustomVar::hasilRandom);
    if (++CustomVar::indexChara[slot] == std::ssize(kRequests)) {
        ++CustomVar::indexCharaHilang;
        std::erase(CustomVar::ArrayCharaRandom, slot);
    }
}

bool NapRequests::allMet() {
    return CustomVar::indexCharaHilang == CustomVar::jumlahChara;
}

// A baby wakes

void NapRequests::wakeNext() {
    // Kept on purpose, as those of `draw`.
    log::debug("sini 1");
    const bool drawn = draw([this](CharaSlot slot) { return cradles_.isSwinging(slot); });
    log::debug("sini3");
    if (!drawn) {
        state_ = State::Withdrawn;
        return;
    }
    state_ = State::Waiting;
    // The snoring stops.
    KirwaAudio::stopAllEffects();
    crying_.start(askingBaby());
    log::debug("sini4");
    askingCradle().ask(CustomVar::hasilRandom);
}

// It gets what it wants

bool NapRequests::countSwing() {
    if (allMet() || withdrawn() || CustomVar::hasilRandom != NapRequest::Rock)
        return false;
    return ++swings_ >= kSwingsToSleep && waiting();
}

bool NapRequests::giveBottle(MilkBottle& bottle, std::function<void()> onEmpty) {
    Cradle& cradle = askingCradle();
    if (!waiting() || !isMilk(CustomVar::hasilRandom) || !cradle.isReachedBy(bottle.box()))
        return false;
    stopCrying();
    bottle.give();
    cradle.drink(std::move(onEmpty));
    return true;
}

bool NapRequests::asksForNappyAt(CharaSlot slot, Vec2 point) const {
    return waiting() && slot == CustomVar::rChara && CustomVar::hasilRandom == NapRequest::Diaper &&
           cradles_[slot].balloonAt(point);
}

void NapRequests::dozeAfterNappyChange() {
    if (CustomVar::habisdariPopok)
        askingCradle().doze();
}

// It sleeps on

void NapRequests::sendToSleep() {
    swings_ = 0;
    stopCrying();
    // After a nappy change the opening has seen to this.
    if (!std::exchange(CustomVar::habisdariPopok, false))
        askingCradle().fallAsleep();
    askingCradle().hideRequest();
    meet();
}

void NapRequests::stopCrying() {
    state_ = State::Quiet;
    crying_.stop();
}

} // namespace game
