/*
 * Sets the lunch table and carries each baby through a round of scooping, eating and giggling. All
 * seats are built, and those beyond the day's number of babies are hidden. Pictures, zones and
 * counts are kept by slot, while faces and sounds go by the baby that `randomChara` puts in that
 * slot. Tags on bowls and spoons hold whether they are empty or full. A spoonful is scooped while
 * the spoon is carried, but counts only when it is fed.
 */
#include "game/scenes/activities/lunch/Diners.h"

#include "game/core/FrameSet.h"
#include "game/scenes/common/Screen.h"

#include <fmt/core.h>

#include <algorithm>

namespace game {
namespace {

struct Seat {
    Vec2 chair, head, bowl, porridge, spoon;
    Rect bowlZone;
};

// Two babies share the middle of the table, so from left to right the slots are 2, 0, 1, 3.
constexpr std::array kSeats{
    Seat{{386, 290}, {381, 445}, {377, 306}, {376, 313}, {379, 253}, {314, 244, 133, 85}},
    Seat{{638, 290}, {641, 448}, {639, 302}, {639, 306}, {643, 255}, {569, 240, 144, 95}},
    Seat{{134, 290}, {126, 461}, {135, 305}, {134, 311}, {134, 254}, {66, 242, 139, 91}},
    Seat{{890, 290}, {890, 454}, {889, 305}, {889, 310}, {891, 253}, {818, 241, 142, 90}},
};

/// By baby: the scale at which its giggling head is as large as its chewing one.
constexpr std::array kGiggleScales{0.69F, 0.696F, 0.69F, 0.7F};
constexpr CharaIndex kThirdBaby = 2;
constexpr float kFrameSeconds = 0.2F;
constexpr int kSpoonfulsInBowl = 3;

// The tags run opposite ways: 1 is an empty bowl but a full spoon.
constexpr int kEmptyBowl = 1;
constexpr int kFilledBowl = 0;
constexpr int kEmptySpoon = 0;
constexpr int kFullSpoon = 1;

/// A spoon in the hand is in front of the bowls and the porridge.
constexpr int kCarriedSpoonZ = 4;
constexpr Vec2 kSpoonInPorridge{50, 0};
constexpr Vec2 kSpoonAtMouth{30, -80};
constexpr Vec2 kSpoonInEmptyBowl{30, 20};

// Babies count from 0 and their picture files from 1, so baby 2 chews with the Chara3 pictures.
FrameSet chewingSet(CharaIndex baby) {
    return FrameSet(fmt::format("Scene03Maksi/Chara{}KepalaNgunyah_01.png", baby + 1));
}

// Starts an endless loop without stopping an earlier one, so the head must have no animation
// running.
void giggle(Sprite& head, CharaIndex baby) {
    head.setFrame(CustomVar::getSpriteFrameCharaNgekek(baby));
    head.setScale(kGiggleScales[baby]);
    head.run(forever(*CustomVar::getAnimateCharaNgekek(baby)));
}

} // namespace

Diners::Diners(Layer& layer) : carrying({.carriedZ = kCarriedSpoonZ}) {
    // Must come before the seats are added, because `addSeat` compares each slot with the loaded
    // number to show or hide it.
    CustomVar::loadBabyCount();
    // `feed` stops the slot's last sound even on the first spoonful, when there has been none, so
    // the ids start as `kNoEffect` and not as 0.
    nyamSoundIds.fill(KirwaAudio::kNoEffect);
    for (CharaSlot slot = 0; slot < kMostBabies; ++slot)
        addSeat(layer, slot);
}

void Diners::addSeat(Layer& layer, CharaSlot slot) {
    const Seat& seat = kSeats[slot];
    chairBabies[slot] = addPicture(layer, "Scene03Maksi/BayiKursi_01.png", centred(seat.chair));
    heads[slot] = addPicture(layer, FrameRef{}, centred(seat.head));
    bowls[slot] = addPicture(layer, fmt::format("Scene03Maksi/Mangkuk{}.png", slot + 1), centred(seat.bowl), 1);
    bowls[slot]->setTag(kEmptyBowl);
    porridges[slot] = addPicture(layer, "Scene03Maksi/SupJadi.png", centred(seat.porridge), 2);
    porridges[slot]->setScale(0);
    spoons[slot] = addPicture(layer, fmt::format("Scene03Maksi/Sendok{}.png", slot + 1), centred(seat.spoon), 1);
    spoons[slot]->setTag(kEmptySpoon);
    // A child of the spoon, so the porridge on it moves along without being carried itself.
    fullSpoons[slot] = addPicture(*spoons[slot], "Scene03Maksi/SendokIsi.png", {18, 23});
    fullSpoons[slot]->setVisible(false);
    spoonHomes[slot] = spoons[slot]->position();
    bowlZones[slot] = centredArea(seat.bowlZone);
    for (Sprite* picture : {chairBabies[slot], heads[slot], bowls[slot], porridges[slot], spoons[slot]})
        picture->setVisible(slot < CustomVar::jumlahChara);
}

std::vector<Vec2> Diners::spoonPlaces() {
    std::vector<Vec2> places(kSeats.size());
    std::ranges::transform(kSeats, places.begin(), &Seat::spoon);
    return places;
}

void Diners::startGiggling() {
    for (CharaSlot slot = 0; slot < kMostBabies; ++slot) {
        // Hidden seats are animated too, so `randomChara` needs a valid baby for each of the
        // `kMostBabies` slots.
        giggle(*heads[slot], CustomVar::randomChara[slot]);
        chairBabies[slot]->run(forever(getAnimateBayiKursi()));
    }
}

std::optional<CharaSlot> Diners::emptyBowlAt(const Rect& box) const {
    for (CharaSlot slot = 0; slot < CustomVar::jumlahChara; ++slot)
        if (bowls[slot]->tag() == kEmptyBowl && bowls[slot]->boundingBox().intersects(box))
            return slot;
    return std::nullopt;
}

void Diners::fillBowl(CharaSlot slot, float wait, float seconds) {
    constexpr Vec2 kRise{0, 10};
    // Marked at once and not when the porridge has risen, so `emptyBowlAt` does not offer the same
    // bowl again during the wait.
    bowls[slot]->setTag(kFilledBowl);
    // Lowered by 10 first, so that the rise of 10 ends exactly at the place set in `addSeat`.
    porridges[slot]->shift(-kRise);
    porridges[slot]->run(sequence(delay(wait), spawn(moveBy(seconds, kRise), scaleTo(seconds, 1))));
}

std::optional<CharaSlot> Diners::takeSpoonAt(Vec2 point) {
    for (CharaSlot slot = 0; slot < CustomVar::jumlahChara; ++slot)
        if (bowlZones[slot].contains(point)) {
            // The touch is tested against the bowl's zone, not the spoon's picture. The home comes
            // from `spoonHomes`, because `feed` moves it once the bowl is empty.
            carrying.take(*spoons[slot], spoonHomes[slot]);
            return slot;
        }
    return std::nullopt;
}

bool Diners::carrySpoon(CharaSlot slot, Vec2 point) {
    const Rect spoon = carrying.follow(point);
    // A full spoon does not scoop again, even after it was dropped and flew home, as that leaves
    // its tag alone. After three spoonfuls eaten the bowl gives nothing more.
    if (spoons[slot]->tag() == kFullSpoon || spoonfuls[slot] == kSpoonfulsInBowl ||
        !spoon.intersects(porridges[slot]->boundingBox()))
        return false;
    scoop(slot);
    return true;
}

void Diners::scoop(CharaSlot slot) {
    KirwaAudio::playEffect("sfx/ambilbubur");
    spoons[slot]->setPosition(porridges[slot]->position() + kSpoonInPorridge);
    spoons[slot]->setTag(kFullSpoon);
    fullSpoons[slot]->setVisible(true);
    // The count rises only in `feed`, so the spoonful now taken is subtracted here: with 0, 1 and
    // 2 eaten the porridge shrinks to 2/3, 1/3 and 0. The cast keeps this from being an integer
    // division.
    const float left = static_cast<float>(kSpoonfulsInBowl - spoonfuls[slot] - 1) / kSpoonfulsInBowl;
    porridges[slot]->run(spawn(scaleTo(0.2F, left), moveBy(0.2F, {0, -3})));
}

bool Diners::takesSpoonful(CharaSlot slot, Vec2 point) const {
    // The `eating` check makes a baby finish its mouthful before it takes the next.
    return spoons[slot]->tag() == kFullSpoon && !eating[slot] && isTouched(*heads[slot], point);
}

void Diners::feed(CharaSlot slot, const Action& then) {
    KirwaAudio::stop(nyamSoundIds[slot]);
    nyamSoundIds[slot] = KirwaAudio::playEffect(fmt::format("sfx/nyam{}", CustomVar::randomChara[slot] + 1));

    Sprite* spoon = spoons[slot];
    spoon->setPosition(heads[slot]->position() + kSpoonAtMouth);
    spoon->setTag(kEmptySpoon);
    fullSpoons[slot]->setVisible(false);
    // The third spoonful finishes the baby right here, so `allFinished` can be true while the last
    // one is still chewing.
    if (++spoonfuls[slot] == kSpoonfulsInBowl) {
        ++finishedBabies;
        // Set before the move below is made, so that the last flight already ends in the empty
        // bowl. The spoon turns over after 0.2 seconds, just as it leaves the mouth.
        spoonHomes[slot] = bowlPlace(slot) + kSpoonInEmptyBowl;
        after(*spoon, 0.2F, [spoon] {
            spoon->setFlippedY(true);
            spoon->setSkewY(20);
        });
    }
    spoon->run(sequence(delay(0.2F), moveTo(0.3F, spoonHomes[slot]), then));
    animMakan(slot);
}

void Diners::animMakan(CharaSlot slot) {
    // Indexed by slot, not by baby, so it needs an entry for each of the `kMostBabies` slots.
    static constexpr std::array kFinishes{&Diners::lagiMakan0finish, &Diners::lagiMakan1finish,
                                          &Diners::lagiMakan2finish, &Diners::lagiMakan3finish};
    const CharaIndex baby = CustomVar::randomChara[slot];
    Sprite& head = *heads[slot];
    eating[slot] = true;
    // The giggle loop never ends by itself and would go on changing the frames during the chewing.
    head.stopAllActions();
    head.setFrame(getSpriteFrameCharaNgunyah(baby));
    head.setScale(1);
    head.run(sequence(getAnimateCharaNgunyah(baby), call([this, slot] { (this->*kFinishes[slot])(); })));
}

void Diners::lagiMakanFinish(CharaSlot slot) {
    const CharaIndex baby = CustomVar::randomChara[slot];
    Sprite& head = *heads[slot];
    eating[slot] = false;
    if (baby != kThirdBaby)
        return giggle(head, baby);
    // His loop starts with a long rest, so he has one giggle first.
    head.setFrame(CustomVar::getSpriteFrameCharaNgekek(baby));
    head.setScale(kGiggleScales[baby]);
    // `kMostBabies` is out of range on purpose and selects the single giggle, five frames or one
    // second. `eating` is already false, so a new spoonful may arrive meanwhile, and `animMakan`
    // then drops the rest of this sequence.
    head.run(sequence(getAnimateCharaNgunyah(kMostBabies), call([&head] { animChara3Senang(head); })));
}

void Diners::animChara3Senang(Sprite& head) {
    giggle(head, kThirdBaby);
}

FrameRef Diners::getSpriteFrameCharaNgunyah(CharaIndex baby) {
    return chewingSet(baby).frame(1);
}

Action Diners::getAnimateCharaNgunyah(CharaIndex baby) {
    if (baby < 0 || baby >= kMostBabies)
        return FrameSet("Chara3Ngekek_01.png").animation({1, 2, 3, 4, 1}, kFrameSeconds);
    // Two rounds of four frames at 0.2 seconds: a mouthful keeps the baby busy for 1.6 seconds.
    return chewingSet(baby).animation({1, 2, 3, 4, 1, 2, 3, 4}, kFrameSeconds);
}

Action Diners::getAnimateBayiKursi() {
    // The repeated first frame is a pause of 0.6 seconds before the loop starts over.
    return FrameSet("Scene03Maksi/BayiKursi_01.png").animation({1, 2, 3, 4, 1, 1, 1}, kFrameSeconds);
}

} // namespace game
