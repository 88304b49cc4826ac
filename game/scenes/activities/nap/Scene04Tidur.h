#pragma once

#include "game/scenes/activities/nap/Cradle.h"
#include "game/scenes/activities/nap/NapToys.h"
#include "game/scenes/common/CoinCollection.h"
#include "game/scenes/common/Crying.h"
#include "game/scenes/common/Exits.h"
#include "game/scenes/common/MilkBottle.h"
#include "game/scenes/common/ResultDialog.h"

namespace game {

/// The nap. One baby at a time wakes up and wants to be rocked, fed or changed, and sleeps on once that is done. A
/// nappy is changed on a screen of its own, after which a new nap screen goes on from the books of `NapRequests`.
///
/// Scene04Tidur.cpp builds, opens and closes the screen, and Care.cpp is what happens in between.
class Scene04Tidur final : public Layer {
public:
    static std::unique_ptr<Scene> scene();
    Scene04Tidur();

    /// Settles the rocked cradle and sends the baby to sleep, whatever the count of swings. No touch leads here.
    void stop();

private:
    enum class Exit { Home, Bath, NappyChange };

    void addRoom();
    void addTruck();

    void playOpening();
    void afterOpening();
    /// Starts a fresh nap: everybody sleeps, and the first request is on its way.
    void GenerateRandomChara();
    /// Ends the nap and pops one coin per baby.
    void Selesai();
    void onCoinArrived(bool last);
    void ButtonHomeCallback() { exits.leave(Exit::Home); }
    void ButtonPlayCallback() { exits.leave(Exit::Bath); }
    void onKeyPressed(Key key) override;

    void update(float seconds) override;
    bool onTouchBegan(Vec2 point) override;
    /// True when the touch was for the slot's balloon, cradle or coin.
    bool touchSlot(CharaSlot slot, Vec2 point);
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    /// The last coin may have arrived while a missed bottle flew back.
    void unfreeze() { frozen = result.resultShown; }

    /// Draws the next request and shows it.
    void GenerateRandomRequest();
    void stopCrying();
    /// A swing of a cradle starts.
    void sKeranjang();
    void dropBottle();
    /// The request is met: the baby falls asleep.
    void animateTidur();
    Cradle& askingCradle() { return cradles[CustomVar::rChara]; }

    bool frozen = false;
    Exits<Exit> exits;
    TopBar topBar{*this, [this] { ButtonHomeCallback(); }};
    ResultDialog result{*this, *topBar.buttonMenu, ActivityDialog::TakeABath, [this] { ButtonPlayCallback(); }};
    CoinCollection pay;
    MilkBottle bottle{*this, 5};
    NapToys toys{*this};
    /// One for every baby of the day.
    std::vector<Cradle> cradles;
    Sprite* truck = nullptr;
    Crying crying{*this};

    /// False while a withdrawn draw waits for the end of a touch.
    bool requestActive = true;
    /// From the waking of a baby until it is given what it wants. Only then can its request be met.
    bool requestShowing = false;
    bool napFinished = false;
    bool bottleDragging = false;
    /// A finger is on `rockedCradle`, and its first move will start the swing.
    bool rockArmed = false;
    Cradle* rockedCradle = nullptr;
    /// Toward a request to be rocked. The first of a screen takes one swing more than the later ones.
    int swingCount = -1;
};

} // namespace game
