/*
 * Runs the daily spin from the offer to the payment of the prize. Accepting the offer lets the
 * player drag the wheel, and letting go or dragging far enough starts it. The segment is drawn and
 * saved before the wheel spins, so the animation only shows a result that is already known. From
 * there timers and callbacks lead on: the gears slow, the stopper settles, and the prize is paid.
 */
#include "game/scenes/rewards/wheel/SceneWheelofFortune.h"

#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Turns.h"
#include "game/scenes/shell/menu/SceneMenu.h"

namespace game {
namespace {

constexpr auto kGearSound = "sfx/gearwheel1";
// The spin lasts 15 seconds, so the last clicks begin 3 seconds before it ends.
constexpr float kSlowGearAfter = 12;
constexpr float kSettleSeconds = 1;
constexpr float kVerdictAfter = 1;

} // namespace

SceneWheelofFortune::SceneWheelofFortune()
    : exits(*this, frozen,
            {.ways = wayOut,
             .onlyOwnActions = true,
             // The wheel's Home sounds twice, as the game was designed: once here, as the wheel stops, and once more
             // after the closing, as every button that leaves does.
             .stopped = playTouchSound}) {
    CustomVar::loadWheelSegment();
    GlobalVar::language = CustomVar::getBahasa();
    topBar.applyBannerRule();
    listenToInput(*this);
    playOpening();
}

std::optional<Way> SceneWheelofFortune::wayOut(Exit exit) {
    switch (exit) {
    case Exit::Menu:
        return Way{SceneMenu::scene};
    }
    return std::nullopt;
}

void SceneWheelofFortune::playOpening() {
    KirwaAudio::playMainTheme();
    frozen = true;
    if (CustomVar::isDailyBonus())
        dialog.showOffer();
    else
        dialog.showWarning();
    afterOpening();
}

void SceneWheelofFortune::ButtonFreeSpinCallback() {
    if (frozen)
        return;
    playTouchSound();
    dialog.withdrawOffer();
    // Dragging is allowed only when the offer has had time to slide away.
    after(*this, WheelDialog::kSlideSeconds, [this] { bisaRoll(); });
}

void SceneWheelofFortune::onTouchMoved(Vec2 point) {
    if (!canRoll)
        return;
    // Many moves arrive during one drag, and this check starts the loop only for the first.
    if (gearSoundId == KirwaAudio::kNoEffect)
        gearSoundId = KirwaAudio::playEffectLoop(kGearSound);
    // A rotation below 0 means that the finger has reached the upper left quarter, and the wheel
    // starts without waiting for the release.
    if (wheel.follow(point) < 0)
        startWheel();
}

void SceneWheelofFortune::onTouchEnded(Vec2 /*point*/) {
    // After a start by dragging, canRoll is already false, so the release does not start a second
    // spin.
    if (canRoll)
        startWheel();
}

void SceneWheelofFortune::startWheel() {
    canRoll = false;
    // Draws from segments 0 to 7, and the previous one is passed along as the one to leave out.
    CustomVar::randomHadiahTerakhir = randomOtherThan(CustomVar::randomHadiahTerakhir, 0, Wheel::kSegments - 1);
    CustomVar::saveWheelSegment();
    wheel.spinTo(CustomVar::randomHadiahTerakhir, [this] { stopWheelStopper(); });
    after(*this, kSlowGearAfter, [this] { playGearPelan(); });
}

void SceneWheelofFortune::playGearPelan() {
    // The loop is stopped before its id is overwritten, as the id is the only handle on it.
    KirwaAudio::stop(gearSoundId);
    gearSoundId = KirwaAudio::playEffect(kGearSound);
}

void SceneWheelofFortune::stopWheelStopper() {
    KirwaAudio::stop(gearSoundId);
    wheel.settleStopper(kSettleSeconds);
    after(*this, kSettleSeconds, [this] { countFortune(); });
}

// The prize comes from the drawn segment, not from the wheel's angle. A prize of 0 is a loss,
// which decides both the baby's face and the sound a second later.
void SceneWheelofFortune::countFortune() {
    const int prize = Wheel::prizeOf(CustomVar::randomHadiahTerakhir);
    CustomVar::takeDailyBonus();
    CustomVar::addCoins(prize);
    topBar.counter.showBalance();
    wheel.react(prize > 0);
    dialog.showResult(prize);
    KirwaAudio::playEffect("sfx/cringresult");
    after(*this, kVerdictAfter, prize > 0 ? sApplause : sLose);
}

} // namespace game
