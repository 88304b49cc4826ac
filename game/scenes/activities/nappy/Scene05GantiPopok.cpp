#include "game/scenes/activities/nappy/Scene05GantiPopok.h"

#include "game/scenes/activities/nap/Scene04Tidur.h"
#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Screen.h"
#include "game/scenes/shell/menu/SceneMenu.h"

namespace game {
namespace {

/// The finger has gone further from the middle of the piece than the pull, along the pull's own axis.
bool isPulledPast(Vec2 middle, Vec2 pull, Vec2 point) {
    if (pull.x != 0)
        return pull.x < 0 ? point.x < middle.x + pull.x : point.x > middle.x + pull.x;
    return pull.y < 0 ? point.y < middle.y + pull.y : point.y > middle.y + pull.y;
}

} // namespace

Scene05GantiPopok::Scene05GantiPopok()
    : exits(*this, frozen,
            {.ways = {{Exit::Home, {SceneMenu::scene, leaveWithMainTheme}}, {Exit::Nap, {Scene04Tidur::scene}}},
             .closing = closeActivity}),
      background(addPicture(*this, "Scene05GantiPopok/BGPopok.png", centred(kMiddle))) {
    topBar.applyBannerRule();
    listenToInput(*this);
    playOpening();
}

std::array<Scene05GantiPopok::Drag, 8> Scene05GantiPopok::tableOfDrags() const {
    const auto [closedTabs, closedFront, mess, dirtyNappy, openFront, openTabs] = nappy.pieces();
    const auto [powder, cleanNappy] = supplies.pieces();
    // A pull is done once the finger is that far past the middle of the piece: to the left is negative x, down is
    // negative y.
    return {{
        {closedTabs, Target::Pull, {-10, 0}, &Scene05GantiPopok::pullTabOpen},
        {{closedFront}, Target::Pull, {0, -30}, &Scene05GantiPopok::foldFrontDown},
        {{mess}, Target::Pull, {0, -50}, &Scene05GantiPopok::rollUpNappy},
        {{dirtyNappy}, Target::Bin, {}, &Scene05GantiPopok::dropNappyInBin},
        {{powder}, Target::PowderPatch, {}, &Scene05GantiPopok::powderBaby},
        {{cleanNappy}, Target::PowderPatch, {}, &Scene05GantiPopok::layCleanNappy},
        {{openFront}, Target::Pull, {0, 50}, &Scene05GantiPopok::foldFrontUp},
        {openTabs, Target::Pull, {20, 0}, &Scene05GantiPopok::pushTabClosed},
    }};
}

void Scene05GantiPopok::playOpening() {
    KirwaAudio::playGameTheme(1);
    frozen = true;
    babyOnMat.cry(baby());
    topBar.popIn();
    crying.start(baby());
    afterOpening();
}

void Scene05GantiPopok::afterOpening() {
    unfreeze();
    STATE1();
}

void Scene05GantiPopok::pauseBefore(void (Scene05GantiPopok::*next)(), float seconds) {
    frozen = true;
    after(*this, seconds, [this, next] {
        unfreeze();
        (this->*next)();
    });
}

void Scene05GantiPopok::STATE1() {
    state = Step::OpenTabs;
    tabsDone = 0;
    hint.showOpeningTab();
}

void Scene05GantiPopok::pullTabOpen() {
    nappy.openTab(selectedTab);
    if (selectedTab == Side::Left)
        crying.stopRepeating();
    if (++tabsDone == 2)
        STATE2();
}

void Scene05GantiPopok::STATE2() {
    state = Step::FoldDown;
    hint.showPull({551, 226}, -100);
}

void Scene05GantiPopok::foldFrontDown() {
    nappy.foldFrontDown();
    STATE3();
}

void Scene05GantiPopok::STATE3() {
    state = Step::TakeMess;
    hint.showPull({551, 166}, -100);
}

void Scene05GantiPopok::rollUpNappy() {
    nappy.rollUp();
    // Frozen, so that a quick second drag cannot finish the step again.
    pauseBefore(&Scene05GantiPopok::STATE4, 0.25F);
}

void Scene05GantiPopok::STATE4() {
    state = Step::Bin;
    itemPlaced = false;
    supplies.pulseBin();
    hint.showWayToBin();
}

void Scene05GantiPopok::dropNappyInBin() {
    itemPlaced = true;
    supplies.takeIntoBin();
    nappy.throwInto(Supplies::binOpening());
    pauseBefore(&Scene05GantiPopok::STATE5, 0.5F);
}

void Scene05GantiPopok::STATE5() {
    state = Step::Powder;
    itemPlaced = false;
    supplies.pulsePowder();
    hint.showBringingToBaby({793, 469});
}

void Scene05GantiPopok::powderBaby() {
    itemPlaced = true;
    supplies.shakePowder(nappy.middlePatch(), grabStart);
    nappy.showPowder();
    pauseBefore(&Scene05GantiPopok::STATE6, 5.2F);
}

void Scene05GantiPopok::STATE6() {
    state = Step::CleanNappy;
    itemPlaced = false;
    supplies.pulseCleanNappy();
    hint.showBringingToBaby({787, 202});
}

void Scene05GantiPopok::layCleanNappy() {
    supplies.takeCleanNappy();
    nappy.layClean();
    crying.stop();
    babyOnMat.calmDown(baby());
    STATE7();
}

void Scene05GantiPopok::STATE7() {
    state = Step::FoldUp;
    hint.showPull({551, 126}, 100);
}

void Scene05GantiPopok::foldFrontUp() {
    nappy.foldFrontUp();
    STATE8();
}

void Scene05GantiPopok::STATE8() {
    state = Step::CloseTabs;
    tabsDone = 0;
    hint.showClosingTab();
}

void Scene05GantiPopok::pushTabClosed() {
    nappy.closeTab(selectedTab);
    if (++tabsDone == 2)
        Selesai();
}

void Scene05GantiPopok::Selesai() {
    frozen = true;
    finished = true;
    CustomVar::habisdariPopok = true;
    babyOnMat.laugh(baby());
    after(*this, 2.3F, [this] { exits.closeFor(Exit::Nap); });
}

bool Scene05GantiPopok::onTouchBegan(Vec2 point) {
    if (frozen)
        return false;
    dragging = grab(point);
    if (dragging)
        hint.stop();
    return true;
}

void Scene05GantiPopok::onTouchMoved(Vec2 point) {
    if (!dragging)
        return;
    const Drag& step = currentDrag();
    Sprite& piece = held();
    switch (step.target) {
    case Target::Pull:
        // The right tab is pulled the mirror way of the left.
        if (isPulledPast(piece.position(), holdsRightTab() ? Vec2{-step.pull.x, step.pull.y} : step.pull, point))
            arrive();
        break;
    case Target::Bin:
        piece.setPosition(point);
        supplies.openBinFor(piece.boundingBox());
        break;
    case Target::PowderPatch:
        piece.setPosition(point);
        if (nappy.meetsPowderPatch(piece.boundingBox()))
            arrive();
        break;
    }
}

void Scene05GantiPopok::onTouchEnded(Vec2 point) {
    if (const Target target = currentDrag().target; target != Target::Pull && dragging && !itemPlaced) {
        if (target == Target::Bin && supplies.binHolds(point))
            arrive();
        else
            sendBack(held());
    }
    dragging = false;
    itemPlaced = false;
}

bool Scene05GantiPopok::grab(Vec2 point) {
    const Drag& step = currentDrag();
    if (step.isTabs()) {
        // Where the reach of both tabs overlaps, the left one is taken.
        selectedTab = Nappy::isOnTab(*step.pieces[0], point) ? Side::Left : Side::Right;
        return selectedTab == Side::Left || Nappy::isOnTab(*step.pieces[1], point);
    }
    Sprite& piece = *step.pieces[0];
    if (!isTouched(piece, point))
        return false;
    if (step.target != Target::Pull) {
        piece.stopAllActions();
        grabStart = piece.position();
    }
    return true;
}

Sprite& Scene05GantiPopok::held() const {
    return *currentDrag().pieces[holdsRightTab() ? 1 : 0];
}

void Scene05GantiPopok::arrive() {
    dragging = false;
    (this->*currentDrag().arrive)();
}

void Scene05GantiPopok::sendBack(Sprite& thing) {
    playMissSound();
    frozen = true;
    thing.run(sequence(moveTo(0.5F, grabStart), call([this] { unfreeze(); })));
}

void Scene05GantiPopok::onKeyPressed(Key key) {
    if (key != Key::Back)
        return;
    // The nap cannot go on from a request that was left half met, so it starts over.
    if (!finished)
        CustomVar::openScene = true;
    exits.leave(Exit::Nap);
}

} // namespace game
