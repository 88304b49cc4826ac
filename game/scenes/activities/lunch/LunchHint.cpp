/*
 * Moves one hand sprite through endless loops that act out filling, switching and pouring. Each
 * trip is built by carryAndTip from a table of places and times, and the trips are joined into one
 * repeated sequence. Call stop before starting another hint, since the show methods do not end the
 * loop that is running.
 */
#include "game/scenes/activities/lunch/LunchHint.h"

#include "game/scenes/common/Screen.h"

namespace game {
namespace {

struct TrayTrip {
    Vec2 from;
    float seconds;
};

constexpr std::array kTrayTrips{TrayTrip{{161, 93}, 0.7F}, TrayTrip{{327, -6}, 0.5F}, TrayTrip{{732, 6}, 0.5F},
                                TrayTrip{{901, 102}, 0.7F}};
constexpr Vec2 kAtBlenderMouth{542, 298};

struct BowlTrip {
    CharaSlot slot;
    Vec2 to;
    float seconds;
};

/// From left to right.
constexpr std::array kBowlTrips{BowlTrip{2, {205, 309}, 0.7F}, BowlTrip{0, {447, 304}, 0.5F},
                                BowlTrip{1, {721, 301}, 0.5F}, BowlTrip{3, {970, 310}, 0.7F}};
constexpr Vec2 kBelowJar{500, 89};
constexpr Vec2 kBelowButton{503, -7};

/// Carries something from one place to another and tips it out there.
Action carryAndTip(Vec2 from, Vec2 to, float seconds, const Action& tip) {
    // The hand turns upright only after it has faded out, so the turn is not seen and the next
    // trip starts straight. A trip of 0.7 seconds with a tip of 0.5 takes 2.8 seconds in all.
    return sequence(place(centred(from)), fadeIn(0.2F), moveTo(seconds, centred(to)), tip, delay(1), fadeOut(0.2F),
                    rotateTo(0.2F, 0));
}

} // namespace

LunchHint::LunchHint(Layer& layer) : hintHand(addPicture(layer, "TanganPointer.png", {}, 10)) {
    hintHand->setAnchor({0.02F, 0.098F});
    hintHand->setOpacity(0);
}

// This has to be the first hint: it does not call reappear, so a hand hidden by stop would stay
// hidden. The constructor's zero opacity suits the fade-in of the first trip.
void LunchHint::showTrays() {
    std::vector<Action> trips;
    trips.reserve(kTrayTrips.size());
    for (const auto& [from, seconds] : kTrayTrips)
        trips.push_back(carryAndTip(from, kAtBlenderMouth, seconds, rotateTo(0.5F, -120)));
    hintHand->run(forever(sequence(std::move(trips))));
}

void LunchHint::showButton() {
    reappear();
    hintHand->setPosition(centred(kBelowButton));
    hintHand->run(forever(blink(3, 5)));
}

void LunchHint::showPouring() {
    std::vector<Action> trips;
    // Only bowls in use get a trip. With two babies, slots 0 and 1 pass, and the hand visits x 447
    // and then 721.
    for (const auto& [slot, to, seconds] : kBowlTrips)
        if (slot < CustomVar::jumlahChara)
            trips.push_back(carryAndTip(kBelowJar, to, seconds, rotateTo(0.3F, -70)));
    reappear();
    hintHand->setPosition(centred(kBelowJar));
    hintHand->run(forever(sequence(std::move(trips))));
}

void LunchHint::stop() {
    hintHand->stopAllActions();
    hintHand->setVisible(false);
}

// stop can cut a trip short while the hand is tilted or half faded, so opacity and rotation are
// set anew here.
void LunchHint::reappear() {
    hintHand->setOpacity(225);
    hintHand->setScale(0.7F);
    hintHand->setRotation(0);
    hintHand->setVisible(true);
}

} // namespace game
