#include "game/scenes/activities/bath/Shower.h"

#include "game/core/FrameSet.h"
#include "game/scenes/common/Screen.h"
#include "game/scenes/common/Turns.h"

#include <algorithm>

namespace game {
namespace {

constexpr Vec2 kShowerRest{896, -56};
/// The finger holds the shower by its head.
constexpr Vec2 kShowerFromFinger{50, -300};
/// Any higher, and the end of the hose would show.
constexpr float kHighestShower = 270;

Sprite* addShower(Layer& layer) {
    addPicture(layer, "Scene06Mandi/MandiWadahShower.png", rightAnchored({922, 30}));
    return addPicture(layer, "Scene06Mandi/MandiShower.png", rightAnchored(kShowerRest));
}

/// It stays where it is let go, so its head must not be left beyond the right edge.
Vec2 heldByItsHead(Vec2 finger) {
    const Vec2 held = finger + kShowerFromFinger;
    return {std::min(held.x, GlobalVar::winSize.width), std::min(held.y, kHighestShower)};
}

} // namespace

Shower::Shower(Layer& layer, BathBaby& bather)
    : layer_(layer), bather_(bather),
      showerAnimation(FrameSet("Scene06Mandi/MandiShowerAir_01.png").animation({1, 2, 3, {4, 18}}, 0.1F)),
      shower(addShower(layer), {}, nullptr, heldByItsHead),
      showerWater(addPicture(shower.sprite(), "Scene06Mandi/MandiShowerAir_01.png", {16, 624})) {
    showerWater->setAnchor({1, 1});
    showerWater->setVisible(false);
}

void Shower::grab() {
    shower.take(rightAnchored(kShowerRest));
    startWater();
}

void Shower::startWater() {
    showerWater->setVisible(true);
    showerWater->run(forever(showerAnimation));
    showerSoundId.start();
}

void Shower::stopWater() {
    showerWater->stopAllActions();
    showerWater->setVisible(false);
    showerSoundId.stop();
}

bool Shower::move(Vec2 point) {
    shower.follow(point);
    using enum BathBaby::Stroke;
    const BathBaby::Stroke stroke = bather_.rinse(sprayArea());
    if (stroke != Missed)
        bubbling = stroke == Worked;
    if (stroke != FinishedAll)
        return false;
    stopWater();
    return true;
}

BathTool::LetGo Shower::letGo() {
    stopWater();
    return LetGo::StaysWhereItIs;
}

Rect Shower::sprayArea() const {
    const Rect water = showerWater->boundingBox();
    const Rect whole = shower.box();
    return {whole.x + water.center().x - 110, whole.y + water.center().y - 50, water.width, water.height + 50};
}

void Shower::animGelembung() {
    if (!bubbling)
        return;
    lastBubbleSide = randomOtherThan(lastBubbleSide, 0, 1);
    lastBubbleSize = randomOtherThan(lastBubbleSize, 0, 4);
    const float sway = lastBubbleSide == 0 ? -80 : 80;
    Sprite* bubble = addPicture(layer_, "Scene06Mandi/GelembungSabun.png", bather_.rinsingPlace());
    bubble->setOpacity(0);
    bubble->setScale(0.5F + 0.1F * static_cast<float>(lastBubbleSize));
    bubble->run(sequence(fadeTo(0.5F, 225), bezierBy(3, {sway, 220}, {-sway, 220}, {0, 680}), delay(0.1F),
                         fadeOut(0.5F), call([this] { bGelembungFinish(); }), removeSelf()));
}

} // namespace game
