/*
 * Runs the bath as a chain of steps, with `state` naming the current one. In a tool step, touches
 * go to the tool in the matching row of the table; when its work is done it is put away and the
 * row's next step begins, while a tool let go early may fly back and leave the step unchanged.
 * `frozen` blocks play during such flights and while leaving. The request leads out to a side
 * task, and a set habisReqMandi makes a new screen start at the towel. The coin then leads to the
 * next baby or, after the last one, to the result.
 */
#include "game/scenes/activities/bath/Scene06Mandi.h"

#include "game/scenes/activities/bath/Scene06Mandi_GosokGigi.h"
#include "game/scenes/activities/bath/Scene06Mandi_Korek.h"
#include "game/scenes/activities/bath/Scene06mandi_PotongKuku.h"
#include "game/scenes/activities/going_home/Scene07Pulang.h"
#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Screen.h"
#include "game/scenes/common/Turns.h"
#include "game/scenes/shell/menu/SceneMenu.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

/// Reads the day before the parts that show it are made: the babies left, and the tub in use.
Sprite* loadAndAddBackground(Layer& layer) {
    CustomVar::loadBabyCount();
    CustomVar::loadPurchases();
    // Needs the baby count loaded above. Only the first baby resets the number left; for later
    // ones takeNextBaby has already counted it down.
    if (CustomVar::idxCharaMandi == 0)
        CustomVar::jumlahCharaMandi = CustomVar::jumlahChara;
    return addPicture(layer, "Scene06Mandi/MandiBG.png", centred(kMiddle));
}

/// The bath screen comes again, for the next baby of the day.
void takeNextBaby() {
    // The two change together, so their sum stays the same: with three babies, index 0, 1, 2 goes
    // with 3, 2, 1 left.
    ++CustomVar::idxCharaMandi;
    --CustomVar::jumlahCharaMandi;
}

} // namespace

Scene06Mandi::Scene06Mandi()
    : exits(*this, frozen, {.ways = wayOut, .back = Exit::Home, .play = Exit::GoingHome, .closing = closeActivity}),
      ad(*loadAndAddBackground(*this)),
      toolPanel(addPicture(*this, "Scene06Mandi/MandiPanelShampoSabun.png", leftAnchored({62, 215}))) {
    // Has to read the flag before playOpening, because afterOpening clears it.
    bather.posisiBusaBasah(CustomVar::habisReqMandi);
    babyButton.addHand(*this);
    applyBannerRule();
    listenToInput(*this);
    playOpening();
}

std::optional<Way> Scene06Mandi::wayOut(Exit exit) {
    switch (exit) {
    case Exit::EarCleaning:
        return Way{Scene06Mandi_Korek::scene};
    case Exit::NailCutting:
        return Way{Scene06mandi_PotongKuku::scene};
    case Exit::ToothBrushing:
        return Way{Scene06Mandi_GosokGigi::scene};
    case Exit::Home:
        // Clears the flag on the way home, so that it cannot send a later bath straight to the
        // towel.
        return Way{SceneMenu::scene, leaveWithMainTheme, [] { CustomVar::habisReqMandi = false; }};
    case Exit::GoingHome:
        return Way{Scene07Pulang::scene, leaveWithInterstitial};
    case Exit::NextBaby:
        return Way{scene, leaveByFade, takeNextBaby};
    }
    return std::nullopt;
}

// The rows hold references to the tools, which is why the table is the last member to be made.
std::array<Scene06Mandi::ToolStep, 4> Scene06Mandi::tableOfTools() {
    return {{
        {Step::Soap, soap, &Scene06Mandi::STATE2},
        {Step::Shampoo, shampoo, &Scene06Mandi::STATE3},
        {Step::Shower, shower, &Scene06Mandi::STATE4},
        {Step::Towel, towel, &Scene06Mandi::STATE6},
    }};
}

Scene06Mandi::Exit Scene06Mandi::wayTo(BathTask task) {
    switch (task) {
    case BathTask::EarCleaning:
        return Exit::EarCleaning;
    case BathTask::NailCutting:
        return Exit::NailCutting;
    case BathTask::ToothBrushing:
        return Exit::ToothBrushing;
    case BathTask::None:
        break;
    }
    // The balloon is tapped only once it has asked for one of the three tasks. Were it not, Home still leads out.
    return Exit::Home;
}

void Scene06Mandi::applyBannerRule() {
    ad.applyBannerRule(topBar);
    if (CustomVar::_isIndonesia)
        return;
    // Half the bar's way is enough to clear Home.
    constexpr Vec2 kBelowBanner{0, -60};
    babyButton.shift(kBelowBanner);
    toolPanel->shift(kBelowBanner);
    soap.shift(kBelowBanner);
}

void Scene06Mandi::playOpening() {
    KirwaAudio::playGameTheme(3);
    frozen = true;
    topBar.popIn();
    afterOpening();
}

