/*
 * Draws the day's line-up, then lets the player carry babies one by one from the mothers' queue to
 * the chairs. Each baby has two pictures, one in the sling and one for the hand and chair, and
 * pickUp() and returnToMother() swap which is visible. Letting go leads to seatOn() or back to the
 * sling, and the last seating pops the coins, which in turn open the result dialog.
 */
#include "game/scenes/activities/reception/Scene01Resepsionis.h"

#include "game/platform/KirwaAds.h"
#include "game/scenes/activities/playroom/Scene02Bermain.h"
#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Screen.h"
#include "game/scenes/shell/menu/SceneMenu.h"

namespace game {
namespace {

constexpr ReceptionRoom::Values kRoom{.monitor = ReceptionAds::Monitor::TakingTurns, .propsReactWhileHidden = false};
constexpr MotherQueue::Values kQueue{.arriveWithBabies = true, .settleSeconds = 0.5F, .highestZ = 2, .lowestZ = 2};

/// What a carried baby must touch to take each chair.
constexpr std::array<Rect, kMostBabies> dropZones{
    {{846, 349, 71, 111}, {949, 347, 69, 110}, {847, 509, 84, 116}, {950, 511, 80, 115}}};
/// Where a baby is when it has just been lifted out of the sling.
constexpr Vec2 kLiftedSpot{511, 531};

/// A baby goes on fidgeting in the hand, and shrinks back into the sling after a miss.
Carrying::Values carriedBaby() {
    return {.takenZ = ReceptionRoom::kLiftedZ,
            .takenScale = ReceptionRoom::kBabyScale,
            .homeScale = MotherQueue::kHeldScale,
            .stopsWhatItDoes = false};
}

CoinCollection::Values coinsOnTheTrays() {
    return {.places = {{844, 370}, {948, 370}, {844, 536}, {948, 530}},
            .popScale = 0.7F,
            .flightSeconds = 0.4F,
            .takenWhileGrowing = true};
}

} // namespace

Scene01Resepsionis::Scene01Resepsionis()
    : exits(*this, frozen,
            {.ways = wayOut,
             .back = Exit::Home,
             .play = Exit::PlayRoom,
             .closing =
                 [this] {
                     closeActivity();
                     queue.stop();
                 }}),
      carrying(carriedBaby()), room(*this, kRoom), queue(*this, room, kQueue),
      pay(*this, topBar.counter, coinsOnTheTrays(), [this](bool last) { onCoinArrived(last); }) {
    KirwaAds::setBannerToTop();
    room.applyBannerRule(topBar);
    listenToInput(*this);
    playOpening();
}

std::optional<Way> Scene01Resepsionis::wayOut(Exit exit) {
    switch (exit) {
    case Exit::Home:
        return Way{SceneMenu::scene, leaveWithMainTheme};
    case Exit::PlayRoom:
        return Way{Scene02Bermain::scene, leaveWithInterstitial};
    }
    return std::nullopt;
}

void Scene01Resepsionis::playOpening() {
    KirwaAudio::playGameTheme(2);
    frozen = true;
    // The line-up must be drawn before afterOpening() starts the queue that it fills.
    GenerateRandom();
    topBar.popIn();
    afterOpening();
}

void Scene01Resepsionis::afterOpening() {
    frozen = false;
    queue.start();
}

// All four characters are shuffled and stored, but only the first `jumlahChara` slots get a
// picture. With two babies and a line-up of 2, 0, 3, 1, slot 0 is character 2, slot 1 is character
// 0, and the other two entries of `seatBabies` stay null.
void Scene01Resepsionis::GenerateRandom() {
    std::array<CharaIndex, kMostBabies> lineup{0, 1, 2, 3};
    GlobalVar::shuffle(lineup);
    CustomVar::randomChara = lineup;

    std::vector<CharaSlot> order;
    for (CharaSlot slot = 0; slot < CustomVar::jumlahChara; ++slot) {
        seatBabies[slot] = addIdleBaby(*this, lineup[slot], centred(kLiftedSpot), ReceptionRoom::kBabyScale);
        seatBabies[slot]->setVisible(false);
        order.push_back(slot);
    }
    queue.lineUp(order);
}

bool Scene01Resepsionis::onTouchBegan(Vec2 point) {
    room.ads.touch(point);
    result.touch(point);
    // The ads and the dialog are offered the touch before this test, so they get it in a frozen
    // room too, while babies, props and coins do not.
    if (frozen)
        return false;
    if (queue.isReadyAt(point))
        pickUp();
    else
        room.props.touch(point);
    pay.collectAt(point);
    return true;
}

void Scene01Resepsionis::onTouchMoved(Vec2 point) {
    if (carrying.held())
        carrying.follow(point);
}

void Scene01Resepsionis::onTouchEnded(Vec2 /*point*/) {
    // A touch that carried no baby ends here.
    if (!carrying.letGo())
        return;
    // The baby's own box decides, not the finger's last point.
    if (const auto chair = freeChairUnder(frontBaby()))
        seatOn(*chair);
    else
        returnToMother();
}

void Scene01Resepsionis::pickUp() {
    Sprite& baby = frontBaby();
    baby.setVisible(true);
    // The place where the hidden baby stands now becomes its home, to which a miss sends it back.
    carrying.take(baby);
    queue.heldBaby().setVisible(false);
}

// Chairs are tried in rising order, so a baby that touches two free ones takes the lower number.
// An occupied chair is passed over, and the search goes on to the next.
std::optional<int> Scene01Resepsionis::freeChairUnder(const Node& baby) const {
    for (int chair = 0; chair < kMostBabies; ++chair)
        if (room.isFree(chair) && centredArea(dropZones[chair]).intersects(baby.boundingBox()))
            return chair;
    return std::nullopt;
}

void Scene01Resepsionis::seatOn(int chair) {
    // frontBaby() asks the queue for its front slot, so the baby is seated before the queue is
    // told to move on.
    room.seat(frontBaby(), chair);
    queue.sendOff();
    if (++seatedCount == CustomVar::jumlahChara)
        pay.Selesai();
}

void Scene01Resepsionis::returnToMother() {
    // Blocks a new pick-up until the baby is home. Only then is it hidden and its twin in the
    // sling shown, so the two are not seen together.
    frozen = true;
    carrying.sendBack(sequence(hide(), call([this] {
                                   queue.heldBaby().setVisible(true);
                                   unfreeze();
                               })));
}

void Scene01Resepsionis::onCoinArrived(bool last) {
    if (last)
        result.openAfter(1, [this] { frozen = true; });
}

void Scene01Resepsionis::onKeyPressed(Key key) {
    if (key == Key::Back)
        exits.onBackKey(result.resultShown);
}

} // namespace game
