/*
 * Puts the small things of the reception in place and answers a tap on one with a sound and a
 * short movement. The constructor adds the pictures and marks them all ready. A touch goes through
 * a table that pairs each picture with the method that builds its animation, runs the first that
 * may react, and ends it with `playFinish`. Each `moveBy` and `rotateBy` is paired with its
 * opposite, so that repeated taps do not make a prop drift.
 */
#include "game/scenes/common/ReceptionProps.h"

#include "game/scenes/common/Screen.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr int kPropZ = 1;
constexpr int kBillZ = 2;

Sprite* addProp(Layer& layer, const char* name, Vec2 place) {
    return addPicture(layer, name, centred(place), kPropZ);
}

std::array<Sprite*, kMostBabies> addBills(Layer& layer) {
    std::array<Sprite*, kMostBabies> bills{};
    for (CharaSlot slot = 0; slot < kMostBabies; ++slot) {
        // A bill is made for every slot and the surplus only hidden, so the touch table has a
        // picture in each place: with two babies, bills 0 and 1 show.
        bills[slot] =
            addPicture(layer, fmt::format("Bill{}.png", slot + 1), centred(ReceptionProps::kBillPlaces[slot]), kBillZ);
        bills[slot]->setVisible(slot < CustomVar::jumlahChara);
    }
    return bills;
}

/// There and back, several times.
Action sway(float secondsEachWay, Vec2 offset, int times) {
    return repeat(sequence(moveBy(secondsEachWay, offset), moveBy(secondsEachWay, -offset)), times);
}

/// Lifts off along `lift`, flutters up there and settles again.
Action flutter(Vec2 lift) {
    // With a lift of {-20, 20} the sway goes {5, -5} and back twice, so the last move starts from
    // the full lift and ends at the resting place.
    return sequence(moveBy(0.5F, lift), sway(0.25F, lift * -0.25F, 2), moveBy(0.5F, -lift));
}

} // namespace

ReceptionProps::ReceptionProps(Layer& layer, bool reactWhileHidden)
    : flowerPots{addProp(layer, "PotBunga.png", {330, 602}), addProp(layer, "PotBunga.png", {695, 602})},
      bin(addProp(layer, "TempatSampah.png", {79, 594})), bills(addBills(layer)),
      phone(addProp(layer, "HP.png", {986, 85})), calendar(addProp(layer, "Kalender.png", {909, 141})),
      till(addProp(layer, "MesinKasir.png", {151, 161})), pen(addProp(layer, "Pulpen.png", {674, 157})),
      vase(addProp(layer, "Vas.png", {53, 151})), reactWhileHidden_(reactWhileHidden) {
    propReady.fill(true);
}

void ReceptionProps::touch(Vec2 point) {
    using Props = ReceptionProps;
    struct Reaction {
        Sprite* picture;
        Action (Props::*play)();
    };
    // The position here is also the index into `propReady` and the number given to `playFinish`.
    // Where pictures overlap, the earlier entry wins.
    const std::array<Reaction, PropCount> reactions{{
        {bills[0], &Props::playAnimBill0},
        {bills[1], &Props::playAnimBill1},
        {bills[2], &Props::playAnimBill2},
        {bills[3], &Props::playAnimBill3},
        {pen, &Props::playAnimPulpen},
        {vase, &Props::playAnimVas},
        {bin, &Props::playAnimTSampah},
        {flowerPots[0], &Props::playAnimPot1},
        {flowerPots[1], &Props::playAnimPot2},
        {phone, &Props::playAnimHP},
        {till, &Props::playAnimMesinKasir},
        {calendar, &Props::playAnimKalender},
    }};
    for (int prop = 0; prop < PropCount; ++prop) {
        const Reaction reaction = reactions[prop];
        Sprite& picture = *reaction.picture;
        // A prop that is still moving is passed over, not treated as a hit, so another one under
        // the same point can react.
        if (propReady[prop] && (picture.isVisible() || reactWhileHidden_) && picture.boundingBox().contains(point)) {
            // Cleared before the animation runs, so that a second tap cannot start it again on top
            // of itself.
            propReady[prop] = false;
            picture.run(sequence((this->*reaction.play)(), call([this, prop] { playFinish(prop); })));
            return;
        }
    }
}

Action ReceptionProps::playAnimBill0() {
    return sequence(playSound("sfx/bill0"), moveBy(0.5F, {0, 30}), spawn(rotateBy(0.5F, -20), scaleTo(0.5F, 1.15F)),
                    sway(0.3F, {0, -10}, 2), spawn(moveBy(0.5F, {0, -30}), rotateBy(0.5F, 20), scaleTo(0.5F, 1)));
}

Action ReceptionProps::playAnimBill1() {
    return sequence(playSound("sfx/bill1"), repeat(bezierBy(1, {-20, 25}, {20, 25}, {}), 2));
}

Action ReceptionProps::playAnimBill2() {
    return sequence(playSound("sfx/bill2"), flutter({-20, 20}));
}

Action ReceptionProps::playAnimBill3() {
    return sequence(playSound("sfx/bill0"), flutter({20, 20}));
}

Action ReceptionProps::playAnimPulpen() {
    return sequence(playSound("sfx/bolpent"), spawn(hop(0.6F, 30), rotateBy(0.6F, -15)),
                    spawn(hop(0.3F, 10), rotateBy(0.3F, 15)));
}

Action ReceptionProps::playAnimVas() {
    return sequence(playSound("sfx/vas"), hop(0.8F, 40), hop(0.25F, 7));
}

Action ReceptionProps::playAnimTSampah() {
    const Action left = rotateTo(0.2F, -3);
    const Action right = rotateTo(0.2F, 3);
    // These angles are absolute, unlike the phone's: the bin swings between -3 and 3, and the last
    // turn must name 0 to stand it upright.
    return sequence(playSound("sfx/tempatSampah"), hop(0.5F, 30), left, right, left, right, left, rotateTo(0.2F, 0));
}

Action ReceptionProps::playAnimPot() {
    return sequence(playSound("sfx/pot"), repeat(sequence(moveBy(0.4F, {0, 15}), sineOut(moveBy(0.6F, {0, -15}))), 2));
}

Action ReceptionProps::playAnimHP() {
    const Action left = rotateBy(0.1F, -5);
    const Action right = rotateBy(0.1F, 5);
    // The turns add up to -5, 0, 5 and 0 degrees, so each round ends level and can be repeated.
    return sequence(playSound("sfx/hp"), repeat(sequence(left, right, right, left), 2));
}

Action ReceptionProps::playAnimMesinKasir() {
    // The quick shake and the slow sway run together and both take 2 seconds: 5 times 0.4 and 2
    // times 1.
    return spawn(animasiMKasir(), sway(0.5F, {15, -10}, 2));
}

Action ReceptionProps::animasiMKasir() {
    return sequence(playSound("sfx/kasir"), sway(0.2F, {-5, 0}, 5));
}

Action ReceptionProps::playAnimKalender() {
    // The sound belongs to the squash, so it is heard three times, at the end of each. The closing
    // scale of 1 undoes the last squash.
    const Action squash = sequence(scaleTo(0.5F, 1.1F, 0.9F), sCalender());
    const Action stretch = sineIn(scaleTo(0.5F, 0.9F, 1.1F));
    return sequence(squash, stretch, squash, stretch, squash, sineIn(scaleTo(0.5F, 1)));
}

Action ReceptionProps::sCalender() {
    return playSound("sfx/calender");
}

} // namespace game
