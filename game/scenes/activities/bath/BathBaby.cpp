/*
 * Lays the foam and the wet spots over the baby and turns the strokes of the tools into progress
 * on them. A stroke takes the first open spot under the tool, changes it, and reports through
 * `strokeOf` whether that spot, or the whole group, is finished. Foam is worked twice: built up
 * with soap, opened again by `reopenFoam`, then thinned by water. Wet spots build up under the
 * water and fade under the towel. `posisiBusaBasah` must run before any stroke, because the spots
 * have no pictures until then.
 */
#include "game/scenes/activities/bath/BathBaby.h"

#include "game/core/BabyFrames.h"
#include "game/scenes/common/Screen.h"

#include <fmt/core.h>

#include <utility>

namespace game {
namespace {

constexpr auto kSuds = "Scene06Mandi/MandiBusaSabun1.png";
constexpr auto kLather1 = "Scene06Mandi/BusaShampoo1.png";
constexpr auto kLather2 = "Scene06Mandi/BusaShampoo2.png";

// The values are bits: kBoth is 1 | 2 = 3, so it passes the tests for both flips.
enum Flip { kUpright = 0, kMirrored = 1, kUpsideDown = 2, kBoth = kMirrored | kUpsideDown };

// Values left out keep their defaults: {0.6F, kMirrored, 45} is fully spelled out, while {0.8F} is
// upright and not turned.
struct Pose {
    float scale = 1;
    Flip flip = kUpright;
    float turn = 0;
};

/// One place for each `CharaIndex`.
using Places = std::array<Vec2, kMostBabies>;

// For places({549, 179}, {521, 190}), baby 0 gets the first place and babies 1 to 3 share the
// second.
constexpr Places places(Vec2 first, Vec2 others) {
    return {first, others, others, others};
}

constexpr Places places(Vec2 all) {
    return places(all, all);
}

// The places differ by baby, but there are only two poses: one for baby 0 and one for the rest.
struct Foam {
    const char* picture;
    Pose onFirstBaby;
    Pose onOthers;
    Places places;
};

// The order counts. Indices 0 to 16 are the body, 17 is the left and 18 the right side of the
// head, as `bodyFoam` and `headFoamIndex` expect. Where foams overlap, the earlier one is worked
// first.
constexpr std::array<Foam, BathBaby::kFoams> kFoamLayout{{
    {kLather2, {0.8F}, {0.6F}, places({436, 274})},
    {kLather1, {0.4F}, {0.4F}, {{{392, 330}, {366, 323}, {488, 135}, {383, 330}}}},
    {kLather2, {0.6F}, {0.5F}, {{{451, 385}, {391, 386}, {391, 394}, {436, 380}}}},
    {kLather1, {0.6F, kMirrored, 45}, {0.6F, kUpsideDown}, places({549, 179}, {521, 190})},
    {kSuds, {1}, {1}, places({467, 205}, {461, 209})},
    {kSuds, {0.8F}, {0.8F}, places({518, 331}, {508, 324})},
    {kSuds, {0.6F, kBoth}, {0.6F, kBoth}, places({440, 107}, {436, 123})},
    {kSuds, {0.8F, kBoth}, {0.8F, kBoth}, places({589, 109}, {571, 127})},
    {kLather1, {0.6F, kBoth, 90}, {0.6F, kUpsideDown}, places({475, 144}, {473, 148})},
    {kSuds, {1}, {1}, places({612, 308}, {598, 288})},
    {kSuds, {0.8F}, {0.8F}, {{{591, 205}, {639, 321}, {372, 346}, {573, 215}}}},
    {kSuds, {0.8F, kUpsideDown}, {0.8F, kUpsideDown}, {{{572, 295}, {559, 285}, {400, 319}, {559, 285}}}},
    {kSuds, {1}, {1}, {{{593, 258}, {565, 251}, {592, 255}, {565, 251}}}},
    {kSuds, {1, kUpsideDown}, {1, kUpsideDown}, {{{518, 374}, {511, 367}, {513, 359}, {511, 367}}}},
    {kSuds, {0.8F}, {0.6F}, {{{578, 374}, {587, 395}, {571, 406}, {578, 374}}}},
    {kLather1, {0.55F, kMirrored}, {0.45F, kMirrored}, places({531, 120}, {531, 140})},
    {kSuds, {1}, {1}, places({411, 224})},
    {kLather1, {0.8F}, {1}, places({448, 472}, {462, 475})},
    {kLather2, {0.8F}, {0.8F}, places({532, 492}, {571, 459})},
}};

struct WetSpot {
    Vec2 scale;
    Places places;
};

constexpr std::array<WetSpot, BathBaby::kWetSpots> kWetLayout{{
    {{1.2F, 1.2F}, places({437, 264})},
    {{1.3F, 1.2F}, places({578, 273})},
    {{1, 1}, places({541, 181}, {529, 199})},
    {{1, 1}, places({481, 163}, {470, 178})},
    {{1.5F, 1.2F}, places({466, 465})},
    {{1, 1}, places({537, 476})},
    {{1, 1}, {{{511, 338}, {504, 340}, {511, 340}, {506, 321}}}},
}};

/// Three strokes of soap lather a foam.
constexpr int kSoapStroke = 75;

/// Breathing is stopped by its tag, so that foam caught in the middle of a hop still comes down with the baby.
constexpr int kBreathing = 1;

// The frames run up to 4 and back down to 2, so the endless loop joins up without a jump.
const BabyFrames kPaddling{"Scene06Mandi/Chara{}Mandi_01.png", 0.2F, BabyFrames::allAlike({1, 2, 3, 4, 3, 2})};

} // namespace

FrameRef BathBaby::getSpriteFrameCharaMandi(CharaIndex baby) {
    return kPaddling.still(baby);
}

std::optional<Action> BathBaby::getAnimasiCharaMandi(CharaIndex baby) {
    return kPaddling.animation(baby);
}

BathBaby::BathBaby(Layer& layer) : layer_(layer) {
    // Items count from 0 and pictures from 1. With no tub in use, this shows MandiBakMandi1.png.
    const int tub = CustomVar::itemInUse(kBathtubs).value_or(0);
    addPicture(layer, fmt::format("Scene06Mandi/MandiBakMandi{}.png", tub + 1), centred({512, 338}));
    baby = addPicture(layer, getSpriteFrameCharaMandi(chara_), centred({502, 322}));
    // A baby without an animation simply stays still.
    if (const auto paddling = getAnimasiCharaMandi(chara_))
        baby->run(forever(*paddling));
}

void BathBaby::posisiBusaBasah(bool wet) {
    // A baby that does not exist borrows the places of the first.
    const CharaIndex column = BabyFrames::exists(chara_) ? chara_ : 0;
    // The wet spots are added before the foam, so the foam lies over them.
    for (int index = 0; index < kWetSpots; ++index) {
        const WetSpot& layout = kWetLayout[index];
        wetSpot[index] = addSpot(layer_, "Scene06Mandi/Basah.png", centred(layout.places[column]), wet ? kSpotFull : 0);
        wetSpot[index].picture->setScale(layout.scale.x, layout.scale.y);
    }
    for (int index = 0; index < kFoams; ++index) {
        const Foam& layout = kFoamLayout[index];
        // This goes by `column`, so a baby that does not exist takes the first baby's pose along
        // with its places.
        const Pose pose = column == 0 ? layout.onFirstBaby : layout.onOthers;
        foam[index] = addSpot(layer_, layout.picture, centred(layout.places[column]), 0);
        Sprite& picture = *foam[index].picture;
        picture.setScale(pose.scale);
        picture.setRotation(pose.turn);
        picture.setFlippedX((pose.flip & kMirrored) != 0);
        picture.setFlippedY((pose.flip & kUpsideDown) != 0);
        // Breathing and growing change the picture's own scale, so the resting size is kept here
        // for them to return to.
        foamBaseScale[index] = pose.scale;
    }
}

void BathBaby::animChara() {
    // One step marks the laugh as begun and tells whether another was still going on.
    // `bCharaFinish` sets the mark back.
    if (!std::exchange(charaIdle, false))
        return;
    // The hops have no sideways offset, so everything lands where it started. Foam and wet spots
    // run the same action to stay on the skin.
    const Action hops = jumpBy(1, {}, 8, 2);
    baby->run(sequence(hops, call([this] { bCharaFinish(); })));
    for (const Spot& spot : foam)
        spot.picture->run(hops);
    for (const Spot& spot : wetSpot)
        spot.picture->run(hops);
    KirwaAudio::playEffect(fmt::format("sfx/chara_tertawa{}", chara_ + 1));
}

bool BathBaby::isAt(Vec2 point) const {
    return isTouched(*baby, point);
}

BathBaby::Stroke BathBaby::soap(const Rect& area) {
    const int touched = firstOpenSpot(bodyFoam(), area);
    if (touched < 0)
        return Stroke::Missed;
    // This comes before the stroke, because it sets all the soap foam moving. Done afterwards, it
    // would restart the foam that the stroke has just finished and stilled.
    makeFoamBreathe();
    const Stroke stroke = strokeOf(bodyFoam(), touched, kSoapStroke);
    if (stroke != Stroke::Worked)
        stillFoam(touched);
    return stroke;
}

bool BathBaby::reachesHead(const Rect& area) const {
    return firstOpenSpot(headFoam(), area) >= 0;
}

Vec2 BathBaby::headPlace(Side side) const {
    return foam[headFoamIndex(side)].picture->position();
}

void BathBaby::latherHead(Side side, float wait) {
    const int index = headFoamIndex(side);
    Sprite& head = *foam[index].picture;
    // The foam is opaque at once, but its scale of 0 keeps it out of sight until the wait is over.
    head.setOpacity(kSpotFull);
    head.setScale(0);
    head.run(sequence(delay(wait), scaleTo(1.5F, foamBaseScale[index])));
}

void BathBaby::reopenFoam() {
    // Only the mark changes. The foam keeps its look, and the water then has something to work on.
    for (Spot& spot : foam)
        spot.done = false;
}

BathBaby::Stroke BathBaby::rinse(const Rect& spray) {
    // One spray can work on a foam and a wet spot together, but the answer speaks only of the
    // foam. Wetting the skin alone still counts as Missed.
    Stroke stroke = Stroke::Missed;
    if (const int touched = firstOpenSpot(foam, spray); touched >= 0) {
        rinsedFoam = touched;
        stroke = strokeOf(foam, touched, -kGentleStroke);
        if (stroke != Stroke::Worked)
            stillFoam(touched);
    }
    if (const int touched = firstOpenSpot(wetSpot, spray); touched >= 0)
        strokeSpot(wetSpot[touched], kGentleStroke);
    return stroke;
}

// Call this only after `rinse` has met a foam: until then `rinsedFoam` is -1, which is no valid
// index.
Vec2 BathBaby::rinsingPlace() const {
    return foam[rinsedFoam].picture->position();
}

BathBaby::Stroke BathBaby::dry(const Rect& area) {
    const int touched = firstOpenSpot(wetSpot, area);
    return touched < 0 ? Stroke::Missed : strokeOf(wetSpot, touched, -kGentleStroke);
}

BathBaby::Stroke BathBaby::strokeOf(std::span<Spot> spots, int index, int change) {
    // `strokeSpot` tells whether the spot is now finished. Of the 17 body foams, the first 16 to
    // finish give Finished and the last gives FinishedAll.
    if (!strokeSpot(spots[index], change))
        return Stroke::Worked;
    return allDone(spots) ? Stroke::FinishedAll : Stroke::Finished;
}

void BathBaby::makeFoamBreathe() {
    // A foam of base 0.8 goes to 0.85 wide and 0.75 high, then to 0.8 wide and 0.85 high, and so
    // on.
    constexpr float kSwell = 0.05F;
    for (int index = 0; index < kSoapFoams; ++index) {
        const float base = foamBaseScale[index];
        // The old breathing ends first, or each stroke would add another one that pulls at the
        // same scale.
        stillFoam(index);
        foam[index].picture->run(
            forever(sequence(scaleTo(0.6F, base + kSwell, base - kSwell), scaleTo(0.6F, base, base + kSwell))),
            kBreathing);
    }
}

void BathBaby::stillFoam(int index) {
    foam[index].picture->stopAction(kBreathing);
}

} // namespace game