void Scene06Mandi::afterOpening() {
    frozen = false;
    startTimer(0.2F, [this] { shower.animGelembung(); });
    // Reads the flag and clears it in one go, so it counts for this screen only.
    if (std::exchange(CustomVar::habisReqMandi, false))
        STATE5();
    else
        STATE1();
    bather.animChara();
}

// The steps.

void Scene06Mandi::enter(Step step) {
    // The state is set first, because the hint looks up its tool by it. Steps without a tool get
    // no hint.
    state = step;
    petunjuk();
}

void Scene06Mandi::STATE1() {
    enter(Step::Soap);
}

void Scene06Mandi::STATE2() {
    enter(Step::Shampoo);
}

void Scene06Mandi::STATE3() {
    bather.reopenFoam();
    enter(Step::Shower);
}

void Scene06Mandi::STATE4() {
    enter(Step::Request);
    frozen = true;
    // The last task is remembered outside the screen, so the next bath can avoid it: after task 1
    // the draw is between 0 and 2.
    CustomVar::randomTerakhir =
        static_cast<BathTask>(randomOtherThan(static_cast<int>(CustomVar::randomTerakhir), 0, 2));
    balloon.ask(CustomVar::randomTerakhir);
    // Taps wait for 0.2 s, the same time that the balloon is given to pop up.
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
    // With three babies, index 2 is the last and opens the result, while 0 and 1 go on to the baby
    // button.
    if (CustomVar::idxCharaMandi == CustomVar::jumlahChara - 1)
        result.openAfter(1, [this] { frozen = true; });
    else
        after(*this, 1, [this] { STATE7(); });
}

void Scene06Mandi::STATE7() {
    enter(Step::BabyButton);
    babyButton.pointAtIt();
}

void Scene06Mandi::petunjuk() {
    if (const ToolStep* turn = toolStep())
        turn->tool.picture().petunjuk();
}

// Touches.

bool Scene06Mandi::onTouchBegan(Vec2 point) {
    // The balloon covers a corner of the soap box, and a tap on it is not meant for the ad.
    if (!balloon.isAt(point))
        ad.touch(point);
    if (bather.isAt(point) && !result.resultShown)
        bather.animChara();
    result.touch(point);
    // The ad, the baby and the result come before this check, so they still get touches while the
    // screen is frozen. The result depends on it, as its opening freezes the screen.
    if (frozen)
        return false;

    if (const ToolStep* turn = toolStep(); turn && turn->tool.picture().isAt(point)) {
        dragging = true;
        turn->tool.grab();
    } else if (state == Step::Request && balloon.isAt(point)) {
        balloon.press(leaveAfterAnswer(wayTo(CustomVar::randomTerakhir)));
    } else if (state == Step::Coin) {
        pay.collectAt(point);
    } else if (state == Step::BabyButton && babyButton.isAt(point)) {
        // Leaving has no tool and no branch here, so a further tap starts nothing.
        state = Step::Leaving;
        babyButton.press(leaveAfterAnswer(Exit::NextBaby));
    }
    return true;
}

void Scene06Mandi::onTouchMoved(Vec2 point) {
    const ToolStep* turn = toolStep();
    if (dragging && turn && turn->tool.move(point))
        finishTool(*turn);
}

void Scene06Mandi::onTouchEnded(Vec2 /*point*/) {
    const ToolStep* turn = toolStep();
    // Dragging is cleared whatever follows, and letGo is asked only if a tool was really held.
    // After finishTool has cleared it, lifting the finger does nothing more.
    if (!std::exchange(dragging, false) || !turn || turn->tool.letGo() == BathTool::LetGo::StaysWhereItIs)
        return;
    returnTool(turn->tool);
}

const Scene06Mandi::ToolStep* Scene06Mandi::toolStep() const {
    // Steps that are not in the table, such as Request or Coin, give null, which callers have to
    // check for.
    const auto turn = std::ranges::find(tools, state, &ToolStep::step);
    return turn == tools.end() ? nullptr : &*turn;
}

void Scene06Mandi::finishTool(const ToolStep& turn) {
    frozen = true;
    dragging = false;
    turn.tool.finish([this, next = turn.next] {
        // Unfreezing has to come before the next step: STATE4 freezes the screen again for its
        // balloon, and the other order would undo that.
        unfreeze();
        (this->*next)();
    });
}

void Scene06Mandi::returnTool(BathTool& tool) {
    frozen = true;
    // The state is left as it is, so the same tool can be taken again once it is home.
    tool.picture().sendBack([this] { unfreeze(); });
}

Action Scene06Mandi::leaveAfterAnswer(Exit exit) {
    playTouchSound();
    frozen = true;
    // Runs only when the tapped picture's action reaches it; until then the freeze above keeps
    // other taps out.
    return call([this, exit] { exits.closeFor(exit); });
}

void Scene06Mandi::onKeyPressed(Key /*key*/) {
    exits.onBackKey(result.resultShown);
}

} // namespace game
