// The play itself: touches, toys in the babies' hands, milk and sulking.

#include "game/core/FrameSet.h"
#include "game/scenes/activities/playroom/Scene02Bermain.h"
#include "game/scenes/common/AdPieces.h"
#include "game/scenes/common/Screen.h"
#include "game/scenes/common/Turns.h"

#include <fmt/core.h>

#include <utility>

namespace game {
namespace {

/// The last baby sits at the back, and its toy must not cover the baby in front of it.
constexpr std::array kHeldToyZ{5, 5, 5, 2};

// Two babies at three bottles and three babies at two both make six; four babies drink eight.
int bottlesPerBaby() {
    return CustomVar::jumlahChara == 2 ? 3 : 2;
}

// Babies count from 0 but pictures from 1: baby 0 with the mood "Riang" starts at
// Chara1Riang_01.png.
FrameSet babyFrames(CharaIndex baby, const char* mood) {
    return FrameSet(fmt::format("Scene02Bermain/Chara{}{}_01.png", baby + 1, mood));
}

} // namespace

void Scene02Bermain::update(float /*seconds*/) {
    // The toys move first and the held ones are then put back in the laps. The other way round,
    // the step would shift them and change their depth after they had been placed.
    toys.step(babies);
    for (CharaSlot slot = 0; slot < std::ssize(babies); ++slot)
        holdToy(slot);
}

// Touches

bool Scene02Bermain::onTouchBegan(Vec2 point) {
    // Adverts and coins come before the test of `frozen`, so they still answer while toys and
    // bottle do not.
    openAdAt(point, {wallClock});
    pay.collectAt(point);
    if (frozen)
        return false;
    if (const auto toy = toys.pickUpAt(point))
        takeToyAway(*toy);
    else // One finger carries one thing, also where a toy lies over the button.
        draggingBottle = bottle.grabAt(point);
    return true;
}

void Scene02Bermain::onTouchMoved(Vec2 point) {
    if (toys.draggingToy())
        toys.dragTo(point);
    else if (draggingBottle)
        bottle.draggedBottle->setPosition(point);
}

// The exchange clears the flag before the bottle is dropped, so one grab leads to one drop.
void Scene02Bermain::onTouchEnded(Vec2 point) {
    if (toys.draggingToy())
        dropToy(point);
    else if (std::exchange(draggingBottle, false))
        dropBottle(point);
}

// Toys

std::optional<CharaSlot> Scene02Bermain::holderOf(ToySlot toy) const {
    // Runs over all the places, also those without a baby today: an empty place never equals a
    // toy.
    for (CharaSlot slot = 0; slot < kMostBabies; ++slot)
        if (heldToy[slot] == toy)
            return slot;
    return std::nullopt;
}

void Scene02Bermain::takeToyAway(ToySlot toy) {
    const auto slot = holderOf(toy);
    if (!slot)
        return;
    // Picking the toy up has already stopped it, so only the baby's claim is cleared here.
    heldToy[*slot].reset();
    // A baby that asks for milk keeps its state and its balloon when its toy is taken; only one
    // that was laughing goes back to idle.
    if (playState[*slot] == BabyPlayState::Playing) {
        sitIdle(*slot);
        maySulk[*slot] = true;
    }
}

void Scene02Bermain::dropToy(Vec2 point) {
    // The toy is put down before the test for the end of play, or it would stay hidden with its
    // drag picture left on the screen.
    const ToySlot toy = toys.dropAt(point);
    if (playIsOver())
        return;
    // A drinking baby is passed over, and the search goes on to another baby under the same point.
    // If none is found, the toy stays where it was dropped.
    for (CharaSlot slot = 0; slot < std::ssize(babies); ++slot)
        if (isTouched(*babies[slot], point) && playState[slot] != BabyPlayState::Drinking)
            return giveToy(slot, toy);
}

void Scene02Bermain::giveToy(CharaSlot slot, ToySlot toy) {
    // A baby that wants milk holds the toy but does not play.
    if (playState[slot] != BabyPlayState::AsksForMilk) {
        maySulk[slot] = false;
        laugh(slot);
        speak(slot, "sfx/chara_tertawa");
        toys.play(toy);
    }
    // The old toy goes before the new one is written down. In the other order this call would stop
    // the toy that has just begun to play.
    releaseToy(slot);
    heldToy[slot] = toy;
    holdToy(slot);
}

void Scene02Bermain::holdToy(CharaSlot slot) {
    if (heldToy[slot])
        toys.hold(*heldToy[slot], *babies[slot], kHeldToyZ[slot]);
}

void Scene02Bermain::releaseToy(CharaSlot slot) {
    if (const auto toy = std::exchange(heldToy[slot], std::nullopt))
        toys.release(*toy);
}

// Milk

void Scene02Bermain::randomMintaMilk() {
    // The position counts from 1, hence the minus 1 below. The list must not be empty, which
    // hapusArrayMinum sees to by asking playIsOver before it draws.
    lastMilkDraw = drawPosition(milkSlots, lastMilkDraw);
    const CharaSlot slot = milkRequester = milkSlots[lastMilkDraw - 1];
    // sitIdle sets the state to Idle, so the asking state has to be written after it.
    sitIdle(slot);
    playState[slot] = BabyPlayState::AsksForMilk;
    maySulk[slot] = true;
    balloons[slot]->setZOrder(5);
    balloonBottles[slot]->setZOrder(6);
    for (Sprite* piece : {balloons[slot], balloonBottles[slot]})
        piece->run(backOut(scaleTo(0.2F, 1)));
    if (heldToy[slot])
        toys.stop(*heldToy[slot]);
    // Touches come back after 0.2 seconds, just when the balloon is fully grown.
    after(*this, 0.2F, [this] { unfreeze(); });
}

void Scene02Bermain::dropBottle(Vec2 point) {
    // A balloon at scale 0 means that the baby is not asking, so the bottle is refused before the
    // balloon appears and again after drinking.
    if (isTouched(*babies[milkRequester], point) && balloons[milkRequester]->scale() != 0) {
        bottle.draggedBottle->setVisible(false);
        return drink(milkRequester);
    }
    // Nothing can be grabbed until the bottle is home and hidden.
    frozen = true;
    bottle.flyBack(sequence(hide(), call([this] { unfreeze(); })));
}

void Scene02Bermain::drink(CharaSlot slot) {
    maySulk[slot] = false;
    playState[slot] = BabyPlayState::Drinking;
    drinkingSlot = slot;
    // Counted at the start, but compared with the quota only when the bottle is empty.
    ++drinkCount[slot];
    for (Sprite* piece : {balloons[slot], balloonBottles[slot]}) {
        // A balloon that is still growing would come back, and ask for a second bottle.
        piece->stopAllActions();
        piece->setScale(0);
    }
    releaseToy(slot);
    const CharaIndex baby = CustomVar::randomChara[slot];
    // The end of the bottle hangs on this sequence, and a call of act for this baby would cut it
    // off. That is why sulking was forbidden above, the toy let go, and a drinking baby is passed
    // over by dropToy.
    act(slot, getSpriteFrameCharaMikSusu(baby),
        sequence(getAnimateCharaMikSusu(baby), call([this, slot] { animBalikIdle(slot); }), delay(3),
                 call([this, slot] { balikBisaSebel(slot); })));
    KirwaAudio::playEffect("sfx/chara_minum");
}

void Scene02Bermain::animBalikIdle(CharaSlot slot) {
    // No touch may start anything between two turns; randomMintaMilk lifts this once the next baby
    // asks.
    frozen = true;
    sitIdle(slot);
    hapusArrayMinum();
}

void Scene02Bermain::hapusArrayMinum() {
    // With three babies a baby is done at its second bottle, with two at its third. It leaves the
    // list before the next draw, so it cannot be drawn again.
    if (drinkCount[drinkingSlot] == bottlesPerBaby()) {
        ++babiesDone;
        std::erase(milkSlots, drinkingSlot);
    }
    playIsOver() ? Selesai() : randomMintaMilk();
}

// Moods

void Scene02Bermain::balikBisaSebel(CharaSlot slot) {
    if (heldToy[slot])
        maySulk[slot] = true;
}

void Scene02Bermain::sulk(CharaSlot slot) {
    // The permission is used up by the test itself, so a baby sulks once for each time it is
    // granted.
    if (!std::exchange(maySulk[slot], false))
        return;
    const CharaIndex baby = CustomVar::randomChara[slot];
    act(slot, CustomVar::getSpriteFrameCharaSebel(baby), forever(*CustomVar::getAnimasiCharaSebel(baby)));
    speak(slot, "sfx/chara_marah");
}

void Scene02Bermain::sitIdle(CharaSlot slot) {
    const CharaIndex baby = CustomVar::randomChara[slot];
    playState[slot] = BabyPlayState::Idle;
    act(slot, CustomVar::getSpriteFrameChara(baby), forever(*CustomVar::getAnimasiCharaIdle(baby)));
}

void Scene02Bermain::laugh(CharaSlot slot) {
    const CharaIndex baby = CustomVar::randomChara[slot];
    playState[slot] = BabyPlayState::Playing;
    act(slot, getSpriteFrameCharaRiang(baby), forever(getAnimateCharaRiang(baby)));
}

// The old sound and animation end before the new ones start, or two animations would fight over
// one sprite. As this silences the baby, speak has to come after it, as in sulk and giveToy.
void Scene02Bermain::act(CharaSlot slot, FrameRef still, Action animation) {
    KirwaAudio::stop(babySoundId[slot]);
    babies[slot]->stopAllActions();
    babies[slot]->setFrame(std::move(still));
    babies[slot]->run(std::move(animation));
}

void Scene02Bermain::speak(CharaSlot slot, const char* sound) {
    // The sound's number also counts from 1: character 2 gets "sfx/chara_marah3".
    babySoundId[slot] = KirwaAudio::playEffect(fmt::format("{}{}", sound, CustomVar::randomChara[slot] + 1));
}

FrameRef Scene02Bermain::getSpriteFrameCharaMikSusu(CharaIndex baby) {
    return babyFrames(baby, "MikSusu").frame(1);
}

Action Scene02Bermain::getAnimateCharaMikSusu(CharaIndex baby) {
    return babyFrames(baby, "MikSusu").animation({1, 2, 3, 2, 1, 2, 3, 2, 1, 2, 3, 2, 1, {4, 4}}, 0.2F);
}

FrameRef Scene02Bermain::getSpriteFrameCharaRiang(CharaIndex baby) {
    return babyFrames(baby, "Riang").frame(1);
}

Action Scene02Bermain::getAnimateCharaRiang(CharaIndex baby) {
    static const PerBaby<FrameSet::Order> kOrders{{
        {1, 2, 3, 4, 3, 2},
        {1, 2, 3, 4, 2, 3},
        {1, {2, 4}, {3, 4}, 4, 3, 2},
        {1, 2, 3, 4, 3, 2},
    }};
    return babyFrames(baby, "Riang").animation(kOrders[baby], 0.2F);
}

} // namespace game
