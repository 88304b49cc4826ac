/*
 * Seats the babies of the day and leads each through idling, asking, drinking, laughing and
 * sulking. What belongs to one baby lies at the same slot in several parallel lists. Changes of
 * mood go through act, which ends the last animation and sound before the next begins. The toys
 * themselves are moved by `toys_`, while the record of who holds which is kept here; holdToys must
 * run after the toys' step, or held toys drift from the laps.
 */
#include "game/scenes/activities/playroom/PlayBabies.h"

#include "game/core/BabyFrames.h"
#include "game/scenes/common/Screen.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace game {
namespace {

// Where one baby and its things stand, in the base layout; `balloon` also places the bottle shown
// in it.
struct Spot {
    Vec2 carpet;
    Vec2 baby;
    Vec2 balloon;
    Vec2 coin;
    int zOrder;
};

// The slot picks the entry, so the four entries limit how many babies can be seated. The last has
// the lower depth and is drawn behind the others.
constexpr std::array kSpots{
    Spot{.carpet = {390, 82}, .baby = {385, 199}, .balloon = {297, 341}, .coin = {396, 92}, .zOrder = 2},
    Spot{.carpet = {691, 145}, .baby = {684, 268}, .balloon = {607, 397}, .coin = {719, 169}, .zOrder = 2},
    Spot{.carpet = {165, 279}, .baby = {158, 391}, .balloon = {79, 530}, .coin = {158, 296}, .zOrder = 2},
    Spot{.carpet = {858, 335}, .baby = {844, 459}, .balloon = {774, 603}, .coin = {865, 364}, .zOrder = 1},
};

constexpr std::array kCarpetPictures{"Scene02Bermain/Karpet1Default.png", "Scene02Bermain/Karpet2.png",
                                     "Scene02Bermain/Karpet3.png"};

/// The last baby sits at the back, and its toy must not cover the baby in front of it.
constexpr std::array kHeldToyZ{5, 5, 5, 2};

const BabyFrames kDrinking{"Scene02Bermain/Chara{}MikSusu_01.png", 0.2F,
                           BabyFrames::allAlike({1, 2, 3, 2, 1, 2, 3, 2, 1, 2, 3, 2, 1, {4, 4}})};
// Laughing has its own order of frames for each character, while drinking shares one among all.
const BabyFrames kCheerful{"Scene02Bermain/Chara{}Riang_01.png",
                           0.2F,
                           {{
                               {1, 2, 3, 4, 3, 2},
                               {1, 2, 3, 4, 2, 3},
                               {1, {2, 4}, {3, 4}, 4, 3, 2},
                               {1, 2, 3, 4, 3, 2},
                           }}};

} // namespace

PlayBabies::PlayBabies(Layer& layer, PlayToys& toys) : toys_(toys) {
    // Has to come before the places are added: each ends in sitIdle, which stops the sound stored
    // here, and none has been played yet.
    babySoundId.fill(KirwaAudio::kNoEffect);
    // The number of babies and the purchases are loaded first, as the carpet and the loop below
    // read them.
    CustomVar::loadBabyCount();
    CustomVar::loadPurchases();
    // With no bought carpet in use, entry 0 is the default one.
    const char* carpet = kCarpetPictures[CustomVar::itemInUse(kCarpets).value_or(0)];
    for (CharaSlot slot = 0; slot < CustomVar::jumlahChara; ++slot)
        addPlace(layer, slot, carpet);
}

