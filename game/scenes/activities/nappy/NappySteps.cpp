// The eight steps of the nappy change, and the touches that play them.

#include "game/scenes/activities/nappy/Scene05GantiPopok.h"
#include "game/scenes/common/Screen.h"

#include <algorithm>

namespace game {
namespace {

// How far the finger must go past the middle of a piece to move it.
constexpr float kFoldDownPull = 30;
constexpr float kFoldUpPull = 50;
// Measured from the middle of the mess, which stays still during the drag: with the middle at y
// 175, the finger must get below 125.
constexpr float kMessPull = 50;

/// A tab is small, so it can be caught a little beside, above and below its picture.
bool isOnTab(const Sprite& tab, Vec2 point) {
    const auto [x, y] = tab.position();
    const auto [width, height] = tab.size();
    return tab.isVisible() && Rect{x - 20 - width / 2, y - height, width + 20, 2 * height}.contains(point);
}

/// Draws the eye to the thing that is needed next.
Action pulse(float widest) {
    // Has no end of its own. grab() stops it on the thing that is taken, and dropNappyInBin()
    // stops it on the bin.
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
    // A flag left set from an earlier piece would keep onTouchEnded() from handling the release of
    // this one.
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
    // The count stands at 2 after the opening. Without the reset the first closed tab would make
    // it 3, and the test for 2 in pushTabClosed() would not be met.
    tabsDone = 0;
    hint.showClosingTab();
}

bool Scene05GantiPopok::onTouchBegan(Vec2 point) {
    // Refusing the touch outright keeps a finger from taking a piece while an animation or a pause
    // is still running.
    if (frozen)
        return false;
    dragging = grab(point);
    // A touch that misses leaves the hand playing, so the player still sees what to do.
    if (dragging)
        hint.stop();
    return true;
}

// In the pull steps this only tests the touch, as the piece stays where it is. In the three
// carrying steps it also stops the thing's pulse and notes its place, which sendBack() and
// powderBaby() use for the way home.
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
    // Not null here: the steps that get past the switch are the same three for which carried() has
    // a picture.
    Sprite& thing = *carried();
    if (!isTouched(thing, point))
        return false;
    thing.stopAllActions();
    grabStart = thing.position();
    return true;
}

bool Scene05GantiPopok::grabTab(Vec2 point, const Sprite& left, const Sprite& right) {
    // After a miss on both tabs the side reads Right, but the false answer keeps dragging off, so
    // it is not used.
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
        // Null marks a pull step, where a release has nothing to put back.
        return nullptr;
    }
}

// Pulls are checked and carried things moved on each call. A step that is fulfilled here clears
// dragging, so it cannot be fulfilled again by the next move.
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
        // The lid goes by the nappy's box, but the drop in onTouchEnded() goes by the finger. The
        // bin can therefore stand open while letting go still sends the nappy back.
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
    // The thing is looked up by the current step, so the flags must also hold: a piece that has
    // arrived is no longer dragged and must not fly back.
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
    // A grab in mid-flight would record a point on the way as the new grabStart, so touches wait
    // until the thing has landed.
    frozen = true;
    thing.run(sequence(moveTo(0.5F, grabStart), call([this] { unfreeze(); })));
}

} // namespace game
