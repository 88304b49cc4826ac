#pragma once

#include "game/scenes/activities/lunch/Blender.h"
#include "game/scenes/activities/lunch/Diners.h"
#include "game/scenes/activities/lunch/KitchenAds.h"
#include "game/scenes/activities/lunch/LunchHint.h"
#include "game/scenes/common/CoinCollection.h"
#include "game/scenes/common/Exits.h"
#include "game/scenes/common/ResultDialog.h"

namespace game {

/// Lunch, the third activity of the day. The player tips four plates of vegetables into the blender, runs it, pours the
/// porridge into the bowls and feeds each baby three spoonfuls. This class is the script; its parts do the moving.
class Scene03Maksi final : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return makeScene<Scene03Maksi>("Scene03Maksi"); }
    Scene03Maksi();

private:
    enum class Exit { Home, Nap };
    /// Where each exit leads. A switch with no default, so that an exit without a way does not build.
    static std::optional<Way> wayOut(Exit exit);

    enum class Step { Fill = 1, SwitchOn, SwitchOff, Pour, Feed, Pay };

    void playOpening();
    void afterOpening();
    void unfreeze() { frozen = false; }
    /// A step of an animation that gives the screen back to the player.
    Action thenUnfreeze();

    // Entering the steps, and what comes between them.
    void STATE1();
    void STATE2();
    void animBlender();
    void STATE3();
    void stopAnimBlender();
    void STATE4();
    void STATE5();
    /// Ends the meal and pops one coin per baby.
    void Selesai();
    /// Starts the hint for the current step.
    void petunjuk();

    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    /// A tray or the jar has been taken.
    void pickUp();
    void pressBlenderButton();
    void dropTray();
    /// Takes the vegetables off the tray that went into the blender.
    void removeChild() { vegetables.empty(selected); }
    void dropJar();
    void dropSpoon(Vec2 point);

    void onKeyPressed(Key key) override;
    void ButtonHomeCallback() { exits.leave(Exit::Home); }
    void ButtonPlayCallback() { exits.leave(Exit::Nap); }

    bool frozen = false;
    /// The finger holds a tray, the jar or a spoon.
    bool dragging = false;
    Exits<Exit> exits;
    Step state = Step::Fill;
    /// The kind of the held tray, or the slot of the held spoon.
    int selected = -1;
    /// The trays emptied, or the bowls filled.
    int stepCount = 0;

    // From the back to the front.
    Sprite* background;
    Diners diners{*this};
    Sprite* table;
    Vegetables vegetables{*this};
    Blender blender{*this};
    KitchenAds ads{*this};
    LunchHint hint{*this};
    TopBar topBar{*this, [this] { ButtonHomeCallback(); }};
    ResultDialog result{*this, *topBar.buttonMenu, ActivityDialog::TakeANap, [this] { ButtonPlayCallback(); }};
    CoinCollection pay{*this, topBar.counter, {.places = Diners::spoonPlaces()}, [this](bool last) {
                           if (last)
                               result.openAfter(2, [this] { frozen = true; });
                       }};
};

} // namespace game