// Adds one entry to each list, so it has to be called with the slots in rising order from 0; only
// then is `babies[slot]` the sprite just added.
void PlayBabies::addPlace(Layer& layer, CharaSlot slot, const char* carpet) {
    const Spot& spot = kSpots[slot];
    carpets.push_back(addPicture(layer, carpet, centred(spot.carpet)));
    // Starts without a picture; sitIdle at the end supplies the first one.
    babies.push_back(addPicture(layer, FrameRef{}, centred(spot.baby), spot.zOrder));
    balloons.push_back(addPicture(layer, "BalonKata.png", centred(spot.balloon), 3));
    balloonBottles.push_back(addPicture(layer, "Botol.png", centred(spot.balloon), 3));
    balloons[slot]->setFlippedX(true);
    // Scale 0 hides the balloon and is also what takesBottle reads as not asking.
    balloons[slot]->setScale(0);
    balloonBottles[slot]->setScale(0);
    sitIdle(slot);
}

std::vector<Vec2> PlayBabies::coinPlaces() {
    // Gives a place for each of the four spots, however many babies there are today.
    std::vector<Vec2> places(kSpots.size());
    std::ranges::transform(kSpots, places.begin(), &Spot::coin);
    return places;
}

// Toys

std::optional<CharaSlot> PlayBabies::takerAt(Vec2 point) const {
    // Where two babies overlap, the lower slot gets the toy.
    for (CharaSlot slot = 0; slot < count(); ++slot)
        if (isTouched(*babies[slot], point) && playState[slot] != BabyPlayState::Drinking)
            return slot;
    return std::nullopt;
}

void PlayBabies::giveToy(CharaSlot slot, ToySlot toy) {
    if (playState[slot] != BabyPlayState::AsksForMilk) {
        maySulk[slot] = false;
        laugh(slot);
        speak(slot, "sfx/chara_tertawa");
        toys_.play(toy);
    }
    // Lets go of the old toy while `heldToy` still names it. Were the new one stored first, it
    // would be stopped right after it began to play, and the old one would run on.
    releaseToy(slot);
    heldToy[slot] = toy;
    holdToy(slot);
}

void PlayBabies::takeToyAway(ToySlot toy) {
    const auto slot = holderOf(toy);
    if (!slot)
        return;
    // The toy itself needs no release here, since pickUpAt has stopped it already.
    heldToy[*slot].reset();
    if (playState[*slot] == BabyPlayState::Playing) {
        sitIdle(*slot);
        maySulk[*slot] = true;
    }
}

void PlayBabies::toyStartsOver(ToySlot toy) {
    // A toy in nobody's hands changes nothing.
    if (const auto holder = holderOf(toy))
        maySulk[*holder] = false;
}

void PlayBabies::holdToys() {
    for (CharaSlot slot = 0; slot < count(); ++slot)
        holdToy(slot);
}

std::optional<CharaSlot> PlayBabies::holderOf(ToySlot toy) const {
    // Goes through every place, filled or not; a place without a toy matches none.
    for (CharaSlot slot = 0; slot < kMostBabies; ++slot)
        if (heldToy[slot] == toy)
            return slot;
    return std::nullopt;
}

void PlayBabies::holdToy(CharaSlot slot) {
    if (heldToy[slot])
        toys_.hold(*heldToy[slot], *babies[slot], kHeldToyZ[slot]);
}

void PlayBabies::releaseToy(CharaSlot slot) {
    // Clears the claim and stops the toy in one go, so a second call does nothing.
    if (const auto toy = std::exchange(heldToy[slot], std::nullopt))
        toys_.release(*toy);
}

// Milk

void PlayBabies::askForMilk(CharaSlot slot) {
    // Must come first, because it resets the state to Idle and would wipe out the asking.
    sitIdle(slot);
    playState[slot] = BabyPlayState::AsksForMilk;
    maySulk[slot] = true;
    // Balloon and bottle share one place, so the bottle needs the higher depth to be seen in
    // front.
    balloons[slot]->setZOrder(5);
    balloonBottles[slot]->setZOrder(6);
    for (Sprite* piece : {balloons[slot], balloonBottles[slot]})
        piece->run(backOut(scaleTo(0.2F, 1)));
    // The toy stops but stays in the lap: asking for milk does not clear `heldToy`.
    if (heldToy[slot])
        toys_.stop(*heldToy[slot]);
}

