/*
 * Shows one cradle with its baby, its snoring sign and the signs of its requests. A request makes
 * the baby cry until drink or fallAsleep stops it, and rocking runs beside this from swingToward
 * to settle. Crying and swinging carry different tags, so either can be stopped while the other
 * goes on. Crying and drinking change the baby's scale, and drinking its position too; fallAsleep
 * puts both back, so it has to follow them.
 */
#include "game/scenes/activities/nap/Cradle.h"

#include "game/core/FrameSet.h"
#include "game/scenes/common/Screen.h"

#include <fmt/core.h>

#include <utility>

namespace game {
namespace {

struct Places {
    /// The middle of the rockers.
    Vec2 cradle;
    Vec2 baby;
    Vec2 zzz;
    Vec2 balloon;
    Vec2 arrow;
    /// The back row is drawn behind the front row.
    int zOrder;
};

// Indexed by slot. Slots 0 and 1 are the front row, 2 and 3 the back row, whose cradles stand 322
// higher.
constexpr std::array kPlaces{
    Places{{302, 12}, {302, 241}, {348, 239}, {434, 285}, {300, 310}, 1},
    Places{{722, 12}, {720, 241}, {769, 241}, {857, 285}, {723, 310}, 1},
    Places{{302, 334}, {302, 563}, {349, 570}, {429, 595}, {300, 622}, 0},
    Places{{722, 334}, {720, 563}, {778, 562}, {852, 598}, {723, 622}, 0},
};

/// How each baby's crying and drinking pictures are fitted to its sleeping one, so that the head stays on the pillow.
struct Fit {
    // Added to the size of the crying picture before the scale is worked out, so a larger margin
    // gives a smaller head.
    Size cryingMargin;
    float drinkingScale;
    float drinkingDrop;
};

// Indexed by baby, not by slot, because the fit belongs to the pictures.
constexpr std::array kFits{Fit{{15, 15}, 1, 16}, Fit{{0, 20}, 1, 22}, Fit{{25, 8}, 1.03F, 26}, Fit{{0, 20}, 1, 25}};

constexpr std::array kCradlePictures{"Scene04Tidur/Keranjang1Default.png", "Scene04Tidur/Keranjang2.png",
                                     "Scene04Tidur/Keranjang3.png"};

constexpr int kSignZ = 1;
constexpr int kCryingTag = 0;
constexpr int kSwingTag = 100;
constexpr float kSwingDegrees = 5;
/// How far the pillow travels to either side.
constexpr float kSwingReach = 20;

// File names count the babies from 1: baby 0 with the mood Tidur gives
// Scene04Tidur/Chara1Tidur_02.png.
FrameSet headFrames(CharaIndex baby, const char* mood) {
    return FrameSet(fmt::format("Scene04Tidur/Chara{}{}_02.png", baby + 1, mood));
}

// Grows from nothing in 2 seconds, holds for half a second and shrinks away in 1, so it can be
// repeated without a jump.
Action snore() {
    return sequence(scaleTo(2, 1), delay(0.5F), scaleTo(1, 0));
}

} // namespace

Cradle::Cradle(Layer& layer, CharaSlot slot) : slot_(slot), chara_(CustomVar::randomChara[slot]) {
    const Places& at = kPlaces[slot];
    babyRest = centred(at.baby);
    zzzRest = centred(at.zzz);
    cradleShadow = addPicture(layer, "Scene04Tidur/BayanganKasur.png", centred(at.cradle + Vec2{0, 115}));
    // With no cradle item in use, index 1 is taken, which is the second picture.
    cradle =
        addPicture(layer, kCradlePictures[CustomVar::itemInUse(kCradles).value_or(1)], centred(at.cradle), at.zOrder);
    // The anchor at the middle of the lower edge makes the cradle tilt about its rockers.
    cradle->setAnchor({0.5F, 0});
    baby = addPicture(layer, getSpriteFrameCharaTidur(chara_), babyRest, at.zOrder);
    zzz = addPicture(layer, "Scene04Tidur/Zzzz.png", zzzRest, kSignZ);
    zzz->setAnchor({0, 0});
    zzz->setScale(0);
    balloon = addPicture(layer, "BalonKata.png", centred(at.balloon), at.zOrder);
    arrowIcon = addPicture(layer, "Scene04Tidur/Panah.png", centred(at.arrow), kSignZ);
    bottleIcon = addPicture(layer, "Botol.png", centred(at.balloon), kSignZ);
    diaperIcon = addPicture(layer, "Scene04Tidur/Popok.png", centred(at.balloon), kSignZ);
    hideRequest();
}

void Cradle::animEffectTidur() {
    // The delay is part of the loop, so the slots snore in different rhythms: slot 0 every 3.5
    // seconds, slot 2 every 5.5.
    zzz->run(forever(sequence(delay(static_cast<float>(slot_)), snore())));
}

void Cradle::sudahTidur(Node& sign) {
    sign.run(forever(snore()));
}

void Cradle::ask(NapRequest request) {
    KirwaAudio::playEffect("sfx/balonKata");
    arrowIcon->setVisible(request == NapRequest::Rock);
    balloon->setVisible(request != NapRequest::Rock);
    bottleIcon->setVisible(isMilk(request));
    diaperIcon->setVisible(request == NapRequest::Diaper);
    // An endless snore would make the sign grow again. This also cancels the one that fallAsleep
    // has still waiting.
    zzz->stopAllActions();
    zzz->run(scaleTo(0.2F, 0));
    cry();
}

void Cradle::cry() {
    // The crying pictures are shared with other screens and are larger, so they are scaled to the sleeping head.
    baby->setFrame(getSpriteFrameCharaTidur(chara_));
    const Size asleep = baby->size();
    baby->setFrame(CustomVar::getSpriteFrameCharaMewek(chara_));
    const Size crying = baby->size();
    const Size margin = kFits[chara_].cryingMargin;
    baby->setScale(asleep.width / (crying.width + margin.width), asleep.height / (crying.height + margin.height));
    baby->run(forever(*CustomVar::getAnimateCharaMewek(chara_)), kCryingTag);
}

void Cradle::hideRequest() {
    for (Sprite* sign : {balloon, arrowIcon, bottleIcon, diaperIcon})
        sign->setVisible(false);
}

void Cradle::drink(std::function<void()> onEmpty) {
    KirwaAudio::playEffect("sfx/minum");
    drinking = true;
    hideRequest();
    // The crying loop would otherwise go on changing the frames under the drinking ones.
    baby->stopAction(kCryingTag);
    baby->setFrame(getSpriteFrameCharaMikCucu(chara_));
    baby->setScale(kFits[chara_].drinkingScale);
    baby->shift({0, -kFits[chara_].drinkingDrop});
    // Six frames of 0.2 seconds, played twice, so the bottle is empty after 2.4 seconds. The
    // drinking flag stays set until fallAsleep.
    baby->run(sequence(repeat(getAnimateCharaMikCucu(chara_), 2), call(std::move(onEmpty))));
}

void Cradle::doze() {
    baby->setFrame(getSpriteFrameCharaNgantuk(chara_));
    baby->run(getAnimateCharaNgantuk(chara_));
}

void Cradle::fallAsleep() {
    baby->stopAction(kCryingTag);
    baby->setScale(1);
    // Only drinking moves the baby down from its rest. A rocked baby may still be swinging here,
    // and its place is left to settle.
    if (std::exchange(drinking, false))
        baby->setPosition(babyRest);
    doze();
    zzz->run(sequence(delay(2.2F), callWithNode(sudahTidur)));
}

// Call it only when canBeRockedAt allows it, as a second call would run a second set of loops
// beside the first.
void Cradle::swingToward(Vec2 finger, const std::function<void()>& onSwing) {
    const Vec2 pull = finger - cradle->position();
    // Only a finger above the rockers and left of their middle pulls to the left.
    const float side = pull.x < 0 && pull.y >= 0 ? -1 : 1;
    const auto tilt = [](float toSide) { return rotateTo(1, toSide * kSwingDegrees); };
    // Baby and sign do not turn about the rockers, so they are carried 20 to either side of their
    // rest while they tilt with the cradle. The targets are fixed points, so the swing does not
    // drift.
    const auto ride = [&](Vec2 rest) {
        const Vec2 reach{side * kSwingReach, 0};
        return forever(
            sequence(spawn(tilt(side), moveTo(1, rest + reach)), spawn(tilt(-side), moveTo(1, rest - reach))));
    };
    // onSwing is called at the start of each tilt, once a second. Only the cradle's loop calls it,
    // so a swing is not counted again for baby and sign.
    cradle->run(forever(sequence(call(onSwing), tilt(side), call(onSwing), tilt(-side))), kSwingTag);
    baby->run(ride(babyRest), kSwingTag);
    zzz->run(ride(zzzRest), kSwingTag);
}

void Cradle::settle() {
    constexpr float kSeconds = 0.3F;
    KirwaAudio::playEffect("sfx/tempat_tidur_goyang");
    // The cradle only ever tilts, so its present position is its rest. Baby and sign are off
    // theirs and move back.
    for (const auto& [part, rest] : {std::pair{cradle, cradle->position()}, {baby, babyRest}, {zzz, zzzRest}}) {
        part->stopAction(kSwingTag);
        part->run(spawn(rotateTo(kSeconds, 0), moveTo(kSeconds, rest)));
    }
}

bool Cradle::canBeRockedAt(Vec2 point) const {
    // A drinking baby lies lower than its rest, and the ride around that rest would pull it away
    // from there.
    return isTouched(*cradle, point) && !isSwinging() && !drinking;
}

bool Cradle::balloonAt(Vec2 point) const {
    return isTouched(*balloon, point);
}

bool Cradle::isReachedBy(const Rect& bottle) const {
    return baby->boundingBox().intersects(bottle);
}

FrameRef Cradle::getSpriteFrameCharaTidur(CharaIndex baby) {
    return headFrames(baby, "Tidur").frame(4);
}

FrameRef Cradle::getSpriteFrameCharaNgantuk(CharaIndex baby) {
    return headFrames(baby, "Tidur").frame(2);
}

Action Cradle::getAnimateCharaNgantuk(CharaIndex baby) {
    // Ends on frame 4, which is also the sleeping picture, so the baby goes on looking asleep.
    return headFrames(baby, "Tidur").animation({{2, 3}, {3, 7}, 4}, 0.2F);
}

FrameRef Cradle::getSpriteFrameCharaMikCucu(CharaIndex baby) {
    return headFrames(baby, "MikCucu").frame(1);
}

Action Cradle::getAnimateCharaMikCucu(CharaIndex baby) {
    return headFrames(baby, "MikCucu").animation({1, 2, 3, 4, 2, 3}, 0.2F);
}

} // namespace game
