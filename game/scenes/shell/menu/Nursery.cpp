/*
 * Draws the room and animates its baby, toys and lamp, either on a tap through touch or in turn
 * through startIntro. Both use the same play methods, most of which hand a sound, a motion and a
 * finish step to react. The ready flag of a decoration is its lock: it is cleared when a reaction
 * starts and set again by the finish step.
 */
#include "game/scenes/shell/menu/Nursery.h"

#include "game/core/FrameSet.h"
#include "game/scenes/common/Screen.h"

#include <algorithm>

namespace game {
namespace {

constexpr auto kBaby = "SceneMenu/CharaDay_01.png";
constexpr auto kTrain = "Scene02Bermain/ToyPurchasedKereta_01.png";
constexpr auto kLampUnlit = "SceneMenu/Lampu_01.png";
constexpr auto kLampLit = "SceneMenu/Lampu_02.png";
// Used in place of the picture's bounds. Its middle, (819, 237), lies close to where the baby is
// placed.
constexpr Rect kBabyTapArea{686, 106, 266, 262};
constexpr int kNightOpacity = 160;

} // namespace

Nursery::Nursery(Layer& layer) : layer_(layer), darkness_(addDimLayer(layer, 0, 1)) {
    addPicture(layer, "SceneMenu/BGMenu.png", centred(kMiddle));
    train_.picture = addPicture(layer, kTrain, centred({179, 196}));
    train_.picture->setScale(1.2F);
    bottle_.picture = addPicture(layer, "SceneMenu/BotolSusu.png", centred({674, 69}));
    baby_.picture = addPicture(layer, kBaby, centred({819, 224}));
    // The frames run up and back without repeating 1 or 4 at the turns, so the loop has no pause.
    baby_.picture->run(forever(FrameSet(kBaby).animation({1, 2, 3, 4, 3, 2}, 0.2F)));
    addPicture(layer, "SceneMenu/FGMenu.png", centred({83, 175}))->setVisible(false);
    teddy_.picture = addPicture(layer, "SceneMenu/BonekaTeddy.png", centred({256, 75}));
    duck_.picture = addPicture(layer, "SceneMenu/Bonekabebek.png", centred({379, 80}));
    cable_ = addPicture(layer, "SceneMenu/LampuKabel.png", centred({136, 767}));
    // Hung by its top edge, so that rotating it swings the lower end.
    cable_->setAnchor({0.5F, 1});
    lamp_.picture = addPicture(layer, kLampLit, centred({136, 421}));
}

void Nursery::startIntro() {
    cable_->run(forever(sequence(rotateTo(2, 5), rotateTo(2, -5))));
    // The lamp turns about its own middle, so it has to be moved as well to stay on the cable. It
    // hangs 346 units below the cable's top, and 5 degrees of swing shift that point by about 30:
    // from x 136 to 106 or 166. Both loops need the same timing to stay together.
    lamp_.picture->run(forever(sequence(spawn(moveTo(2, centred({106, 411})), rotateTo(2, 5)),
                                        spawn(moveTo(2, centred({166, 411})), rotateTo(2, -5)))));
    // The baby starts after 4 seconds, the bottle after 6, the duck after 8, the train after 10
    // and the teddy after 12. One that is still reacting to a tap then is skipped by react.
    layer_.run(sequence(delay(4), callStep(&Nursery::playAnimCharaDay),  //
                        delay(2), callStep(&Nursery::playAnimBotolSusu), //
                        delay(2), callStep(&Nursery::playAnimBebek),     //
                        delay(2), callStep(&Nursery::playKereata),       //
                        delay(2), callStep(&Nursery::playAnimBonekaBeruang)));
}

bool Nursery::touch(Vec2 point) {
    struct Target {
        Rect area;
        bool ready;
        Step reaction;
    };
    // Where areas overlap, the earlier entry wins. One that is not ready is passed over, and the
    // tap can reach a later entry at the same point.
    const std::array targets{
        Target{centredArea(kBabyTapArea), baby_.ready, &Nursery::playAnimCharaDay},
        Target{bottle_.picture->boundingBox(), bottle_.ready, &Nursery::playAnimBotolSusu},
        Target{duck_.picture->boundingBox(), duck_.ready, &Nursery::playAnimBebek},
        Target{teddy_.picture->boundingBox(), teddy_.ready, &Nursery::playAnimBonekaBeruang},
        Target{train_.picture->boundingBox(), train_.ready, &Nursery::playKereata},
        Target{lamp_.picture->boundingBox(), lamp_.ready, &Nursery::playAnimLampu},
    };
    const auto hit = std::ranges::find_if(
        targets, [point](const Target& target) { return target.ready && target.area.contains(point); });
    if (hit == targets.end())
        return false;
    (this->*hit->reaction)();
    return true;
}

// The action holds a bare pointer to this object, which must therefore outlive the actions still
// running.
Action Nursery::callStep(Step step) {
    return call([this, step] { (this->*step)(); });
}

bool Nursery::react(Decoration& decoration, const char* sound, const Action& motion, Step finish) {
    if (!decoration.ready)
        return false;
    decoration.ready = false;
    KirwaAudio::playEffect(sound);
    // Only the finish step makes the decoration ready again, so stopping the motion early would
    // leave it deaf to taps.
    decoration.picture->run(sequence(motion, callStep(finish)));
    return true;
}

void Nursery::playAnimCharaDay() {
    react(baby_, "sfx/chara_tertawa1", jumpBy(1, {}, 50, 2), &Nursery::bCharaDayFinish);
}

void Nursery::playAnimBotolSusu() {
    react(bottle_, "sfx/vas", sequence(hop(0.8F, 40), hop(0.25F, 7)), &Nursery::bBotolSusuFinish);
}

void Nursery::playAnimBebek() {
    react(duck_, "sfx/mainan", sequence(bounceOut(scaleTo(0.8F, 1.3F)), sineOut(scaleTo(0.7F, 1))),
          &Nursery::bBebekFinish);
}

void Nursery::playKereata() {
    // The endless frame animation starts only if react accepted the run; otherwise each refused
    // call would stack another one on the train.
    if (react(train_, "sfx/sepur", sequence(moveBy(0.9F, {40, 0}), moveBy(1.1F, {-40, 0})), &Nursery::bKeretaFinish))
        train_.picture->run(forever(FrameSet(kTrain).animation({1, 2, 3, 4, 5, 6, 7, 8}, 0.2F)));
}

void Nursery::bKeretaFinish() {
    // The frame animation never ends by itself. Stopping everything loses nothing of the run, as
    // this is the last step of its sequence.
    train_.picture->stopAllActions();
    train_.ready = true;
}

void Nursery::playAnimBonekaBeruang() {
    react(teddy_, "sfx/yipi", sequence(moveBy(1, {0, 85}), callWithNode(animasiBoneka), moveBy(1, {0, -85})),
          &Nursery::bBonekaFinish);
}

void Nursery::animasiBoneka(Node& doll) {
    // Four turns of 0.25 seconds fill the one second of the way down, and they add up to zero, so
    // the bear lands upright.
    doll.run(sequence(rotateBy(0.25F, 5), rotateBy(0.25F, -5), rotateBy(0.25F, -5), rotateBy(0.25F, 5)));
}

void Nursery::playAnimLampu() {
    // Does not go through react, because the reaction runs on the darkness and not on the lamp's
    // picture, which keeps swaying. The ready check is left to touch.
    lamp_.ready = false;
    lampOn_ = !lampOn_;
    // Cuts off the previous click, so that quick switching does not overlap the sounds. The first
    // time, lampSound_ is still kNoEffect.
    KirwaAudio::stop(lampSound_);
    lampSound_ = KirwaAudio::playEffect(lampOn_ ? "sfx/nyala" : "sfx/tombolblender");
    KirwaRes::initSprite(*lamp_.picture, lampOn_ ? kLampLit : kLampUnlit);
    darkness_->run(sequence(fadeTo(0.5F, lampOn_ ? 0 : kNightOpacity), callStep(&Nursery::bLampuFinish)));
}

} // namespace game
