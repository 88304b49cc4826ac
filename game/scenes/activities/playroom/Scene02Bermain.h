#pragma once

#include "game/scenes/activities/playroom/MilkTurns.h"
#include "game/scenes/activities/playroom/PlayBabies.h"
#include "game/scenes/activities/playroom/PlayToys.h"
#include "game/scenes/activities/playroom/WallClock.h"
#include "game/scenes/common/CoinCollection.h"
#include "game/scenes/common/Exits.h"
#include "game/scenes/common/MilkBottle.h"
#include "game/scenes/common/ResultDialog.h"

namespace game {

/// The play room. The babies sit on their carpets and ask for milk one at a time; in between they play with any toy
/// they are given, and sulk when left alone. When all have had their bottles, the coins and the dialog lead to lunch.
/// This class is the script; its parts do the moving.
class Scene02Bermain final : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return makeScene<Scene02Bermain>("Scene02Bermain"); }
    Scene02Bermain();

private:
    enum class Exit { Home, Lunch };
    /// Where each exit leads. A switch with no default, so that an exit without a way does not build.
    static std::optional<Way> wayOut(Exit exit);

    void playOpening();
    void afterOpening();
    void startSulkTimers();
    // The ticks of the sulk timers, one for each baby.
    void scheduleChara0() { babies.sulk(0); }
    void scheduleChara1() { babies.sulk(1); }
    void scheduleChara2() { babies.sulk(2); }
    void scheduleChara3() { babies.sulk(3); }
    /// A bottle that misses as the play ends must not give the room back to the player.
    void unfreeze() { frozen = milk.allDone(); }

    // The milk requests, one after the other.
    /// Lets the next baby ask for milk.
    void randomMintaMilk();
    /// The bottle is empty: the baby sits idle again.
    void animBalikIdle(CharaSlot slot);
    /// Counts the drink, and leads to the next request or to the end of play.
    void hapusArrayMinum();
    /// Ends the play: the toys go back, the babies laugh and the coins pop.
    void Selesai();

    void update(float seconds) override;
    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    void dropToy(Vec2 point);
    void dropBottle(Vec2 point);

    void onKeyPressed(Key key) override;
    void ButtonHomeCallback() { exits.leave(Exit::Home); }
    void ButtonPlayCallback() { exits.leave(Exit::Lunch); }

    bool frozen = false;
    Exits<Exit> exits;

    // In the order in which they add their pictures, which among pictures of one z-order is the drawing order.
    TopBar topBar{*this, [this] { ButtonHomeCallback(); }};
    ResultDialog result{*this, *topBar.buttonMenu, ActivityDialog::HaveLunch, [this] { ButtonPlayCallback(); }};
    CoinCollection pay{*this, topBar.counter, {.places = PlayBabies::coinPlaces()}, [this](bool last) {
                           if (last)
                               result.openAfter(1, [this] { frozen = true; });
                       }};
    MilkBottle bottle{*this, PlayToys::toyCount};
    /// Adds the picture that stands in for a dragged toy. The toys themselves come last of all, once the screen has
    /// opened.
    PlayToys toys{*this, [this](ToySlot toy) { babies.toyStartsOver(toy); }};
    Sprite* background;
    Sprite* shelf;
    /// Loads the day's number of babies and the purchases, which the toys read as well.
    PlayBabies babies{*this, toys};
    MilkTurns milk{babies.count()};
    WallClock clock{*this};
};

} // namespace game
