/*
 * Drives lunch as a chain of steps, from filling the blender to collecting the coins. The current
 * step decides what a touch may pick up, carry and drop, and a finished step enters the next one
 * through the STATE methods, often at the end of a timed action. While something animates, the
 * screen is frozen, and each such path must end in an unfreeze or the game stops answering. The
 * step counter and the selected index are reused between steps, so they mean something only
 * together with the current step.
 */
#include "game/scenes/activities/lunch/Scene03Maksi.h"

#include "game/scenes/activities/nap/Scene04Tidur.h"
#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Screen.h"
#include "game/scenes/shell/menu/SceneMenu.h"

#include <utility>

namespace game {

// The parts missing from this list are built by their initialisers in the header, in the order of
// declaration. So the diners come between background and table, whatever the order written here.
Scene03Maksi::Scene03Maksi()
    : exits(*this, frozen, {.ways = wayOut, .back = Exit::Home, .play = Exit::Nap, .closing = closeActivity}),
      background(addPicture(*this, "Scene03Maksi/BGMakan.png", centred(kMiddle))),
      table(addPicture(*this, "Scene03Maksi/Meja.png", centred({512, 137}))) {
    ads.applyBannerRule(topBar);
    listenToInput(*this);
    playOpening();
}

std::optional<Way> Scene03Maksi::wayOut(Exit exit) {
    switch (exit) {
    case Exit::Home:
        return Way{SceneMenu::scene, leaveWithMainTheme};
    case Exit::Nap:
        // The nap starts fresh, with new requests for every baby of the day.
        return Way{Scene04Tidur::scene, leaveWithInterstitial, [] { CustomVar::openScene = true; }};
    }
    // Reached only by a value outside the enum.
    return std::nullopt;
}

void Scene03Maksi::playOpening() {
    KirwaAudio::playGameTheme();
    frozen = true;
    diners.startGiggling();
    topBar.popIn();
    afterOpening();
}

void Scene03Maksi::afterOpening() {
    unfreeze();
    STATE1();
}

Action Scene03Maksi::thenUnfreeze() {
    return call([this] { unfreeze(); });
}

void Scene03Maksi::STATE1() {
    frozen = true;
    state = Step::Fill;
    stepCount = 0;
    blender.openLid();
    blender.rise();
    vegetables.slideIn();
    // The slowest plate arrives after 1.2 seconds, so the trays lie still by the time the player
    // may take one.
    run(sequence(delay(2.5F), thenUnfreeze(), call([this] { petunjuk(); })));
}

void Scene03Maksi::STATE2() {
    frozen = true;
    state = Step::SwitchOn;
    blender.closeLid();
    run(sequence(delay(0.5F), thenUnfreeze(), call([this] { petunjuk(); })));
}

void Scene03Maksi::animBlender() {
    frozen = true;
    blender.startMixing();
    vegetables.clearPlates();
    // The input stays frozen for the 5 seconds of mixing, which also covers the plates leaving.
    run(sequence(delay(5), thenUnfreeze(), call([this] { STATE3(); })));
}

void Scene03Maksi::STATE3() {
    state = Step::SwitchOff;
    petunjuk();
}

void Scene03Maksi::stopAnimBlender() {
    blender.stopMixing();
    unfreeze();
    STATE4();
}

void Scene03Maksi::STATE4() {
    state = Step::Pour;
    // The counter held the trays emptied and now starts again for the bowls.
    stepCount = 0;
    petunjuk();
}

void Scene03Maksi::STATE5() {
    state = Step::Feed;
    blender.sink();
}

void Scene03Maksi::Selesai() {
    state = Step::Pay;
    unfreeze();
    pay.Selesai();
}

// Feeding and paying have no hint, which is why taking a spoon sets dragging itself and does not
// go through pickUp.
void Scene03Maksi::petunjuk() {
    if (state == Step::Fill)
        hint.showTrays();
    else if (state == Step::SwitchOn || state == Step::SwitchOff)
        hint.showButton();
    else if (state == Step::Pour)
        hint.showPouring();
}

bool Scene03Maksi::onTouchBegan(Vec2 point) {
    // Asked before the frozen check, so the ads answer even during an animation.
    ads.touch(point);
    if (frozen)
        return false;
    switch (state) {
    case Step::Fill:
        if (const auto kind = vegetables.takeTrayAt(point)) {
            selected = *kind;
            pickUp();
        }
        break;
    case Step::SwitchOn:
    case Step::SwitchOff:
        if (blender.isButtonAt(point))
            pressBlenderButton();
        break;
    case Step::Pour:
        if (blender.takeJarAt(point))
            pickUp();
        break;
    case Step::Feed:
        if (const auto slot = diners.takeSpoonAt(point)) {
            selected = *slot;
            dragging = true;
        }
        break;
    case Step::Pay:
        pay.collectAt(point);
        break;
    }
    return true;
}

void Scene03Maksi::onTouchMoved(Vec2 point) {
    if (!dragging)
        return;
    if (state == Step::Fill)
        vegetables.carry(point);
    else if (state == Step::Pour)
        blender.carryJar(point);
    else if (state == Step::Feed && diners.carrySpoon(selected, point))
        dragging = false;
}

void Scene03Maksi::onTouchEnded(Vec2 point) {
    // Clears the drag whatever the step, so a lifted finger drops a thing at most once. A spoon
    // whose drag already ended in onTouchMoved is not dropped again.
    if (!std::exchange(dragging, false))
        return;
    if (state == Step::Fill)
        dropTray();
    else if (state == Step::Pour)
        dropJar();
    else if (state == Step::Feed)
        dropSpoon(point);
}

void Scene03Maksi::pickUp() {
    hint.stop();
    dragging = true;
}

void Scene03Maksi::pressBlenderButton() {
    frozen = true;
    hint.stop();
    // The step is read now and captured by value, so the delayed call follows the press that
    // caused it.
    const bool on = state == Step::SwitchOn;
    blender.turnButton(on);
    after(*this, 0.5F, [this, on] { on ? animBlender() : stopAnimBlender(); });
}

void Scene03Maksi::dropTray() {
    frozen = true;
    if (!blender.catches(vegetables.tray(selected).boundingBox())) {
        vegetables.returnTray(thenUnfreeze());
        return;
    }
    vegetables.park(selected, Blender::mouth());
    blender.dropPieces(selected);
    // removeChild works on the selected kind, so the unfreeze comes after it: a new tray taken
    // earlier would change the selection and lose its vegetables.
    run(sequence(delay(0.3F), call([this] { removeChild(); }), thenUnfreeze()));
    // The fourth tray leads on to STATE2 after 0.8 seconds, when its vegetables have been removed
    // at 0.3.
    if (++stepCount == kVegetableKinds)
        after(*this, 0.8F, [this] { STATE2(); });
}

void Scene03Maksi::dropJar() {
    if (const auto slot = diners.emptyBowlAt(blender.jar().boundingBox())) {
        frozen = true;
        // The bowl is counted before pour receives the count. With two babies the second bowl is
        // the last: the jar goes back onto its base, and STATE5 sinks the blender.
        const bool last = ++stepCount == CustomVar::jumlahChara;
        blender.pour(diners.bowlPlace(*slot), stepCount,
                     last ? sequence(Blender::backOntoBase(), thenUnfreeze(), call([this] { STATE5(); }))
                          : thenUnfreeze());
        diners.fillBowl(*slot, Blender::kTiltSeconds, Blender::kPourSeconds);
    } else if (stepCount == 0) {
        // Between two bowls the jar just stays where it is let go.
        frozen = true;
        blender.returnJar(thenUnfreeze());
    }
}

void Scene03Maksi::dropSpoon(Vec2 point) {
    frozen = true;
    // A spoon that misses goes back, and the screen is freed when it has returned.
    if (!diners.takesSpoonful(selected, point)) {
        diners.returnSpoon(thenUnfreeze());
        return;
    }
    diners.feed(selected, thenUnfreeze());
    // The meal ends 2 seconds after the spoonful that finishes the last baby.
    if (diners.allFinished())
        after(*this, 2, [this] { Selesai(); });
}

void Scene03Maksi::onKeyPressed(Key key) {
    if (key == Key::Back)
        exits.onBackKey(result.resultShown);
}

} // namespace game
