// What each drag of the nappy change does, up to the start of the next step.

#include "engine/scene/Particles.h"
#include "game/scenes/activities/nappy/Scene05GantiPopok.h"
#include "game/scenes/common/Screen.h"

namespace game {
namespace {

// How far the finger must go past the middle of a tab to move it.
constexpr float kOpenTabPull = 10;
constexpr float kCloseTabPull = 20;

// Read with the index of the patch, so there must be at least as many times as patches.
constexpr std::array kPatchFadeSeconds{2.0F, 2.1F, 2.2F};

} // namespace

// Ending the drag here makes onTouchMoved() ignore the rest of the same finger's movement. The
// next piece needs a new touch.
void Scene05GantiPopok::fold(Sprite& from, Sprite& to) {
    KirwaAudio::playEffect("sfx/popokBuka");
    from.setVisible(false);
    to.setVisible(true);
    dragging = false;
}

// Runs on every move of the finger. Until the pull is long enough it returns early, so that only a
// tab that really folded is counted. The left tab alone ends the repeating of the cry, whichever
// tab comes first.
void Scene05GantiPopok::pullTabOpen(Vec2 point) {
    if (selectedTab == Side::Left && point.x < closedLeftTab->position().x - kOpenTabPull) {
        fold(*closedLeftTab, *openLeftTab);
        crying.stopRepeating();
    } else if (selectedTab == Side::Right && point.x > closedRightTab->position().x + kOpenTabPull) {
        fold(*closedRightTab, *openRightTab);
    } else {
        return;
    }
    if (++tabsDone == 2)
        STATE2();
}

void Scene05GantiPopok::foldFrontDown() {
    fold(*closedFront, *openFront);
    mess->setVisible(true);
    mess->setZOrder(3);
    STATE3();
}

void Scene05GantiPopok::rollUpNappy() {
    KirwaAudio::playEffect("sfx/ambil_itunya_popok");
    // Each picture slides to where the rolled nappy sits and hides on arrival: the tabs after 0.03
    // seconds, the front and the mess after 0.04. All of them are gone well before the 0.25 second
    // pause ends.
    const auto intoRoll = [this](float seconds) { return sequence(moveTo(seconds, dirtyNappy->position()), hide()); };
    openLeftTab->run(intoRoll(0.03F));
    openRightTab->run(intoRoll(0.03F));
    openFront->run(intoRoll(0.04F));
    mess->run(intoRoll(0.04F));
    popIn(*dirtyNappy, 0.04F, 0.2F);
    dragging = false;
    // Frozen, so that a quick second drag cannot finish the step again.
    frozen = true;
    after(*this, 0.25F, [this] {
        unfreeze();
        STATE4();
    });
}

void Scene05GantiPopok::dropNappyInBin() {
    frozen = true;
    // Tells onTouchEnded() and later touches that the piece has arrived. STATE5() clears it for
    // the next piece.
    itemPlaced = true;
    // The pulse from STATE4() repeats forever and has to be stopped by hand.
    bin->stopAllActions();
    bin->setFrame(binOpen);
    after(*bin, 0.5F, [this] { TempatSampahGantiFrame(); });
    dirtyNappy->setZOrder(0);
    dirtyNappy->setPosition(leftAnchored({170, 160}));
    // The fall and the shrinking run together for 0.3 seconds, then come the sound and the hiding,
    // all inside the half second before STATE5().
    dirtyNappy->run(sequence(spawn(moveBy(0.3F, {0, -70}), scaleTo(0.3F, 0)), call(situnya_masuk_sampah), hide()));
    after(*this, 0.5F, [this] {
        unfreeze();
        STATE5();
    });
}

void Scene05GantiPopok::situnya_masuk_sampah() {
    KirwaAudio::playEffect("sfx/itunya_masuk_sampah");
}

void Scene05GantiPopok::powderBaby() {
    dragging = false;
    itemPlaced = true;
    frozen = true;
    // Down 20 and up 20 again, so the bottle ends each shake where it began.
    const Action shake = sequence(moveBy(0.4F, {0, -20}), moveBy(0.4F, {0, 20}));
    powder->setPosition(powderPatch[1]->position() + Vec2{-20, 120});
    // Turning takes 0.5 seconds, four shakes 3.2, turning back 0.5 and the flight home 0.5: 4.7 in
    // all. The 5.2 second wait below must stay longer than that, or the next step would begin with
    // the bottle still moving.
    powder->run(sequence(rotateTo(0.5F, 180), call([this] { partikel(); }), repeat(shake, 4), rotateTo(0.5F, 0),
                         moveTo(0.5F, grabStart)));
    for (std::size_t index = 0; index < powderPatch.size(); ++index)
        powderPatch[index]->run(sequence(delay(1.5F), fadeIn(kPatchFadeSeconds[index])));
    after(*this, 5.2F, [this] {
        unfreeze();
        STATE6();
    });
}

void Scene05GantiPopok::partikel() {
    KirwaAudio::playEffect("sfx/bedak");
    ParticleSettings settings = ParticleSettings::firework();
    settings.total = 50;
    settings.duration = 2;
    settings.life = {0.5F};
    settings.angle = {270, 90};
    settings.speed = {20, 40};
    settings.tangentialAcceleration = 10;
    settings.startSize = {20};
    // The grains start behind the bottle, and have half a second to get from there to the baby.
    settings.gravity = {0, -1300};
    // In half a second this gravity alone pulls a grain down by 1300 * 0.5 * 0.5 / 2 = 162. The
    // grains start 110 above the middle patch, so they reach it before they die.
    Particles* grains = add(std::make_unique<Particles>(settings), 2);
    KirwaRes::setParticleTexture(*grains, 0, "Scene05GantiPopok/BedakEfek2.png");
    grains->setPosition(powder->position() + Vec2{0, -10});
    // One above the depth of the grains, which keeps them behind the bottle.
    powder->setZOrder(3);
}

void Scene05GantiPopok::layCleanNappy() {
    cleanNappy->setVisible(false);
    layOutOpenNappy(true);
    crying.stop();
    showFace(CustomVar::getSpriteFrameCharaKepalaIdle(baby()), *CustomVar::getAnimateCharaKepalaIdle(baby()));
    // Nothing is folded here, so the drag is ended by hand.
    dragging = false;
    STATE7();
}

void Scene05GantiPopok::foldFrontUp() {
    fold(*openFront, *closedFront);
    for (Sprite* patch : powderPatch)
        patch->setVisible(false);
    STATE8();
}

// The mirror of pullTabOpen(): the left tab goes right and the right tab goes left, both towards
// the middle. The second one to close ends the change.
void Scene05GantiPopok::pushTabClosed(Vec2 point) {
    if (selectedTab == Side::Left && point.x > openLeftTab->position().x + kCloseTabPull)
        fold(*openLeftTab, *closedLeftTab);
    else if (selectedTab == Side::Right && point.x < openRightTab->position().x - kCloseTabPull)
        fold(*openRightTab, *closedRightTab);
    else
        return;
    if (++tabsDone == 2)
        Selesai();
}

} // namespace game
