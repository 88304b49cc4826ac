// What the soap, the shampoo, the shower and the towel do to the baby.

#include "game/core/FrameSet.h"
#include "game/scenes/activities/bath/Scene06Mandi.h"
#include "game/scenes/activities/bath/Spots.h"
#include "game/scenes/common/Screen.h"
#include "game/scenes/common/Turns.h"

#include <algorithm>

namespace game {
namespace {

/// The soap and the towel are heard once they reach it.
constexpr Rect rubArea{512, 290, 450, 450};

/// Resting and squeezed.
constexpr std::array shampooFrame{"Scene06Mandi/MandiShampooSprite_01.png", "Scene06Mandi/MandiShampooSprite_02.png"};

// What one move of a tool does to a spot's opacity: three strokes soap a foam, and nine rinse, wet or dry.
constexpr int kSoapStroke = 75;
// Three strokes of 75 and nine of 25 both come to 225, so changing either constant changes how
// many strokes a spot takes.
constexpr int kGentleStroke = 25;

// Indices into bather.foam of the two foams that the shampoo lathers, in the order in which the
// bottle visits them.
constexpr int kLeftHeadFoam = 17;
constexpr int kRightHeadFoam = 18;
/// The finger holds the shower by its head.
constexpr Vec2 kShowerFromFinger{50, -300};
/// Any higher, and the end of the hose would show.
constexpr float kHighestShower = 270;

Action showerAnimation() {
    return FrameSet("Scene06Mandi/MandiShowerAir_01.png").animation({1, 2, 3, {4, 18}}, 0.1F);
}

} // namespace

// Chooses the picture by the current step, so it has to run before the state moves on. In steps
// other than these two it does nothing.
void Scene06Mandi::balikFrame() {
    if (state == Step::Shampoo)
        KirwaRes::initSprite(*shampooBottle, shampooFrame[0]);
    else if (state == Step::Towel)
        KirwaRes::initSprite(*towel, "Scene06Mandi/Handuk1.png");
}

// The soap.

void Scene06Mandi::rubSoap(Vec2 point) {
    soap->setPosition(point);
    if (soap->boundingBox().intersects(centredArea(rubArea)))
        soapSoundId.start();
    // Only the first kSoapFoams foams are searched, so the soap cannot work on the foams that
    // belong to the shampoo.
    const int touched = firstOpenSpot(std::span(bather.foam).first(BathBaby::kSoapFoams), soap->boundingBox());
    if (touched < 0)
        return;
    soapedFoam = touched;
    cekKena();
}

void Scene06Mandi::cekKena() {
    bather.makeFoamBreathe();
    if (!strokeSpot(*bather.foam[soapedFoam], kSoapStroke))
        return;
    bather.stillFoam(soapedFoam);
    // Reached only when strokeSpot reports a foam as done, so the count goes up by foams and not
    // by strokes.
    if (++doneCount < BathBaby::kSoapFoams)
        return;
    soapSoundId.stop();
    returnTool(&Scene06Mandi::STATE2);
}

// The shampoo.

void Scene06Mandi::carryShampoo(Vec2 point) {
    shampooBottle->setPosition(point);
    if (firstOpenSpot(std::span(bather.foam).subspan(BathBaby::kSoapFoams), shampooBottle->boundingBox()) >= 0)
        pourShampoo();
}

void Scene06Mandi::pourShampoo() {
    // A move needs dragging to reach the tool, so clearing it here keeps later moves of the same
    // finger from pouring again.
    frozen = true;
    dragging = false;
    const Action squirt = sequence(call([this] { animShampo(); }), call([this] { sShamppoo(); }), delay(1.3F),
                                   call([this] { balikFrame(); }));
    shampooBottle->setPosition(bather.foam[kLeftHeadFoam]->position() + Vec2{-120, 50});
    // The bottle tilts until 0.5 s, squirts until 1.8 s, moves until 2.0 s, squirts until 3.3 s
    // and is upright again at 3.8 s. Only then does it go back, and the next step is handed on.
    shampooBottle->run(sequence(rotateTo(0.5F, 55), squirt,
                                moveTo(0.2F, bather.foam[kRightHeadFoam]->position() + Vec2{-100, 50}), squirt,
                                rotateTo(0.5F, 0), call([this] { returnTool(&Scene06Mandi::STATE3); })));

    const auto lather = [this](int index, float wait) {
        Sprite& foam = *bather.foam[index];
        // Full opacity with a scale of zero keeps the foam unseen until its wait is over; it then
        // grows to its own base scale.
        foam.setOpacity(kSpotFull);
        foam.setScale(0);
        foam.run(sequence(delay(wait), scaleTo(1.5F, bather.foamBaseScale[index])));
    };
    // The waits follow the bottle's timing: the left foam grows from 0.5 s, when the tilt ends,
    // and the right one from 1.8 s to 3.3 s, ending together with the second squirt. Change them
    // along with the sequence above.
    lather(kLeftHeadFoam, 0.5F);
    lather(kRightHeadFoam, 1.8F);
}

void Scene06Mandi::animShampo() {
    KirwaRes::initSprite(*shampooBottle, shampooFrame[1]);
}

void Scene06Mandi::sShamppoo() {
    KirwaAudio::playEffect("sfx/shamppo");
}

// The shower.

void Scene06Mandi::startWater() {
    showerWater->setVisible(true);
    showerWater->run(forever(showerAnimation()));
    showerSoundId.start();
}

void Scene06Mandi::stopWater() {
    // The animation was started with forever, so it has to be stopped explicitly; hiding the water
    // would not end it.
    showerWater->stopAllActions();
    showerWater->setVisible(false);
    showerSoundId.stop();
}

void Scene06Mandi::aimShower(Vec2 point) {
    // A finger at a height of 600 would put the shower at 300, which is cut to 270.
    const Vec2 held = point + kShowerFromFinger;
    // It stays where it is let go, so its head must not be left beyond the right edge.
    shower->setPosition({std::min(held.x, GlobalVar::winSize.width), std::min(held.y, kHighestShower)});
    const Rect spray = sprayArea();
    // The two searches are independent, so one move can rinse one foam and wet one spot at the
    // same time.
    if (const int touched = firstOpenSpot(bather.foam, spray); touched >= 0) {
        rinsedFoam = touched;
        cekBusaSabunKenaAir();
    }
    if (const int touched = firstOpenSpot(bather.wetSpot, spray); touched >= 0) {
        touchedSpot = touched;
        cekBasah();
    }
}

// The water's box is relative to the shower, so the shower's corner is added to bring it to the
// screen. With that corner at (300, 200) and the water's centre at (100, -80), the area starts at
// (290, 70).
Rect Scene06Mandi::sprayArea() const {
    const Rect water = showerWater->boundingBox();
    const Rect whole = shower->boundingBox();
    return {whole.x + water.center().x - 110, whole.y + water.center().y - 50, water.width, water.height + 50};
}

void Scene06Mandi::cekBusaSabunKenaAir() {
    const bool rinsed = strokeSpot(*bather.foam[rinsedFoam], -kGentleStroke);
    // True while the stroked foam has some left and false on the stroke that clears it;
    // animGelembung reads this to decide whether to add a bubble.
    bubbling = !rinsed;
    if (!rinsed)
        return;
    bather.stillFoam(rinsedFoam);
    // The limit is kFoams and not kSoapFoams, because the shampoo's foams have to be rinsed as
    // well.
    if (++doneCount < BathBaby::kFoams)
        return;
    stopWater();
    returnTool(&Scene06Mandi::STATE4);
}

void Scene06Mandi::cekBasah() {
    // The result is dropped on purpose of the count: wetting does not add to doneCount, and only
    // the last rinsed foam ends the shower.
    strokeSpot(*bather.wetSpot[touchedSpot], kGentleStroke);
}

void Scene06Mandi::animGelembung() {
    if (!bubbling)
        return;
    lastBubbleSide = randomOtherThan(lastBubbleSide, 0, 1);
    lastBubbleSize = randomOtherThan(lastBubbleSize, 0, 4);
    const float sway = lastBubbleSide == 0 ? -80 : 80;
    Sprite* bubble = addPicture(*this, "Scene06Mandi/GelembungSabun.png", bather.foam[rinsedFoam]->position());
    bubble->setOpacity(0);
    // Sizes 0 to 4 give scales from 0.5 to 0.9; size 3, for example, gives 0.8.
    bubble->setScale(0.5F + 0.1F * static_cast<float>(lastBubbleSize));
    // A bubble lives 4.1 s: 0.5 to appear, 3 to rise, 0.1 to wait and 0.5 to fade. It sways to one
    // side and then the other, ends 680 straight above its start, and removes itself last, after
    // the callback.
    bubble->run(sequence(fadeTo(0.5F, 225), bezierBy(3, {sway, 220}, {-sway, 220}, {0, 680}), delay(0.1F),
                         fadeOut(0.5F), call([this] { bGelembungFinish(); }), removeSelf()));
}

// The towel.

void Scene06Mandi::rubTowel(Vec2 point) {
    towel->setPosition(point);
    if (towel->boundingBox().intersects(centredArea(rubArea)))
        towelSoundId.start();
    const int touched = firstOpenSpot(bather.wetSpot, towel->boundingBox());
    if (touched < 0)
        return;
    touchedSpot = touched;
    // Set by the first touch of a wet spot, even if that stroke does not dry it.
    toolHit = true;
    cekKering();
}

void Scene06Mandi::cekKering() {
    // The count goes up only when the stroke has dried its spot, because the right side of the ||
    // is not evaluated otherwise.
    if (!strokeSpot(*bather.wetSpot[touchedSpot], -kGentleStroke) || ++doneCount < BathBaby::kWetSpots)
        return;
    towelSoundId.stop();
    returnTool(&Scene06Mandi::STATE6);
}

} // namespace game
