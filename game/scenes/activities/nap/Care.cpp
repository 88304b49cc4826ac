// Caring for the sleepers: a request is drawn, met by a touch, and the baby sleeps on.

#include "engine/base/Log.h"
#include "game/scenes/activities/nap/NapRequests.h"
#include "game/scenes/activities/nap/Scene04Tidur.h"
#include "game/scenes/common/AdPieces.h"
#include "game/scenes/common/Screen.h"

#include <utility>

namespace game {
namespace {

// Counted in half swings, since a cradle reports each change of direction.
constexpr int kSwingsToSleep = 6;
constexpr float kSecondsBetweenRequests = 2.5F;

// rChara is the slot that asks, and randomChara turns it into the baby lying there.
CharaIndex askingBaby() {
    return CustomVar::randomChara[CustomVar::rChara];
}

} // namespace

void Scene04Tidur::update(float /*seconds*/) {
    toys.step(cradles[1].top());
}

// Touches

bool Scene04Tidur::onTouchBegan(Vec2 point) {
    // Comes before the frozen check, so the truck's ad opens even while a baby falls asleep.
    openAdAt(point, {truck});
    if (frozen)
        return false;
    toys.pickUpAt(point);
    // A finger carries one thing. A bottle that came out under a toy would be left hanging.
    bottleDragging = !toys.toyDragging() && bottle.grabAt(point);
    // The first cradle that uses the touch ends the search, so one touch never acts on two of
    // them.
    for (CharaSlot slot = 0; slot < std::ssize(cradles); ++slot)
        if (touchSlot(slot, point))
            break;
    return true;
}

bool Scene04Tidur::touchSlot(CharaSlot slot, Vec2 point) {
    Cradle& cradle = cradles[slot];
    if (cradle.asksForNappyAt(point) && !toys.toyDragging()) {
        exits.leave(Exit::NappyChange);
        return true;
    }
    // Rocking is only armed here. The first move of the finger starts it, so a mere tap does not
    // swing the cradle.
    if (cradle.canBeRockedAt(point) && !bottleDragging && !napFinished) {
        rockedCradle = &cradle;
        rockArmed = true;
        return true;
    }
    return pay.collect(slot, point);
}

void Scene04Tidur::onTouchMoved(Vec2 point) {
    // Toy, then bottle, then cradle: the same order as in onTouchEnded, so what was moved is also
    // what is let go.
    if (toys.toyDragging())
        toys.dragTo(point);
    else if (bottleDragging)
        bottle.draggedBottle->setPosition(point);
    else if (std::exchange(rockArmed, false))
        rockedCradle->swingToward(point, [this] { sKeranjang(); });
}

void Scene04Tidur::onTouchEnded(Vec2 point) {
    if (toys.toyDragging())
        toys.dropAt(point);
    else if (bottleDragging)
        dropBottle();
    else if (rockedCradle && rockedCradle->isSwinging())
        rockedCradle->settle();
    bottleDragging = rockArmed = false;
    rockedCradle = nullptr;
    // The cradle has been settled above, so it no longer counts as swinging when a request is
    // drawn. This is the second chance for a draw that found no baby.
    if (!requestActive)
        GenerateRandomRequest();
}

// A baby wakes

void Scene04Tidur::GenerateRandomRequest() {
    // Ends the freeze that animateTidur began, and does so even when no request can be drawn.
    frozen = false;
    log::debug("sini 1");
    requestActive = NapRequests::draw([this](CharaSlot slot) { return cradles[slot].isSwinging(); });
    log::debug("sini3");
    if (!requestActive)
        return;
    requestShowing = true;
    KirwaAudio::stopAllEffects();
    KirwaAudio::playEffect("sfx/balonKata");
    crying.start(askingBaby());
    log::debug("sini4");
    askingCradle().ask(CustomVar::hasilRandom);
}

void Scene04Tidur::stopCrying() {
    requestShowing = false;
    crying.stop();
}

// It gets what it wants

void Scene04Tidur::sKeranjang() {
    KirwaAudio::playEffect("sfx/tempat_tidur_goyang");
    if (napFinished || !requestActive || CustomVar::hasilRandom != NapRequest::Rock)
        return;
    // The first swing counts at once and the others follow a second apart, so steady rocking meets
    // the request after 5 seconds. Letting go does not reset the count, so swings from several
    // touches add up.
    if (++swingCount >= kSwingsToSleep && requestShowing)
        animateTidur();
}

void Scene04Tidur::stop() {
    if (rockedCradle)
        rockedCradle->settle();
    frozen = true;
    // The wait matches the 0.3 seconds a cradle takes to settle. The request is checked again
    // afterwards because it may have been met meanwhile.
    after(*this, 0.3F, [this] {
        if (requestShowing)
            animateTidur();
    });
}

void Scene04Tidur::dropBottle() {
    Sprite& bottleDot = *bottle.draggedBottle;
    if (requestShowing && NapRequests::isMilk(CustomVar::hasilRandom) && askingCradle().isReachedBy(bottleDot)) {
        // Clears requestShowing before the drinking starts, so a second bottle dropped meanwhile
        // is not accepted and flies back.
        stopCrying();
        KirwaAudio::playEffect("sfx/minum");
        bottleDot.setVisible(false);
        askingCradle().drink([this] { animateTidur(); });
        return;
    }
    frozen = true;
    bottle.flyBack(call([this] { unfreeze(); }));
}

// It sleeps on

void Scene04Tidur::animateTidur() {
    swingCount = 0;
    frozen = true;
    stopCrying();
    KirwaAudio::playEffectLoop("sfx/chara_bobok");
    // After a nappy change the opening has seen to this.
    if (!std::exchange(CustomVar::habisdariPopok, false))
        askingCradle().fallAsleep();
    askingCradle().hideRequest();
    // The request is marked as met before allMet is asked, so that the last one ends the nap.
    // Until the next draw requestActive stays true, which keeps a lifted finger from drawing a
    // request early.
    NapRequests::meet();
    if (NapRequests::allMet())
        Selesai();
    else
        after(*this, kSecondsBetweenRequests, [this] { GenerateRandomRequest(); });
}

} // namespace game
