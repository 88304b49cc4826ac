/*
 * Puts a baby together from five body pictures and a head whose face changes. Crying, calming down
 * and laughing each choose a still frame and an animation by the baby's index, and showFace puts
 * both on the head.
 */
#include "game/scenes/activities/nappy/BabyOnMat.h"

#include "game/scenes/common/Screen.h"

#include <fmt/core.h>

namespace game {
namespace {

struct BodyPart {
    const char* picture;
    Vec2 place;
    Vec2 anchor;
};

// The anchor says which point of the picture lies on the place: with {1, 0}, the first picture has
// its lower right corner at {493, 285}.
constexpr std::array kBody{
    BodyPart{"Scene05GantiPopok/BayiTanganKanan.png", {493, 285}, {1, 0}},
    BodyPart{"Scene05GantiPopok/BayiTanganKiri.png", {542, 289}, {0, 0}},
    BodyPart{"Scene05GantiPopok/BayiKakiBadan.png", {518, 272}, {0.5F, 0.5F}},
    BodyPart{"Scene05GantiPopok/BayiKakiKanan.png", {485, 246}, {1, 1}},
    BodyPart{"Scene05GantiPopok/BayiKakiKiri.png", {551, 243}, {0, 1}},
};

} // namespace

BabyOnMat::BabyOnMat(Layer& layer) {
    for (const BodyPart& part : kBody)
        addPicture(layer, part.picture, centred(part.place), kBabyZ)->setAnchor(part.anchor);
    // The head has no picture until one of the faces is shown.
    babyHead = addPicture(layer, FrameRef{}, centred({514, 465}), kBabyZ);
}

void BabyOnMat::cry(CharaIndex baby) {
    showFace(CustomVar::getSpriteFrameCharaMewek(baby), *CustomVar::getAnimateCharaMewek(baby));
}

void BabyOnMat::calmDown(CharaIndex baby) {
    showFace(CustomVar::getSpriteFrameCharaKepalaIdle(baby), *CustomVar::getAnimateCharaKepalaIdle(baby));
}

void BabyOnMat::laugh(CharaIndex baby) {
    // The sound files count from 1, so baby 0 laughs with chara_tertawa1.
    KirwaAudio::playEffect(fmt::format("sfx/chara_tertawa{}", baby + 1));
    showFace(CustomVar::getSpriteFrameCharaNgekek(baby), *CustomVar::getAnimateCharaNgekek(baby));
}

void BabyOnMat::showFace(FrameRef still, const Action& animation) {
    // The last face's animation repeats forever, and would go on changing the frame beside the new
    // one.
    babyHead->stopAllActions();
    babyHead->setFrame(std::move(still));
    babyHead->run(forever(animation));
}

} // namespace game
