/*
 * Runs the nappy change as a chain of steps, each entered by a STATE method that sets the state,
 * prepares the count or a pulse where needed and starts the hint. Touches are judged against the
 * current row of the drags table: grab() asks the owning part to take the piece, carry() moves it,
 * and arrive() calls the row's method, which leads to the next step at once or through
 * pauseBefore(). The frozen flag shuts out touches during pauses and flights home, and dragging
 * ties moves and releases to a piece that was really taken.
 */
#include "game/scenes/activities/nappy/Scene05GantiPopok.h"

#include "game/scenes/activities/nap/Scene04Tidur.h"
#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Screen.h"
#include "game/scenes/shell/menu/SceneMenu.h"

namespace game {

// A pull is done once the finger is that far past the middle of the piece: to the left is negative x, down is negative
// y. The right tab is pulled the mirror way of the left.
const std::array<Scene05GantiPopok::Drag, 8> Scene05GantiPopok::drags{{
    {Nappy::Piece::ClosedTabs, Target::Pull, {-10, 0}, &Scene05GantiPopok::pullTabOpen},
    {Nappy::Piece::ClosedFront, Target::Pull, {0, -30}, &Scene05GantiPopok::foldFrontDown},
    {Nappy::Piece::Mess, Target::Pull, {0, -50}, &Scene05GantiPopok::rollUpNappy},
    {Nappy::Piece::DirtyNappy, Target::Bin, {}, &Scene05GantiPopok::dropNappyInBin},
    {Supplies::Piece::Powder, Target::PowderPatch, {}, &Scene05GantiPopok::powderBaby},
    {Supplies::Piece::CleanNappy, Target::PowderPatch, {}, &Scene05GantiPopok::layCleanNappy},
    {Nappy::Piece::OpenFront, Target::Pull, {0, 50}, &Scene05GantiPopok::foldFrontUp},
    {Nappy::Piece::OpenTabs, Target::Pull, {20, 0}, &Scene05GantiPopok::pushTabClosed},
}};

Scene05GantiPopok::Scene05GantiPopok()
    : exits(*this, frozen, {.ways = wayOut, .closing = closeActivity}),
      background(addPicture(*this, "Scene05GantiPopok/BGPopok.png", centred(kMiddle))) {
    topBar.applyBannerRule();
    listenToInput(*this);
    playOpening();
}

std::optional<Way> Scene05GantiPopok::wayOut(Exit exit) {
    switch (exit) {
    case Exit::Home:
        return Way{SceneMenu::scene, leaveWithMainTheme};
    case Exit::Nap:
        return Way{Scene04Tidur::scene};
    }
    // Reached only by a value outside the enum, as each named exit returns above.
    return std::nullopt;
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

// The step is passed as a method pointer and called once the time is up. Touches are let in just
// before it, in the same callback, so none can fall between the two and be judged by the old step.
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
    // The left tab alone ends the repeating of the cry, even if it is the second to open.
    if (nappy.openTab() == Side::Left)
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
    supplies.pulseBin();
    hint.showWayToBin();
}

void Scene05GantiPopok::dropNappyInBin() {
    supplies.takeIntoBin();
    nappy.throwInto(Supplies::binOpening());
    // The fall in throwInto() takes 0.3 seconds, so the nappy is hidden before the next step
    // begins.
    pauseBefore(&Scene05GantiPopok::STATE5, 0.5F);
}

void Scene05GantiPopok::STATE5() {
    state = Step::Powder;
    supplies.pulsePowder();
    hint.showBringingToBaby({793, 469});
}

void Scene05GantiPopok::powderBaby() {
    supplies.shakePowder(nappy.middlePatch());
    nappy.showPowder();
    // The last powder patch is fully white after 1.5 + 2.2 = 3.7 seconds, well within this wait.
    pauseBefore(&Scene05GantiPopok::STATE6, 5.2F);
}

void Scene05GantiPopok::STATE6() {
    state = Step::CleanNappy;
    supplies.pulseCleanNappy();
    hint.showBringingToBaby({787, 202});
}

void Scene05GantiPopok::layCleanNappy() {
    // The carried picture is given up first, and the nappy's own open pictures take its place
    // under the baby.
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
    // Both pairs of tabs share this counter. It still holds 2 from the opening and would otherwise
    // pass 2 on the first closed tab.
    tabsDone = 0;
    hint.showClosingTab();
}

void Scene05GantiPopok::pushTabClosed() {
    nappy.closeTab();
    if (++tabsDone == 2)
        Selesai();
}

void Scene05GantiPopok::Selesai() {
    // Not lifted again, so the scene takes no more touches while the baby laughs.
    frozen = true;
    // Tells onKeyPressed() that the request was met, so leaving during the laugh does not make the
    // nap start over.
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
    // Steps count from 1 and rows from 0, so Bin, step 4, reads drags[3]. Step and the table must
    // therefore keep the same order.
    const Drag& step = currentDrag();
    switch (step.target) {
    case Target::Pull:
        // For the closed front the pull is {0, -30}: with its middle at y 235, the finger must get
        // below 205.
        if (nappy.isPulledPast(step.pull, point))
            arrive();
        break;
    case Target::Bin:
        // Being over the bin only opens it. The piece arrives on release, in onTouchEnded().
        supplies.openBinFor(carry(point));
        break;
    case Target::PowderPatch:
        if (nappy.meetsPowderPatch(carry(point)))
            arrive();
        break;
    }
}

void Scene05GantiPopok::onTouchEnded(Vec2 point) {
    // A pulled piece has not left its place, so letting go early needs no flight back. After an
    // arrival dragging is already false, and the release does nothing.
    if (const Target target = currentDrag().target; target != Target::Pull && dragging) {
        if (target == Target::Bin && supplies.binHolds(point))
            arrive();
        else
            sendBack();
    }
    dragging = false;
}

bool Scene05GantiPopok::grab(Vec2 point) {
    // The piece's type picks the overload of ownerOf() when the code is built, so a new kind of
    // piece needs its own overload and a part with take(), carry() and sendBack().
    return std::visit([&](auto piece) { return ownerOf(piece).take(piece, point); }, currentDrag().piece);
}

Rect Scene05GantiPopok::carry(Vec2 point) {
    return std::visit([&](auto piece) { return ownerOf(piece).carry(point); }, currentDrag().piece);
}

void Scene05GantiPopok::arrive() {
    // Cleared before the step's method runs, so the same finger cannot set off the next step
    // without a new touch.
    dragging = false;
    (this->*currentDrag().arrive)();
}

void Scene05GantiPopok::sendBack() {
    // Stays set until the part reports the landing through the callback. Until then the piece
    // cannot be taken from the air.
    frozen = true;
    std::visit([this](auto piece) { ownerOf(piece).sendBack([this] { unfreeze(); }); }, currentDrag().piece);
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
