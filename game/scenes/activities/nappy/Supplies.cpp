/*
 * Sets out the bin, the trays, the clean nappy and the powder bottle beside the mat, and animates
 * them. A piece that is touched is handed to `carrying`, which moves it from then on and brings it
 * home, so shakePowder has to come after the powder was taken. The pulses have no end of their
 * own.
 */
#include "game/scenes/activities/nappy/Supplies.h"

#include "engine/scene/Particles.h"
#include "game/scenes/activities/nappy/BabyOnMat.h"
#include "game/scenes/common/Screen.h"

namespace game {
namespace {

/// Draws the eye to the thing that is needed next.
Action pulse(float widest) {
    // Each beat lasts 0.8 seconds and goes on until the sprite's actions are stopped. With 1.06
    // the picture swings between 1.06 wide by 0.97 high and 1 wide by 1.04 high.
    return forever(sequence(scaleTo(0.4F, widest, 0.97F), scaleTo(0.4F, 1, 1.04F)));
}

} // namespace

Supplies::Supplies(Layer& layer)
    : layer(layer), binClosed(KirwaRes::frame("Scene05GantiPopok/TempatSampah_01.png")),
      binOpen(KirwaRes::frame("Scene05GantiPopok/TempatSampah_02.png")) {
    bin = addPicture(layer, binClosed, leftAnchored({169, 145}));
    // The trays are never touched or changed again, so no pointer to them is kept.
    addPicture(layer, "Scene05GantiPopok/Bedaktatakan.png", centred({887, 413}));
    addPicture(layer, "Scene05GantiPopok/PopokTatakan.png", centred({889, 202}));
    cleanNappy = addPicture(layer, "Scene05GantiPopok/IconPopok.png", centred({888, 200}));
    powder = addPicture(layer, "Scene05GantiPopok/Bedak.png", centred({888, 479}), kOverBabyZ);
}

bool Supplies::take(Piece piece, Vec2 point) {
    Sprite& picture = piece == Piece::Powder ? *powder : *cleanNappy;
    // A miss changes nothing, so the caller may test another piece with the same point.
    if (!isTouched(picture, point))
        return false;
    carrying.take(picture);
    return true;
}

void Supplies::pulseBin() {
    bin->run(pulse(1.06F));
}

void Supplies::openBinFor(const Rect& box) {
    // The frame is chosen afresh on each call, so the lid shuts again as soon as the boxes part.
    // The lid goes by the nappy's box but binHolds by a single point, so an open lid does not yet
    // mean a hit.
    bin->setFrame(box.intersects(bin->boundingBox()) ? binOpen : binClosed);
}

bool Supplies::binHolds(Vec2 point) const {
    return isTouched(*bin, point);
}

void Supplies::takeIntoBin() {
    bin->stopAllActions();
    bin->setFrame(binOpen);
    after(*bin, 0.5F, [this] { TempatSampahGantiFrame(); });
}

Vec2 Supplies::binOpening() {
    return leftAnchored({170, 160});
}

void Supplies::pulsePowder() {
    powder->run(pulse(1.05F));
}

void Supplies::shakePowder(Vec2 over) {
    // Each shake ends where it began. Four of them take 3.2 seconds, and with both turns the
    // bottle is busy for 4.2 seconds before it flies home.
    const Action shake = sequence(moveBy(0.4F, {0, -20}), moveBy(0.4F, {0, 20}));
    powder->setPosition(over + Vec2{-20, 120});
    powder->run(sequence(rotateTo(0.5F, 180), call([this] { partikel(); }), repeat(shake, 4), rotateTo(0.5F, 0),
                         carrying.flightHome()));
}

void Supplies::partikel() {
    KirwaAudio::playEffect("sfx/bedak");
    ParticleSettings settings = ParticleSettings::firework();
    settings.total = 50;
    settings.duration = 2;
    // In half a second a pull of 1300 carries a grain about 160 units down, enough for the 110
    // between its start and the place being powdered.
    settings.life = {0.5F};
    settings.angle = {270, 90};
    settings.speed = {20, 40};
    settings.tangentialAcceleration = 10;
    settings.startSize = {20};
    // The grains start behind the bottle, and have half a second to get from there to the baby.
    settings.gravity = {0, -1300};
    Particles* grains = layer.add(std::make_unique<Particles>(settings), 2);
    KirwaRes::setParticleTexture(*grains, 0, "Scene05GantiPopok/BedakEfek2.png");
    grains->setPosition(powder->position() + Vec2{0, -10});
    powder->setZOrder(3);
}

void Supplies::pulseCleanNappy() {
    cleanNappy->run(pulse(1.06F));
}

void Supplies::takeCleanNappy() {
    // The sprite is only hidden, so the pointer stays valid.
    cleanNappy->setVisible(false);
}

} // namespace game