bool PlayBabies::takesBottle(CharaSlot slot, Vec2 point) const {
    // True from the balloon's first growth until drink sets it back to 0, so one balloon takes one
    // bottle.
    return isTouched(*babies[slot], point) && balloons[slot]->scale() != 0;
}

// `onEmpty` is part of the baby's own animation and is lost if act is called for this baby before
// it runs. The steps here prevent that: sulking is forbidden, the state makes takerAt refuse toys,
// and without a held toy takeToyAway does not find the baby.
void PlayBabies::drink(CharaSlot slot, const Action& onEmpty) {
    maySulk[slot] = false;
    playState[slot] = BabyPlayState::Drinking;
    for (Sprite* piece : {balloons[slot], balloonBottles[slot]}) {
        // A balloon that is still growing would come back, and ask for a second bottle.
        piece->stopAllActions();
        piece->setScale(0);
    }
    releaseToy(slot);
    const CharaIndex baby = CustomVar::randomChara[slot];
    act(slot, getSpriteFrameCharaMikSusu(baby),
        sequence(getAnimateCharaMikSusu(baby), onEmpty, delay(3), call([this, slot] { balikBisaSebel(slot); })));
    KirwaAudio::playEffect("sfx/chara_minum");
}

void PlayBabies::balikBisaSebel(CharaSlot slot) {
    if (heldToy[slot])
        maySulk[slot] = true;
}

// Moods

void PlayBabies::sulk(CharaSlot slot) {
    // Reads and clears the permission together, so a repeated call does not start the sulk and its
    // sound again.
    if (!std::exchange(maySulk[slot], false))
        return;
    const CharaIndex baby = CustomVar::randomChara[slot];
    act(slot, CustomVar::getSpriteFrameCharaSebel(baby), forever(*CustomVar::getAnimasiCharaSebel(baby)));
    speak(slot, "sfx/chara_marah");
}

void PlayBabies::sitIdle(CharaSlot slot) {
    const CharaIndex baby = CustomVar::randomChara[slot];
    // Overwrites whatever state the baby had, so a caller that wants another has to set it
    // afterwards.
    playState[slot] = BabyPlayState::Idle;
    act(slot, CustomVar::getSpriteFrameChara(baby), forever(*CustomVar::getAnimasiCharaIdle(baby)));
}

void PlayBabies::laugh(CharaSlot slot) {
    const CharaIndex baby = CustomVar::randomChara[slot];
    playState[slot] = BabyPlayState::Playing;
    act(slot, getSpriteFrameCharaRiang(baby), forever(getAnimateCharaRiang(baby)));
}

// Stopping comes before running, or the old animation would go on changing the frame beside the
// new one. A baby's new sound is started after this call, since this one stops the stored sound.
void PlayBabies::act(CharaSlot slot, FrameRef still, Action animation) {
    KirwaAudio::stop(babySoundId[slot]);
    babies[slot]->stopAllActions();
    babies[slot]->setFrame(std::move(still));
    babies[slot]->run(std::move(animation));
}

void PlayBabies::speak(CharaSlot slot, const char* sound) {
    // The id is kept so that the next act can silence it. Only the latest sound of each baby is
    // known.
    babySoundId[slot] = KirwaAudio::playEffect(fmt::format("{}{}", sound, CustomVar::randomChara[slot] + 1));
}

FrameRef PlayBabies::getSpriteFrameCharaMikSusu(CharaIndex baby) {
    return kDrinking.still(baby);
}

Action PlayBabies::getAnimateCharaMikSusu(CharaIndex baby) {
    return *kDrinking.animation(baby);
}

FrameRef PlayBabies::getSpriteFrameCharaRiang(CharaIndex baby) {
    return kCheerful.still(baby);
}

Action PlayBabies::getAnimateCharaRiang(CharaIndex baby) {
    return *kCheerful.animation(baby);
}

} // namespace game
