#pragma once

#include "game/scenes/common/Exits.h"
#include "game/scenes/common/TopBar.h"
#include "game/scenes/rewards/wheel/Wheel.h"
#include "game/scenes/rewards/wheel/WheelDialog.h"

namespace game {

/// The wheel of fortune, which gives one free spin a day. The day's spin is used up only when its prize is paid, so a
/// player who leaves before that is offered it again.
class SceneWheelofFortune final : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return makeScene<SceneWheelofFortune>("SceneWheelofFortune"); }
    SceneWheelofFortune();

private:
    enum class Exit { Menu };
    /// Where each exit leads. A switch with no default, so that an exit without a way does not build.
    static std::optional<Way> wayOut(Exit exit);

    void ButtonHomeCallback() { exits.leave(Exit::Menu); }
    void ButtonFreeSpinCallback();
    bool onTouchBegan(Vec2 /*point*/) override { return !frozen; }
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    void onKeyPressed(Key /*key*/) override { ButtonHomeCallback(); }

    void playOpening();
    void afterOpening() { frozen = false; }

    /// The wheel can now be spun.
    void bisaRoll() { canRoll = true; }
    void startWheel();
    /// The gears' last clicks, as the wheel slows down.
    void playGearPelan();
    void stopWheelStopper();
    /// Pays the prize and shows it.
    void countFortune();
    static void sLose() { KirwaAudio::playEffect("sfx/lose"); }
    static void sApplause() { KirwaAudio::playEffect("sfx/applause"); }

    bool frozen = false;
    Exits<Exit> exits;
    bool canRoll = false;
    int gearSoundId = KirwaAudio::kNoEffect;

    Sprite* background = addPicture(*this, "SceneWheelofFortune/BGWheel.png", centred(kMiddle));
    Wheel wheel{*this};
    // The menu is made before the dialog, so it has to be lifted over it.
    TopBar topBar{*this, [this] { ButtonHomeCallback(); }, {.menu = 11, .counter = 11}};
    WheelDialog dialog{*this, *topBar.buttonMenu, [this] { ButtonFreeSpinCallback(); }};
};

} // namespace game
