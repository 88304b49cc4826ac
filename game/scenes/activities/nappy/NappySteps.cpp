#include "engine/scene/Particles.h"
#include "game/scenes/activities/nappy/Scene05GantiPopok.h"
#include "game/scenes/common/Screen.h"

#include <algorithm>

namespace game {
namespace {

// How far the finger must go past the middle of a piece to move it.
constexpr float kOpenTabPull = 10;
constexpr float kCloseTabPull = 20;
constexpr float kFoldDownPull = 30;
constexpr float kFoldUpPull = 50;
constexpr float kMessPull = 50;

constexpr std::array kPatchFadeSeconds{2.0F, 2.1F, 2.2F};

/// A tab is small, so it can be caught a little beside, above and below its picture.
bool isOnTab(const Sprite& tab, Vec2 point) {
    const auto [x, y] = tab.position();
    const auto [width, height] = tab.size();
    return tab.isVisible() && Rect{x - 20 - width / 2, y - height, width + 20, 2 * height}.contains(point);
}

/// Draws the eye to the thing that is needed next.
Action pulse(float widest) {
    return forever(sequence(scaleTo(0.4F, widest, 0.97F), scaleTo(0.4F, 1, 1.04F)));
}

} // namespace

void Scene05GantiPopok::STATE1() {
    state = Step::OpenTabs;
    tabsDone = 0;
    hint.showOpeningTab();
}

void Scene05GantiPopok::STATE2() {
    state = Step::FoldDown;
    hint.showPull({551, 226}, -100);
}

void Scene05GantiPopok::STATE3() {
    state = Step::TakeMess;
    hint.showPull({551, 166}, -100);
}

void Scene05GantiPopok::STATE4() {
    state = Step::Bin;
    itemPlaced = false;
    bin->run(pulse(1.06F));
    hint.showWayToBin();
}

void Scene05GantiPopok::STATE5() {
    state = Step::Powder;
    itemPlaced = false;
    powder->run(pulse(1.05F));
    hint.showBringingToBaby({793, 469});
}

void Scene05GantiPopok::STATE6() {
    state = Step::CleanNappy;
    itemPlaced = false;
    cleanNappy->run(pulse(1.06F));
    hint.showBringingToBaby({787, 202});
}

void Scene05GantiPopok::STATE7() {
    state = Step::FoldUp;
    hint.showPull({551, 126}, 100);
}

void Scene05GantiPopok::STATE8() {
    state = Step::CloseTabs;
    tabsDone = 0;
    hint.showClosingTab();
}

bool Scene05GantiPopok::onTouchBegan(Vec2 point) {
    if (frozen)
        return false;
    dragging = grab(point);
    if (dragging)
        hint.stop();
    return true;
}

bool Scene05GantiPopok::grab(Vec2 point) {
    switch (state) {
    case Step::OpenTabs:
        return grabTab(point, *closedLeftTab, *closedRightTab);
    case Step::FoldDown:
        return isTouched(*closedFront, point);
    case Step::TakeMess:
        return isTouched(*mess, point);
    case Step::FoldUp:
        return isTouched(*openFront, point);
    case Step::CloseTabs:
        return grabTab(point, *openLeftTab, *openRightTab);
    case Step::Bin:
    case Step::Powder:
    case Step::CleanNappy:
        break;
    }
    Sprite& thing = *carried();
    if (!isTouched(thing, point))
        return false;
    thing.stopAllActions();
    grabStart = thing.position();
    return true;
}

bool Scene05GantiPopok::grabTab(Vec2 point, const Sprite& left, const Sprite& right) {
    selectedTab = isOnTab(left, point) ? Side::Left : Side::Right;
    return selectedTab == Side::Left || isOnTab(right, point);
}

Sprite* Scene05GantiPopok::carried() const {
    switch (state) {
    case Step::Bin:
        return dirtyNappy;
    case Step::Powder:
        return powder;
    case Step::CleanNappy:
        return cleanNappy;
    default:
        return nullptr;
    }
}

void Scene05GantiPopok::onTouchMoved(Vec2 point) {
    if (!dragging)
        return;
    switch (state) {
    case Step::OpenTabs:
        pullTabOpen(point);
        break;
    case Step::FoldDown:
        if (point.y < closedFront->position().y - kFoldDownPull)
            foldFrontDown();
        break;
    case Step::TakeMess:
        if (point.y < mess->position().y - kMessPull)
            rollUpNappy();
        break;
    case Step::Bin:
        dirtyNappy->setPosition(point);
        bin->setFrame(dirtyNappy->boundingBox().intersects(bin->boundingBox()) ? binOpen : binClosed);
        break;
    case Step::Powder:
        powder->setPosition(point);
        if (meetsPowderPatch(*powder))
            powderBaby();
        break;
    case Step::CleanNappy:
        cleanNappy->setPosition(point);
        if (meetsPowderPatch(*cleanNappy))
            layCleanNappy();
        break;
    case Step::FoldUp:
        if (point.y > openFront->position().y + kFoldUpPull)
            foldFrontUp();
        break;
    case Step::CloseTabs:
        pushTabClosed(point);
        break;
    }
}

void Scene05GantiPopok::onTouchEnded(Vec2 point) {
    if (Sprite* thing = carried(); thing && dragging && !itemPlaced) {
        if (state == Step::Bin && isTouched(*bin, point))
            dropNappyInBin();
        else
            sendBack(*thing);
    }
    dragging = false;
    itemPlaced = false;
}

bool Scene05GantiPopok::meetsPowderPatch(const Sprite& thing) const {
    return std::ranges::any_of(
        powderPatch, [&](const Sprite* patch) { return patch->boundingBox().intersects(thing.boundingBox()); });
}

void Scene05GantiPopok::sendBack(Sprite& thing) {
    playMissSound();
    frozen = true;
    thing.run(sequence(moveTo(0.5F, grabStart), call([this] { unfreeze(); })));
}

void Scene05GantiPopok::fold(Sprite& from, Sprite& to) {
    KirwaAudio::playEffect("sfx/popokBuka");
    from.setVisible(false);
    to.setVisible(true);
    dragging = false;
}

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
    itemPlaced = true;
    bin->stopAllActions();
    bin->setFrame(binOpen);
    after(*bin, 0.5F, [this] { TempatSampahGantiFrame(); });
    dirtyNappy->setZOrder(0);
    dirtyNappy->setPosition(leftAnchored({170, 160}));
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
    const Action shake = sequence(moveBy(0.4F, {0, -20}), moveBy(0.4F, {0, 20}));
    powder->setPosition(powderPatch[1]->position() + Vec2{-20, 120});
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
    Particles* grains = add(std::make_unique<Particles>(settings), 2);
    KirwaRes::setParticleTexture(*grains, 0, "Scene05GantiPopok/BedakEfek2.png");
    grains->setPosition(powder->position() + Vec2{0, -10});
    powder->setZOrder(3);
}

void Scene05GantiPopok::layCleanNappy() {
    cleanNappy->setVisible(false);
    layOutOpenNappy(true);
    crying.stop();
    showFace(CustomVar::getSpriteFrameCharaKepalaIdle(baby()), *CustomVar::getAnimateCharaKepalaIdle(baby()));
    dragging = false;
    STATE7();
}

void Scene05GantiPopok::foldFrontUp() {
    fold(*openFront, *closedFront);
    for (Sprite* patch : powderPatch)
        patch->setVisible(false);
    STATE8();
}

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
