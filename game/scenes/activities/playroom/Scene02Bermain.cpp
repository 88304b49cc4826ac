/*
 * Runs the play room as a loop of milk requests: a baby asks, a bottle dropped on that baby starts
 * the drink, and the end of the drink leads to the next request or to the end of play. Toys run
 * beside that loop, moved on each frame by update() and handed to a baby when dropped on one. The
 * touch handlers share `frozen`, which blocks new drags while a request is being set up, while a
 * missed bottle flies back and once play has ended.
 */
#include "game/scenes/activities/playroom/Scene02Bermain.h"

#include "game/scenes/activities/lunch/Scene03Maksi.h"
#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Screen.h"
#include "game/scenes/shell/menu/SceneMenu.h"

namespace game {

Scene02Bermain::Scene02Bermain()
    : exits(*this, frozen, {.ways = wayOut, .back = Exit::Home, .play = Exit::Lunch, .closing = closeActivity}),
      background(addPicture(*this, "Scene02Bermain/BGMain.png", centred(kMiddle))),
      shelf(addPicture(*this, "Scene02Bermain/Rak.png", centred({512, 475}))) {
    topBar.applyBannerRule({clock.wallClock}, {bottle.panel(), bottle.button()});
    listenToInput(*this);
    playOpening();
    toys.addNewSpriteAtPosition();
}

std::optional<Way> Scene02Bermain::wayOut(Exit exit) {
    switch (exit) {
    case Exit::Home:
        return Way{SceneMenu::scene, leaveWithMainTheme};
    case Exit::Lunch:
        return Way{Scene03Maksi::scene, leaveWithInterstitial};
    }
    // Reached only by a value outside the enum, since both cases return.
    return std::nullopt;
}

void Scene02Bermain::playOpening() {
    KirwaAudio::playGameTheme(3);
    frozen = true;
    topBar.popIn();
    startSulkTimers();
    afterOpening();
}

void Scene02Bermain::afterOpening() {
    frozen = false;
    randomMintaMilk();
}

void Scene02Bermain::startSulkTimers() {
    struct SulkTimer {
        float seconds;
        void (Scene02Bermain::*tick)();
    };
    static constexpr PlayBabies::PerBaby<SulkTimer> kTimers{{{30, &Scene02Bermain::scheduleChara0},
                                                             {34, &Scene02Bermain::scheduleChara1},
                                                             {38, &Scene02Bermain::scheduleChara2},
                                                             {40, &Scene02Bermain::scheduleChara3}}};
    // Only the babies present get a timer: with two, just those of 30 and 34 seconds start. The
    // count must not exceed the table's four entries.
    for (const SulkTimer& timer : std::span(kTimers).first(babies.count()))
        startTimer(timer.seconds, [this, timer] { (this->*timer.tick)(); });
}

void Scene02Bermain::randomMintaMilk() {
    babies.askForMilk(milk.drawNext());
    // After a drink the room is still frozen from animBalikIdle(), so this short wait is what
    // hands it back to the player.
    after(*this, 0.2F, [this] { unfreeze(); });
}

void Scene02Bermain::animBalikIdle(CharaSlot slot) {
    frozen = true;
    babies.sitIdle(slot);
    hapusArrayMinum();
}

void Scene02Bermain::hapusArrayMinum() {
    // Counted before the test, so that the last drink leads to Selesai() and not to one more
    // request.
    milk.countDrink();
    milk.allDone() ? Selesai() : randomMintaMilk();
}

void Scene02Bermain::Selesai() {
    frozen = true;
    // This stops the world as well as the sulking.
    stopAllTimers();
    toys.tidyUp();
    for (CharaSlot slot = 0; slot < babies.count(); ++slot)
        babies.laugh(slot);
    pay.setZOrder(10);
    pay.Selesai();
}

void Scene02Bermain::update(float /*seconds*/) {
    toys.step(babies.pictures());
    // Follows the world's step, so that a held toy ends the frame in its baby's lap and not where
    // the step left it.
    babies.holdToys();
}

bool Scene02Bermain::onTouchBegan(Vec2 point) {
    clock.touch(point);
    // Stands before the test of `frozen`, because the coins pop after Selesai() has frozen the
    // room and must still be collectable.
    pay.collectAt(point);
    if (frozen)
        return false;
    if (const auto toy = toys.pickUpAt(point))
        babies.takeToyAway(*toy);
    else // One finger carries one thing, also where a toy lies over the button.
        bottle.grabAt(point);
    return true;
}

void Scene02Bermain::onTouchMoved(Vec2 point) {
    if (toys.draggingToy())
        toys.dragTo(point);
    else if (bottle.held())
        bottle.carry(point);
}

void Scene02Bermain::onTouchEnded(Vec2 point) {
    if (toys.draggingToy())
        dropToy(point);
    else if (bottle.held())
        dropBottle(point);
}

void Scene02Bermain::dropToy(Vec2 point) {
    // The drag is ended first, even when play is over and no baby may take the toy any more.
    const ToySlot toy = toys.dropAt(point);
    if (milk.allDone())
        return;
    if (const auto slot = babies.takerAt(point))
        babies.giveToy(*slot, toy);
}

void Scene02Bermain::dropBottle(Vec2 point) {
    if (const CharaSlot slot = milk.asking(); babies.takesBottle(slot, point)) {
        bottle.give();
        milk.startDrinking();
        // `slot` is captured by value, so the callback seats the baby that drank, whichever baby
        // is asking by then.
        return babies.drink(slot, call([this, slot] { animBalikIdle(slot); }));
    }
    frozen = true;
    bottle.flyBack(sequence(hide(), call([this] { unfreeze(); })));
}

void Scene02Bermain::onKeyPressed(Key key) {
    if (key == Key::Back)
        exits.onBackKey(result.resultShown);
}

} // namespace game
