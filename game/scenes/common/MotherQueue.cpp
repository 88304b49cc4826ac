#include "game/scenes/common/MotherQueue.h"

#include "game/scenes/common/Screen.h"

#include <fmt/core.h>

#include <algorithm>

namespace game {
namespace {

constexpr Vec2 kDoorSpot{513, 784};
/// Low enough for her head to be on screen.
constexpr Vec2 waitingSpot{280, 558};
/// The front of each mother's sling, which covers the baby in it, and where it lies in her picture. By `CharaIndex`.
constexpr std::array wraps{"CharaTutup1.png", "CharaTutup2.png", "CharaTutup3.png", "CharaTutup4.png"};
constexpr std::array<Vec2, kMostBabies> wrapSpots{{{95, 205}, {118, 205}, {93, 205}, {110, 212}}};
constexpr Vec2 kBabyInWrap{-3, 40};

constexpr int kBehindDoorsZ = 0;
constexpr int kWalkIn = 1;
constexpr float kStepHeight = 10;
constexpr int kSteps = 5;

} // namespace

MotherQueue::MotherQueue(Layer& layer, const ReceptionRoom& room, Values values)
    : layer_(layer), room_(room), values_(values), zOrderCounter(values.highestZ + 1) {}

void MotherQueue::lineUp(std::span<const CharaSlot> order) {
    parentOrder.assign(order.begin(), order.end());
    for (const CharaSlot slot : order) {
        const CharaIndex baby = CustomVar::randomChara[slot];
        Sprite& mother = *mothers.emplace_back(
            addPicture(layer_, CustomVar::getSpriteFrameCharaMomi(baby), centred(kDoorSpot), kBehindDoorsZ));
        mother.setVisible(false);
        mother.run(forever(*CustomVar::getAnimasiCharaMomi(baby)));
        heldBabies.push_back(addIdleBaby(mother, baby, wrapSpots[baby] + kBabyInWrap, kHeldScale));
        heldBabies.back()->setVisible(values_.arriveWithBabies);
        addPicture(mother, wraps[baby], wrapSpots[baby]);
    }
}

void MotherQueue::start() {
    entryTimer_ = layer_.startTimer(1, [this] { ScheduleMomiBisaAntre(); });
    moveTimer_ = layer_.startTimer(1, [this] { ScheduleMomiBisaMove(); });
}

void MotherQueue::stop() {
    layer_.stopTimer(entryTimer_);
    layer_.stopTimer(moveTimer_);
}

void MotherQueue::ScheduleMomiBisaAntre() {
    if (!motherMayEnter || !isAnyoneBehindFront())
        return;
    motherMayEnter = false;
    room_.animPintu();
    Sprite& mother = *mothers[++lastEntered];
    mother.setVisible(true);
    if (lastEntered == 0)
        mother.run(sequence(walkTo(frontSpot), delay(0.3F), call([this] { bCharaTrue(); }), delay(0.5F),
                            call([this] { bMumiBisaAntre(); })));
    else
        mother.run(walkTo(waitingSpot), kWalkIn);
}

void MotherQueue::ScheduleMomiBisaMove() {
    if (!queueMayAdvance || !isAnyoneBehindFront())
        return;
    queueMayAdvance = false;
    motherMayEnter = false;
    Sprite& mother = *mothers[++front];
    mother.setVisible(true);
    // She may still be on her way to the waiting spot.
    mother.stopAction(kWalkIn);
    mother.run(sequence(walkTo(frontSpot), delay(values_.settleSeconds), call([this] { bCharaTrue(); })));
    after(layer_, 2, [this] { bMumiBisaAntre(); });
}

Action MotherQueue::walkTo(Vec2 spot) {
    return sequence(delay(1), callWithNode([this](Node& mother) { balikinZOrder(mother); }), sJalan(),
                    jumpTo(1, centred(spot), kStepHeight, kSteps));
}

void MotherQueue::balikinZOrder(Node& mother) {
    zOrderCounter = std::max(zOrderCounter - 1, values_.lowestZ);
    mother.setZOrder(zOrderCounter);
    // Of mothers with one z-order the last to take it is drawn on top, so they take it again from the back of the
    // queue to its head. Otherwise a newcomer would walk over the face of the mother at the desk.
    std::for_each(mothers.rbegin(), mothers.rend(), [this](Sprite* other) {
        if (other->zOrder() == zOrderCounter) {
            other->setZOrder(kBehindDoorsZ);
            other->setZOrder(zOrderCounter);
        }
    });
}

Action MotherQueue::sJalan() {
    return playSound("sfx/jalan");
}

bool MotherQueue::isReadyAt(Vec2 point) const {
    return motherReady[front] && isTouched(*mothers[front], point);
}

void MotherQueue::sendOff() {
    motherReady[front] = false;
    KirwaAudio::playEffect(fmt::format("sfx/momi{}", CustomVar::randomChara[frontSlot()] + 1));
    mothers[front]->run(sequence(sJalan(), jumpBy(2, {-800, 0}, kStepHeight, kSteps)));
    bMomiBisaMove();
}

} // namespace game
