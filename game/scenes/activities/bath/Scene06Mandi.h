#pragma once

#include "game/scenes/activities/bath/BabyButton.h"
#include "game/scenes/activities/bath/BathBaby.h"
#include "game/scenes/activities/bath/RequestBalloon.h"
#include "game/scenes/activities/bath/Shampoo.h"
#include "game/scenes/activities/bath/Shower.h"
#include "game/scenes/activities/bath/Soap.h"
#include "game/scenes/activities/bath/SoapBoxAd.h"
#include "game/scenes/activities/bath/Towel.h"
#include "game/scenes/common/CoinCollection.h"
#include "game/scenes/common/Exits.h"
#include "game/scenes/common/ResultDialog.h"

namespace game {

/// The bath of one baby: soap, shampoo and shower, and then its request for a side task. The side task comes back to a
/// new bath screen, which goes on with the towel and the coin and leads to the next baby or to going home. This class
/// is the script; its parts do the moving.
class Scene06Mandi final : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return makeScene<Scene06Mandi>("Scene06Mandi"); }
    Scene06Mandi();

private:
    enum class Exit { EarCleaning, NailCutting, ToothBrushing, Home, GoingHome, NextBaby };
    /// Where each exit leads. A switch with no default, so that an exit without a way does not build.
    static std::optional<Way> wayOut(Exit exit);

    enum class Step { None, Soap, Shampoo, Shower, Request, Towel, Coin, BabyButton, Leaving };

    /// A step that is played with a tool: the tool, and the step that its finished work leads to.
    struct ToolStep {
        Step step;
        BathTool& tool;
        void (Scene06Mandi::*next)();
    };

    /// The way to the side task that the baby asks for.
    static Exit wayTo(BathTask task);

    void applyBannerRule();
    void playOpening();
    void afterOpening();
    void unfreeze() { frozen = false; }
    void ButtonHomeCallback() { exits.leave(Exit::Home); }
    void ButtonPlayCallback() { exits.leave(Exit::GoingHome); }

    // The steps, in the order of `Step`.
    void STATE1();
    void STATE2();
    void STATE3();
    void STATE4();
    void STATE5();
    void STATE6();
    void onCoinArrived();
    void STATE7();
    void enter(Step step);
    /// The hint: the step's tool pulses until it is taken.
    void petunjuk();

    std::array<ToolStep, 4> tableOfTools();
    /// The step's row of the table, if the step is played with a tool.
    const ToolStep* toolStep() const;
    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    void onKeyPressed(Key key) override;
    /// The tool has done its work: it puts itself away with the screen frozen, and then the next step begins.
    void finishTool(const ToolStep& turn);
    /// A miss: the tool flies back to its place, with the screen frozen.
    void returnTool(BathTool& tool);
    /// Freezes the screen for a tap that leaves it, and gives the step that closes it once the tapped thing has
    /// answered.
    Action leaveAfterAnswer(Exit exit);

    bool frozen = false;
    Exits<Exit> exits;
    Step state = Step::None;
    /// The finger holds the step's tool.
    bool dragging = false;

    // From the back to the front: each part adds its pictures when it is made. The foam and the wet spots on the baby,
    // and then the hand that points to the baby button, are added over all of them by the set-up.
    /// First, because the constructor reads the day for it, which the parts after it show, and adds the wall that the
    /// soap box hangs on.
    SoapBoxAd ad;
    BabyButton babyButton{*this};
    BathBaby bather{*this};
    Towel towel{*this, bather};
    RequestBalloon balloon{*this};
    /// The shelf of the soap and the shampoo.
    Sprite* toolPanel;
    Soap soap{*this, bather};
    Shower shower{*this, bather};
    Shampoo shampoo{*this, bather};
    TopBar topBar{*this, [this] { ButtonHomeCallback(); }};
    ResultDialog result{*this, *topBar.buttonMenu, ActivityDialog::GoHome, [this] { ButtonPlayCallback(); }};
    CoinCollection pay{
        *this, topBar.counter, {.places = {{671, 113}}, .zOrder = 21}, [this](bool /*last*/) { onCoinArrived(); }};
    /// One row a tool, in the order of the steps.
    const std::array<ToolStep, 4> tools = tableOfTools();
};

} // namespace game
