// The steps of the bath, and the touches that play them.

#include "game/scenes/activities/bath/Scene06Mandi.h"
#include "game/scenes/activities/bath/Spots.h"
#include "game/scenes/common/AdPieces.h"
#include "game/scenes/common/Screen.h"
#include "game/scenes/common/Turns.h"

#include <utility>

namespace game {
namespace {

/// By `BathTask`.
constexpr std::array requestPicture{"Scene06Mandi/MandiRequestKorek.png", "Scene06Mandi/MandiRequestPotongKuku.png",
                                    "Scene06Mandi/MandiRequestSikat.png"};

// Plays the bath as a chain of steps, from soap to the button for the next baby. The `STATE`
// methods start a step through `enter`, which clears the progress and sets the step's tool
// pulsing. A press on the tool picks it up, moves go to the handler of the current step, and
// letting go sends the tool back or leaves it where it is. `dragging` means that a tool is in
// hand, and `frozen` keeps the steps from taking new touches while something moves.
constexpr int kHeldZ = 1;

} // namespace

// The steps.

void Scene06Mandi::enter(Step step) {
    // The step is set before the hint, because `petunjuk` finds its tool through it.
    state = step;
    doneCount = 0;
    toolHit = false;
    petunjuk();
}

void Scene06Mandi::STATE1() {
    enter(Step::Soap);
}

void Scene06Mandi::STATE2() {
    enter(Step::Shampoo);
}

void Scene06Mandi::STATE3() {
    // The foam finished under the soap is marked open again, so that the water can work on it.
    for (Sprite* foam : bather.foam)
        foam->setTag(kSpotOpen);
    enter(Step::Shower);
}

void Scene06Mandi::STATE4() {
    KirwaAudio::playEffect("sfx/balonKata");
    enter(Step::Request);
    // Taps wait until the balloon has popped in, 0.2 seconds later.
    frozen = true;
    // The same request never comes twice in a row: after 1, only 0 or 2 can follow. The choice is
    // stored for the tap on the balloon and for the next draw.
    const int task = randomOtherThan(static_cast<int>(CustomVar::randomTerakhir), 0, 2);
    CustomVar::randomTerakhir = static_cast<BathTask>(task);
    KirwaRes::initSprite(*requestIcon, requestPicture[task]);
    popIn(*requestIcon, 0, 0.2F);
    popIn(*balloon, 0, 0.2F);
    after(*this, 0.2F, [this] { unfreeze(); });
}

void Scene06Mandi::STATE5() {
    enter(Step::Towel);
}

void Scene06Mandi::STATE6() {
    enter(Step::Coin);
    pay.Selesai();
}

void Scene06Mandi::onCoinArrived() {
    // The index counts from 0, so with 3 babies the one at 2 is the last and opens the result. Any
    // other leads on to the next baby's button.
    if (CustomVar::idxCharaMandi == CustomVar::jumlahChara - 1)
        result.openAfter(1, [this] { frozen = true; });
    else
        after(*this, 1, [this] { STATE7(); });
}

void Scene06Mandi::STATE7() {
    enter(Step::BabyButton);
    hintHand->setVisible(true);
    hintHand->setOpacity(225);
    hintHand->setPosition(babyButton->position() + Vec2{70, -50});
    hintHand->run(forever(blink(2, 4)));
}

void Scene06Mandi::petunjuk() {
    // The soap is small, so it pulses faster and further.
    const float seconds = state == Step::Soap ? 0.3F : 0.6F;
    const float stretch = state == Step::Soap ? 1.2F : 1.04F;
    // The request, the coin and the baby button have no tool, so nothing pulses for them.
    if (Sprite* item = tool())
        item->run(forever(sequence(scaleTo(seconds, 1.03F, 0.97F), scaleTo(seconds, 1, stretch))));
}

// Touches.

bool Scene06Mandi::onTouchBegan(Vec2 point) {
    // The balloon covers a corner of the soap box, and a tap on it is not meant for the ad.
    if (!isTouched(*balloon, point))
        openAdAt(background->toScreen().undo(point), {nativeAdBox});
    if (isTouched(*bather.baby, point) && !result.resultShown)
        bather.animChara();
    result.touch(point);
    // The ad, the laughing baby and the result have had their touch by now. Only the steps below
    // are held back.
    if (frozen)
        return false;

    if (tool() && isTouched(*tool(), point)) {
        grabTool();
    } else if (state == Step::Request && isTouched(*balloon, point)) {
        requestIcon->run(squeeze());
        // The number of the task doubles as the exit, so `BathTask` and `Exit` must keep these
        // values in step.
        leaveAfterSqueezing(*balloon, static_cast<Exit>(CustomVar::randomTerakhir));
    } else if (state == Step::Coin) {
        pay.collectAt(point);
    } else if (state == Step::BabyButton && isTouched(*babyButton, point)) {
        // Leaving the step at once means that a second tap finds no button to press.
        state = Step::Leaving;
        hintHand->stopAllActions();
        hintHand->setVisible(false);
        leaveAfterSqueezing(*babyButton, Exit::NextBaby);
    }
    return true;
}

void Scene06Mandi::onTouchMoved(Vec2 point) {
    if (!dragging)
        return;
    tool()->setZOrder(kHeldZ);
    if (state == Step::Soap)
        rubSoap(point);
    else if (state == Step::Shampoo)
        carryShampoo(point);
    else if (state == Step::Shower)
        aimShower(point);
    else
        rubTowel(point);
}

void Scene06Mandi::onTouchEnded(Vec2 /*point*/) {
    // A touch that picked up nothing ends here, and so does one whose tool `returnTool` has
    // already taken back.
    if (!std::exchange(dragging, false))
        return;
    soapSoundId.stop();
    towelSoundId.stop();
    stopWater();
    // The shower stays where it is let go, and so does the towel once `toolHit` is set. Any other
    // tool goes back with the sound of a miss.
    const bool staysWhereItIs = state == Step::Shower || (state == Step::Towel && toolHit);
    if (staysWhereItIs)
        return;
    playMissSound();
    returnTool();
}

Sprite* Scene06Mandi::tool() const {
    switch (state) {
    case Step::Soap:
        return soap;
    case Step::Shampoo:
        return shampooBottle;
    case Step::Shower:
        return shower;
    case Step::Towel:
        return towel;
    default:
        return nullptr;
    }
}

void Scene06Mandi::grabTool() {
    tool()->stopAllActions();
    dragging = true;
    if (state == Step::Shower) {
        // The shower and the towel can be left lying elsewhere, so their way back leads to a fixed
        // resting place and not to where they were picked up.
        grabStart = rightAnchored(kShowerRest);
        startWater();
    } else if (state == Step::Towel) {
        grabStart = rightAnchored(kTowelRest);
        KirwaRes::initSprite(*towel, "Scene06Mandi/Handuk2.png");
    } else {
        grabStart = tool()->position();
    }
}

void Scene06Mandi::returnTool(void (Scene06Mandi::*next)()) {
    // Touches are held off until the tool is back. They are released before `next` runs, because a
    // step such as `STATE4` freezes them again itself, and a later release would undo that.
    frozen = true;
    dragging = false;
    tool()->run(sequence(moveTo(0.5F, grabStart), call([this, next] {
                             balikFrame();
                             unfreeze();
                             if (next)
                                 (this->*next)();
                         })));
}

void Scene06Mandi::leaveAfterSqueezing(Sprite& tapped, Exit exit) {
    playTouchSound();
    // Nothing here lifts this again, so further taps can't start a second exit while the squeeze
    // and the closing play.
    frozen = true;
    exits.nextScene = exit;
    tapped.run(sequence(squeeze(), call([this] { exits.playClosing(); })));
}

} // namespace game
