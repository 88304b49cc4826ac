#pragma once

#include "game/scenes/activities/nap/Cradles.h"
#include "game/scenes/activities/nap/NapRequests.h"
#include "game/scenes/activities/nap/NapToys.h"
#include "game/scenes/activities/nap/NapTruck.h"
#include "game/scenes/common/CoinCollection.h"
#include "game/scenes/common/Crying.h"
#include "game/scenes/common/Exits.h"
#include "game/scenes/common/MilkBottle.h"
#include "game/scenes/common/ResultDialog.h"

namespace game {

/// The nap. One baby at a time wakes up and wants to be rocked, fed or changed, and sleeps on once that is done. A
/// nappy is changed on a screen of its own, after which a new nap screen goes on from the books of `NapRequests`.
/// This class is the script; its parts do the moving, and `NapRequests` keeps the request.
class Scene04Tidur final : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return makeScene<Scene04Tidur>("Scene04Tidur"); }
    Scene04Tidur();

    /// Settles the rocked cradle and sends the baby to sleep, whatever the count of swings. No touch leads here and
    /// nothing in the game calls it yet; it stays all the same, as the nap's way to end a rocking from outside.
    void stop();

private:
    enum class Exit { Home, Bath, NappyChange };
    /// Where each exit leads. A switch with no default, so that an exit without a way does not build.
    static std::optional<Way> wayOut(Exit exit);

    void ButtonHomeCallback() { exits.leave(Exit::Home); }
    void ButtonPlayCallback() { exits.leave(Exit::Bath); }
    void onKeyPressed(Key key) override;

    void playOpening();
    void afterOpening();
    /// The last coin may have arrived while a missed bottle flew back.
    void unfreeze() { frozen = result.resultShown; }

    // The steps of the nap, in the order they come.
    /// Starts a fresh nap: everybody sleeps, and the first request is on its way.
    void GenerateRandomChara();
    /// Draws the next request and shows it.
    void GenerateRandomRequest();
    /// A swing of any cradle starts, and counts toward a request to be rocked.
    void countSwing();
    void dropBottle();
    /// The request is met: the baby falls asleep.
    void animateTidur();
    /// Ends the nap and pops one coin per baby.
    void Selesai();
    void onCoinArrived(bool last);

    void update(float seconds) override;
    bool onTouchBegan(Vec2 point) override;
    /// True when the touch was for the slot's balloon, cradle or coin.
    bool touchSlot(CharaSlot slot, Vec2 point);
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;

    bool frozen = false;
    Exits<Exit> exits;

    // In the order they are built, which is the drawing order among pictures of one z-order. The bar, the dialog,
    // the coins and the bottle stand in front of the room by their z-orders.
    TopBar topBar{*this, [this] { ButtonHomeCallback(); }};
    ResultDialog result{*this, *topBar.buttonMenu, ActivityDialog::TakeABath, [this] { ButtonPlayCallback(); }};
    CoinCollection pay{
        *this, topBar.counter, {.places = Cradles::coinPlaces()}, [this](bool last) { onCoinArrived(last); }};
    /// The dragged bottle stands in front of the cradles and the toys, level with its panel.
    MilkBottle bottle{*this, 5};
    /// Only `requests` starts and stops it. Its timer comes before the room, so that a cry and a creak that fall in one
    /// frame sound in that order.
    Crying crying{*this};
    Sprite* background;
    Cradles cradles{*this, [this] { countSwing(); }};
    NapRequests requests{cradles, crying};
    NapTruck truck{*this};
    NapToys toys{*this};
};

} // namespace game
