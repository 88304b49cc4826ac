/*
 * Assembles the reception from pictures and then moves, hides and reorders them through the
 * pointers kept from construction. Whether a chair is taken is recorded only in that chair's tag,
 * which isFree reads and seat sets. The banner rule works on the finished room and shifts things
 * from where they stand, so outside Indonesia a second call would lower the bar again.
 */
#include "game/scenes/common/ReceptionRoom.h"

#include "game/scenes/common/Screen.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace game {
namespace {

using Places = std::array<Vec2, kMostBabies>;
constexpr Places kChairPlaces{{{844, 345}, {948, 345}, {844, 508}, {948, 508}}};
constexpr Places kTrayPlaces{{{844, 349}, {948, 349}, {844, 510}, {947, 510}}};

// The area around a seat's middle that the coin panel must leave clear.
constexpr Size kSeatedBaby{70, 130};
constexpr float kCounterBelowChairs = 232;
/// Between Home and a prop that makes way for it.
constexpr float kGapBesideHome = 16;

constexpr int kFurnitureZ = 1;
constexpr int kClosedTrayZ = 4;
constexpr int kFree = 1;
constexpr int kTaken = 0;

Sprite* addLeaf(Layer& layer, const char* name, Vec2 place) {
    Sprite* leaf = addPicture(layer, name, centred(place), kFurnitureZ);
    leaf->setScale(1.1F, 1);
    return leaf;
}

/// One piece of the chair in use for each seat, shown as far as there are babies today.
std::array<Sprite*, kMostBabies> addChairPieces(Layer& layer, const char* piece, const Places& places) {
    // Items count from 0 and picture files from 1, so item 2 gives "Kursi3.png". With no chair in
    // use, the first picture serves.
    const std::string name = fmt::format("{}{}.png", piece, CustomVar::itemInUse(kChairs).value_or(0) + 1);
    std::array<Sprite*, kMostBabies> pieces{};
    for (int chair = 0; chair < kMostBabies; ++chair) {
        pieces[chair] = addPicture(layer, name, centred(places[chair]), kFurnitureZ);
        // Pieces for all four seats exist whatever the count. With two babies, chairs 2 and 3 are
        // merely hidden.
        pieces[chair]->setVisible(chair < CustomVar::jumlahChara);
    }
    return pieces;
}

// The loads belong to the first member to be initialised, because the chair pieces, made later in
// the same list, already need the baby count and the chair in use.
Sprite* loadAndAddBackground(Layer& layer) {
    CustomVar::loadBabyCount();
    CustomVar::loadPurchases();
    return addPicture(layer, "BGResepsionis.png", centred(kMiddle));
}

Action slideAndReturn(float distance) {
    return sequence(moveBy(1, {distance, 0}), delay(1), moveBy(1, {-distance, 0}));
}

} // namespace

ReceptionRoom::ReceptionRoom(Layer& layer, Values values)
    : background(loadAndAddBackground(layer)), foreground(addPicture(layer, "Foreground.png", centred({512, 106}))),
      doorLeaves{addLeaf(layer, "PintuKanan.png", {447, 664}), addLeaf(layer, "PintuKiri.png", {576, 664})},
      chairs(addChairPieces(layer, "Kursi", kChairPlaces)),
      chairTrays(addChairPieces(layer, "KursiTatakan", kTrayPlaces)), props(layer, values.propsReactWhileHidden),
      ads(layer, *props.calendar, values.monitor) {
    for (Sprite* chair : chairs)
        chair->setTag(kFree);
}

void ReceptionRoom::applyBannerRule(const TopBar& topBar) const {
    // This must come first. Where the banner shows it hides the monitor, and the calendar's
    // visibility is derived from that.
    topBar.applyBannerRule({ads.monitorAd, ads.pamphletAd});
    props.calendar->setVisible(!ads.monitorAd->isVisible());

    // On a narrow screen the banner pushes the coin counter onto a face in the back row. It then goes below the chairs.
    const CoinCounter& counter = topBar.counter;
    const auto isCovered = [&](Vec2 seat) {
        return Rect::around(centred(seat), kSeatedBaby).intersects(counter.coinPanel->boundingBox());
    };
    // Only today's seats count. The banner has brought the panel from 710 to 590, so the shift is
    // 232 - 590 = -358, and the label moves by the same amount.
    if (std::ranges::any_of(std::span(seatSpots).first(CustomVar::jumlahChara), isCovered))
        counter.shift({0, kCounterBelowChairs - counter.coinPanel->position().y});

    // There Home also comes down over the bin, which a tap would then miss for Home. The bin steps aside.
    const Rect home = topBar.homeButton->boundingBox();
    // With Home's right edge at 110 and the bin's left edge at 60, the bin moves 110 + 16 - 60 =
    // 66, to 126.
    if (const Rect bin = props.bin->boundingBox(); home.intersects(bin))
        props.bin->shift({home.right() + kGapBesideHome - bin.x, 0});
}

void ReceptionRoom::animPintu() const {
    doorLeaves[0]->run(slideAndReturn(-100));
    doorLeaves[1]->run(slideAndReturn(100));
    // The leaves open for one second, stand for one and close during the third, so the second
    // rumble falls just after they start to close.
    background->run(sequence(sPintu(), delay(2.3F), sPintu()));
}

Action ReceptionRoom::sPintu() {
    return playSound("sfx/gerbang");
}

bool ReceptionRoom::isFree(int chair) const {
    // Hidden chairs carry the free tag too, so the tag alone would offer seats that are not in use
    // today.
    return chairs[chair]->isVisible() && chairs[chair]->tag() == kFree;
}

void ReceptionRoom::seat(Sprite& baby, int chair) const {
    chairs[chair]->setTag(kTaken);
    baby.setPosition(centred(seatSpots[chair]));
    baby.setZOrder(kSeatedZ);
    // The tray starts level with the chair. Raised to 4, it covers the seated baby at 3 but stays
    // below a lifted one at 5.
    chairTrays[chair]->setZOrder(kClosedTrayZ);
}

Sprite* addIdleBaby(Node& parent, CharaIndex baby, Vec2 position, float scale, int zOrder) {
    Sprite* picture = addPicture(parent, CustomVar::getSpriteFrameChara(baby), position, zOrder);
    picture->setScale(scale);
    picture->run(forever(*CustomVar::getAnimasiCharaIdle(baby)));
    return picture;
}

} // namespace game
