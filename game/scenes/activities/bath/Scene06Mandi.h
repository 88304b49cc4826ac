#pragma once

#include "game/scenes/activities/bath/BathBaby.h"
#include "game/scenes/common/CoinCollection.h"
#include "game/scenes/common/Exits.h"
#include "game/scenes/common/LoopingSound.h"
#include "game/scenes/common/ResultDialog.h"

namespace game {

/// The bath of one baby: soap, shampoo and shower, and then its request for a side task. The side task comes back to a
/// new bath screen, which goes on with the towel and the coin and leads to the next baby or to going home.
///
/// Scene06Mandi.cpp builds and leaves the screen, BathSteps.cpp has the steps and touches, and BathTools.cpp the tools.
class Scene06Mandi final : public Layer {
public:
    static std::unique_ptr<Scene> scene();
    Scene06Mandi();

private:
    /// The first three are the values of `BathTask`.
    enum class Exit { EarCleaning, NailCutting, ToothBrushing, Home = 4, GoingHome, NextBaby };
    enum class Step { None, Soap, Shampoo, Shower, Request, Towel, Coin, BabyButton, Leaving };

    void addRoom();
    void addTowel();
    void addBalloon();
    void addWashingTools();
    void addNativeAd();
    void applyBannerRule();

    void playOpening();
    void afterOpening();
    void unfreeze() { frozen = false; }
    void ButtonHomeCallback() { exits.leave(Exit::Home); }
    void ButtonPlayCallback() { exits.leave(Exit::GoingHome); }

    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    void onKeyPressed(Key key) override;

    // The steps, in the order of `Step`.
    void STATE1();
    void STATE2();
    void STATE3();
    void STATE4();
    void STATE5();
    void STATE6();
    void STATE7();
    void enter(Step step);
    /// The hint: the step's tool pulses until it is taken.
    void petunjuk();

    /// What the step is played with, if it is dragged.
    Sprite* tool() const;
    void grabTool();
    /// Flies the tool back to its place, with the screen frozen, and then goes on to `next`.
    void returnTool(void (Scene06Mandi::*next)() = nullptr);
    /// Gives the bottle or the towel its resting picture back.
    void balikFrame();
    void leaveAfterSqueezing(Sprite& tapped, Exit exit);

    void rubSoap(Vec2 point);
    /// The soap has touched `soapedFoam`.
    void cekKena();

    void carryShampoo(Vec2 point);
    void pourShampoo();
    /// The bottle's squeezed picture, and its sound.
    void animShampo();
    void sShamppoo();

    void startWater();
    void stopWater();
    void aimShower(Vec2 point);
    Rect sprayArea() const;
    /// The water has touched `rinsedFoam`.
    void cekBusaSabunKenaAir();
    /// The water has touched `touchedSpot`.
    void cekBasah();
    /// Lets a bubble rise from the foam that is being rinsed.
    void animGelembung();
    void bGelembungFinish() { bubbling = false; }

    void rubTowel(Vec2 point);
    /// The towel has touched `touchedSpot`.
    void cekKering();

    void onCoinArrived();

    bool frozen = false;
    Exits<Exit> exits;
    Step state = Step::None;
    bool dragging = false;
    /// The towel has touched a drop, and from then on stays where it is let go.
    bool toolHit = false;
    bool bubbling = false;
    /// The spots finished in this step.
    int doneCount = 0;
    int soapedFoam = -1;
    int rinsedFoam = -1;
    int touchedSpot = -1;
    int lastBubbleSide = -1;
    int lastBubbleSize = -1;
    /// Where the tool in hand goes back to.
    Vec2 grabStart;
    LoopingSound soapSoundId{"sfx/gosokSabun"};
    LoopingSound showerSoundId{"sfx/air3"};
    LoopingSound towelSoundId{"sfx/gosokHanduk"};

    static constexpr Vec2 kShowerRest{896, -56};
    static constexpr Vec2 kTowelRest{974, 324};

    Sprite* background = nullptr;
    Sprite* nativeAdBox = nullptr;
    Sprite* babyButtonPanel = nullptr;
    Sprite* babyButton = nullptr;
    Label* babiesLeftLabel = nullptr;
    Sprite* towel = nullptr;
    Sprite* balloon = nullptr;
    Sprite* requestIcon = nullptr;
    Sprite* toolPanel = nullptr;
    Sprite* soapHolder = nullptr;
    Sprite* soap = nullptr;
    Sprite* shower = nullptr;
    Sprite* showerWater = nullptr;
    Sprite* shampooBottle = nullptr;
    Sprite* hintHand = nullptr;

    BathBaby bather{*this};
    TopBar topBar{*this, [this] { ButtonHomeCallback(); }};
    ResultDialog result{*this, *topBar.buttonMenu, ActivityDialog::GoHome, [this] { ButtonPlayCallback(); }};
    CoinCollection pay{
        *this, topBar.counter, {.places = {{671, 113}}, .zOrder = 21}, [this](bool /*last*/) { onCoinArrived(); }};
};

} // namespace game
