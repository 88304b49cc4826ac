#include "game/scenes/activities/lunch/Blender.h"

#include "game/core/FrameSet.h"
#include "game/scenes/common/Screen.h"

#include <fmt/core.h>

#include <algorithm>

namespace game {
namespace {

struct Piece {
    Vegetable kind;
    Vec2 place;
    bool upsideDown = false;
};

/// Where the chopped pieces land in the glass, from the back to the front.
constexpr std::array pieceSlots{
    Piece{Carrot, {495, 160}},   Piece{Tomato, {500, 154}, true}, Piece{Tomato, {508, 169}},
    Piece{Potato, {500, 129}},   Piece{Potato, {510, 162}},       Piece{Broccoli, {500, 127}},
    Piece{Broccoli, {508, 157}}, Piece{Broccoli, {472, 132}},     Piece{Broccoli, {460, 202}},
    Piece{Broccoli, {506, 185}}, Piece{Broccoli, {536, 205}},
};
/// By kind.
constexpr std::array kPiecePictures{"Scene03Maksi/BrokoliPotongan.png", "Scene03Maksi/WortelPotonganBlender.png",
                                    "Scene03Maksi/KentangPotonganBlender.png", "Scene03Maksi/TomatPotonganBlender.png"};

/// How the jar is held, counted from the bowl.
struct Pose {
    Vec2 jar;
    float degrees;
    Vec2 pouringPicture;
};

/// For the first two bowls, and for the last two, when little is left.
constexpr std::array kPoses{Pose{{130, 94}, -45, {80, 100}}, Pose{{112, 196}, -75, {80, 150}}};

constexpr Vec2 kRise{0, 300};
/// The jar in the hand is in front of the bowls.
constexpr int kCarriedZ = 3;

/// The point, or the nearest one to it where the whole picture stays on the screen.
Vec2 onScreen(const Sprite& picture, Vec2 point) {
    // Half the size is the margin: a picture 200 wide on a screen 1024 wide keeps its centre
    // between 100 and 924. The picture must not be larger than the screen, since `std::clamp`
    // needs its lower bound not to exceed the upper.
    const Vec2 half = picture.size().center();
    return {std::clamp(point.x, half.x, GlobalVar::winSize.width - half.x),
            std::clamp(point.y, half.y, GlobalVar::winSize.height - half.y)};
}

} // namespace

Blender::Blender(Layer& layer)
    : mixAnimation(FrameSet("Scene03Maksi/BlenderMixing_01.png").animation({2, 1, 3, 4}, 0.2F)),
      pourFrames{KirwaRes::frame("Scene03Maksi/BlenderTuang_02.png"),
                 KirwaRes::frame("Scene03Maksi/BlenderTuang_03.png")},
      carrying({.place = [this](Vec2 finger) { return onScreen(*blenderJar, finger); }, .carriedZ = kCarriedZ}) {
    const auto addPart = [&layer](const char* picture, Vec2 rest) {
        return addPicture(layer, picture, centred(rest) - kRise);
    };
    blenderWater = addPart("Scene03Maksi/BlenderAir.png", {498, 174});
    // The jar is made at its final place, not below the screen, and stays hidden until mixing.
    // That is why `rise` leaves it out.
    blenderJar = addPicture(layer, "Scene03Maksi/BlenderMixing_02.png", centred({511, 183}));
    blenderJar->setVisible(false);
    // Made after the water and before the glass, so that the pieces lie between them.
    // `blenderPieces` must have at least as many places as `pieceSlots`, now 11 each, or this
    // writes past its end.
    std::ranges::transform(pieceSlots, blenderPieces.begin(), [&layer](const Piece& piece) {
        Sprite* picture = addPicture(layer, kPiecePictures[piece.kind], mouth());
        picture->setScale(0);
        picture->setFlippedY(piece.upsideDown);
        return picture;
    });
    blenderGlass = addPart("Scene03Maksi/BlenderGelas.png", {511, 183});
    blenderLid = addPart("Scene03Maksi/BlenderTutup.png", {569, 254});
    // The lid turns about its lower right corner, so it swings open like a hinge.
    blenderLid->setAnchor({1, 0});
    blenderBase = addPart("Scene03Maksi/BlenderMesinBawah.png", {497, 60});
    blenderButton = addPart("Scene03Maksi/BlenderButton.png", {498, 52});
    blenderGlassBottom = addPart("Scene03Maksi/BlenderGelasBawah.png", {498, 92});

    // Never seen: only its box matters.
    dropZone = addPicture(layer, "PintuKanan.png", centred({480, 334}));
    dropZone->setScale(0.8F, 0.7F);
    // Made transparent and not hidden. `catches` compares boxes only, so the scale above sets how
    // generous the target is.
    dropZone->setOpacity(0);
    pouringJar = addPicture(layer, pourFrames[0], {}, 10);
    pouringJar->setVisible(false);
}

void Blender::rise() {
    for (Sprite* part : {blenderGlass, blenderLid, blenderGlassBottom, blenderWater, blenderBase, blenderButton})
        part->run(backOut(moveBy(0.5F, kRise)));
}

void Blender::sink() {
    // The glass, lid, bottom and water are left out because `startMixing` has already faded them
    // away.
    for (Sprite* part : {blenderJar, blenderBase, blenderButton})
        part->run(backIn(moveBy(0.5F, -kRise)));
}

void Blender::openLid() {
    KirwaAudio::playEffect("sfx/tutupBlender");
    blenderLid->run(rotateTo(0.5F, 55));
}

void Blender::closeLid() {
    KirwaAudio::playEffect("sfx/tutupBlender");
    blenderLid->run(rotateTo(0.5F, 0));
}

Vec2 Blender::mouth() {
    return centred({487, 279});
}

void Blender::dropPieces(int kind) {
    KirwaAudio::playEffect("sfx/sayurmasuk");
    // Several pieces can share a kind: broccoli sends six into the glass, carrot one. Each grows
    // from nothing while it falls from the mouth.
    for (std::size_t index = 0; index < pieceSlots.size(); ++index)
        if (const Piece& piece = pieceSlots[index]; piece.kind == kind)
            blenderPieces[index]->run(
                sequence(delay(0.2F), spawn(backOut(moveTo(0.5F, centred(piece.place))), backOut(scaleTo(0.5F, 1)))));
}

bool Blender::isButtonAt(Vec2 point) const {
    return isTouched(*blenderButton, point);
}

void Blender::turnButton(bool on) {
    KirwaAudio::playEffect("sfx/tombolblender");
    blenderButton->run(rotateTo(0.5F, on ? 45 : 0));
}

void Blender::startMixing() {
    KirwaAudio::playEffectLoop("sfx/blender");
    for (Sprite* piece : blenderPieces)
        piece->run(fadeOut(1));
    for (Sprite* part : {blenderGlass, blenderLid, blenderGlassBottom, blenderWater})
        part->run(fadeOut(1));
    blenderJar->setZOrder(1);
    // Opacity goes to 0 before the jar is shown, so it does not flash up before fading in as the
    // parts fade out.
    blenderJar->setOpacity(0);
    blenderJar->setVisible(true);
    blenderJar->run(fadeIn(1));
    // Run next to the fade and not after it, so the contents already whirl while the jar appears.
    blenderJar->run(forever(mixAnimation));
}

void Blender::stopMixing() {
    KirwaAudio::stopAllEffects();
    // The loop must end before the picture changes, or its next frame would replace the full jar.
    // This also cuts off the one-second fade-in, so mixing has to last at least that long for the
    // jar to be opaque.
    blenderJar->stopAllActions();
    KirwaRes::initSprite(*blenderJar, "Scene03Maksi/BlenderPenuh.png");
}

bool Blender::takeJarAt(Vec2 point) {
    if (!isTouched(*blenderJar, point))
        return false;
    carrying.take(*blenderJar);
    return true;
}

void Blender::carryJar(Vec2 point) {
    carrying.follow(point);
    pouringJar->setPosition(onScreen(*pouringJar, point));
    pouringJar->setZOrder(kCarriedZ);
}

void Blender::pour(Vec2 bowl, int count, const Action& then) {
    // `count` starts at 1: bowls 1 and 2 use pose 0, and bowls 3 and 4 the steeper pose 1. The
    // same index picks the tilted picture.
    const int pose = count <= 2 ? 0 : 1;
    blenderJar->run(sequence(moveTo(0.2F, bowl + kPoses[pose].jar), rotateTo(0.5F, kPoses[pose].degrees), hide(),
                             delay(kPourSeconds), call([this, count] { gantiGambar(count); }), show(),
                             rotateTo(0.5F, 0), then));
    pouringJar->setFrame(pourFrames[pose]);
    pouringJar->setPosition(bowl + kPoses[pose].pouringPicture);
    pouringJar->run(sequence(delay(kTiltSeconds), show(), call(sNuangBubur), delay(kPourSeconds), hide()));
}

Action Blender::backOntoBase() {
    return moveTo(0.5F, centred({511, 184}));
}

void Blender::gantiGambar(int bowlsFilled) {
    KirwaRes::initSprite(*blenderJar, fmt::format("Scene03Maksi/BlenderKalong{}.png", bowlsFilled));
}

void Blender::sNuangBubur() {
    KirwaAudio::playEffect("sfx/nuangbubur");
}

} // namespace game
