/*
 * Runs the closing activity as a chain in which each step starts the next: babies handed over,
 * coins collected, a possible gift, then the celebration. A touch picks up a baby or takes a coin,
 * and letting go decides between handing over and flying back. One shared flag, `frozen`, blocks
 * play while something is in flight, and callbacks clear it when the flight is over. The slot
 * number ties together a baby's chair, its mother, its bill and its coin.
 */
#include "game/scenes/activities/going_home/Scene07Pulang.h"

#include "game/scenes/activities/reception/Scene01Resepsionis.h"
#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Screen.h"
#include "game/scenes/shell/menu/SceneMenu.h"

namespace game {
namespace {

constexpr ReceptionRoom::Values kRoom{.monitor = ReceptionAds::Monitor::SideBySide, .propsReactWhileHidden = true};
constexpr MotherQueue::Values kQueue{.arriveWithBabies = false, .settleSeconds = 0.3F, .highestZ = 7, .lowestZ = 1};

constexpr std::array<float, kMostBabies> kCoinRotations{10, 0, -15, 25};
/// Above every mother.
constexpr int kCarriedZ = 10;

/// A baby goes on fidgeting in the hand.
Carrying::Values carriedBaby() {
    return {.takenZ = ReceptionRoom::kLiftedZ, .carriedZ = kCarriedZ, .stopsWhatItDoes = false};
}

CoinCollection::Values coinsOnTheBills() {
    const auto& bills = ReceptionProps::kBillPlaces;
    return {.places = {bills.begin(), bills.end()}, .popScale = 0.7F, .flightSeconds = 0.4F};
}

} // namespace

Scene07Pulang::Scene07Pulang()
    : exits(*this, frozen,
            {.ways = wayOut,
             .back = Exit::Home,
             .play = Exit::NewDay,
             .closing =
                 [this] {
                     // `exits` is constructed before `queue`, so this may run only once the scene
                     // is fully built.
                     closeActivity();
                     queue.stop();
                 }}),
      carrying(carriedBaby()), room(*this, kRoom), queue(*this, room, kQueue),
      pay(*this, topBar.counter, coinsOnTheBills(), [this](bool last) { onCoinArrived(last); }) {
    // Turned by slot, so `kCoinRotations` needs a value for each of the `kMostBabies` coins, also
    // on a day with fewer babies.
    for (CharaSlot slot = 0; slot < kMostBabies; ++slot)
        pay.coins[slot]->setRotation(kCoinRotations[slot]);
    room.applyBannerRule(topBar);
    listenToInput(*this);
    playOpening();
}

std::optional<Way> Scene07Pulang::wayOut(Exit exit) {
    switch (exit) {
    case Exit::Home:
        return Way{SceneMenu::scene, leaveWithMainTheme};
    case Exit::NewDay:
        return Way{Scene01Resepsionis::scene, leaveWithInterstitial};
    }
    return std::nullopt;
}

void Scene07Pulang::playOpening() {
    KirwaAudio::playGameTheme(2);
    frozen = true;
    GenerateRandom();
    topBar.popIn();
    afterOpening();
}

void Scene07Pulang::afterOpening() {
    frozen = false;
    queue.start();
}

void Scene07Pulang::GenerateRandom() {
    std::vector<CharaSlot> order;
    for (CharaSlot slot = 0; slot < CustomVar::jumlahChara; ++slot) {
        // Pushed in slot order, so an index into `seatBabies` is the slot. Only the mothers' order
        // is shuffled.
        seatBabies.push_back(addIdleBaby(*this, CustomVar::randomChara[slot], {}, ReceptionRoom::kBabyScale));
        room.seat(*seatBabies.back(), slot);
        order.push_back(slot);
    }
    GlobalVar::shuffle(order);
    queue.lineUp(order);
}

bool Scene07Pulang::onTouchBegan(Vec2 point) {
    // The ads get the touch before the `frozen` check, so they are reached even while play is
    // blocked.
    room.ads.touch(point);
    if (frozen)
        return false;
    if (gift.giftWaiting)
        return true;
    pickUpAt(point);
    collectCoinAt(point);
    room.props.touch(point);
    return true;
}

void Scene07Pulang::onTouchMoved(Vec2 point) {
    if (carrying.held())
        carrying.follow(point);
}

void Scene07Pulang::onTouchEnded(Vec2 point) {
    // While frozen, `letGo` is not even asked, so a baby already flying home is left alone.
    if (frozen || !carrying.letGo())
        return;
    // Both must hold: the front mother is ready at this point, and the baby is hers. A baby
    // brought to the wrong mother goes back to its chair.
    if (queue.isReadyAt(point) && queue.frontSlot() == draggedSlot)
        handOver();
    else
        returnToChair();
}

void Scene07Pulang::pickUpAt(Vec2 point) {
    for (CharaSlot slot = 0; slot < std::ssize(seatBabies); ++slot)
        if (isTouched(*seatBabies[slot], point)) {
            carrying.take(*seatBabies[slot], centred(ReceptionRoom::seatSpots[slot]));
            draggedSlot = slot;
            return;
        }
}

void Scene07Pulang::handOver() {
    // The carried picture is not passed on. It is hidden, and the mother's own picture of the baby
    // appears instead.
    seatBabies[draggedSlot]->setVisible(false);
    queue.heldBaby().setVisible(true);
    queue.sendOff();
    if (++doneCount == CustomVar::jumlahChara)
        Selesai();
}

void Scene07Pulang::returnToChair() {
    // Frozen until the flight ends, so no other pick-up can change `draggedSlot` before
    // `balikinZOrderChara` uses it.
    frozen = true;
    carrying.sendBack(call([this] {
        unfreeze();
        balikinZOrderChara();
    }));
}

void Scene07Pulang::balikinZOrderChara() {
    seatBabies[draggedSlot]->setZOrder(ReceptionRoom::kSeatedZ);
}

void Scene07Pulang::Selesai() {
    // A bill keeps still under its coin.
    for (CharaSlot slot = 0; slot < kMostBabies; ++slot)
        room.props.armBill(slot, false);
    pay.Selesai();
}

void Scene07Pulang::collectCoinAt(Vec2 point) {
    if (const auto slot = pay.collectAt(point)) {
        // The bill is armed before `onTouchBegan` hands the same touch to the props. Freezing
        // until `onCoinArrived` keeps a second coin from being taken during the flight.
        room.props.armBill(*slot, true);
        frozen = true;
    }
}

void Scene07Pulang::onCoinArrived(bool last) {
    unfreeze();
    if (last)
        after(*this, 0.7F, [this] { gift.showGift(); });
}

void Scene07Pulang::result() {
    resultShown = true;
    frozen = true;
    // The cleanup stops running actions, so the celebration and the timer that ends the freeze
    // must be started after it.
    GlobalVar::layerCleanup(*this);
    celebration.open();
    after(*this, 1, [this] { unfreeze(); });
}

void Scene07Pulang::onKeyPressed(Key /*key*/) {
    // The key itself is not looked at: whichever arrives claims a waiting gift first, and
    // otherwise goes to the exits.
    if (gift.giftWaiting) {
        gift.ButtonClaimCallback();
        playTouchSound();
    } else {
        exits.onBackKey(resultShown);
    }
}

} // namespace game
