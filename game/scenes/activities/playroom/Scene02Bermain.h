#pragma once

#include "game/scenes/activities/playroom/PlayToys.h"
#include "game/scenes/common/CoinCollection.h"
#include "game/scenes/common/Exits.h"
#include "game/scenes/common/MilkBottle.h"
#include "game/scenes/common/ResultDialog.h"

namespace game {

/// The play room. The babies sit on their carpets and ask for milk one at a time; in between they play with any toy
/// they are given, and sulk when left alone. When all have had their bottles, the coins and the dialog lead to lunch.
///
/// Scene02Bermain.cpp builds, opens and closes the screen, and Play.cpp is what happens in between.
class Scene02Bermain final : public Layer {
public:
    static std::unique_ptr<Scene> scene();
    Scene02Bermain();

private:
    enum class Exit { Home, Lunch };
    enum class BabyPlayState { Idle, AsksForMilk, Drinking, Playing };
    template <class T>
    using PerBaby = std::array<T, kMostBabies>;

    void addRoom();
    void addBabies();
    void addWallClock();

    void playOpening();
    void afterOpening();
    void startSulkTimers();
    /// Ends the play: the toys go back, the babies laugh and the coins pop.
    void Selesai();
    void ButtonHomeCallback() { exits.leave(Exit::Home); }
    void ButtonPlayCallback() { exits.leave(Exit::Lunch); }
    void onKeyPressed(Key key) override;

    void update(float seconds) override;
    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    /// A bottle that misses as the play ends must not give the room back to the player.
    void unfreeze() { frozen = playIsOver(); }
    bool playIsOver() const { return babiesDone == std::ssize(babies); }

    void takeToyAway(ToySlot toy);
    void dropToy(Vec2 point);
    void giveToy(CharaSlot slot, ToySlot toy);
    void releaseToy(CharaSlot slot);
    void holdToy(CharaSlot slot);
    std::optional<CharaSlot> holderOf(ToySlot toy) const;

    /// Lets the next baby ask for milk.
    void randomMintaMilk();
    void dropBottle(Vec2 point);
    void drink(CharaSlot slot);
    /// The bottle is empty: the baby sits idle again.
    void animBalikIdle(CharaSlot slot);
    /// Counts the drink, and leads to the next request or to the end of play.
    void hapusArrayMinum();
    /// Would let a baby that holds a toy sulk again, but sitting idle after the drink always cuts it off.
    void balikBisaSebel(CharaSlot slot);

    void sulk(CharaSlot slot);
    void scheduleChara0() { sulk(0); }
    void scheduleChara1() { sulk(1); }
    void scheduleChara2() { sulk(2); }
    void scheduleChara3() { sulk(3); }

    /// Silences the baby and replaces whatever it was doing.
    void act(CharaSlot slot, FrameRef still, Action animation);
    void sitIdle(CharaSlot slot);
    void laugh(CharaSlot slot);
    void speak(CharaSlot slot, const char* sound);
    /// Drinking milk.
    static FrameRef getSpriteFrameCharaMikSusu(CharaIndex baby);
    static Action getAnimateCharaMikSusu(CharaIndex baby);
    /// Laughing.
    static FrameRef getSpriteFrameCharaRiang(CharaIndex baby);
    static Action getAnimateCharaRiang(CharaIndex baby);

    bool frozen = false;
    Exits<Exit> exits;
    TopBar topBar{*this, [this] { ButtonHomeCallback(); }};
    ResultDialog result{*this, *topBar.buttonMenu, ActivityDialog::HaveLunch, [this] { ButtonPlayCallback(); }};
    CoinCollection pay;
    MilkBottle bottle{*this, PlayToys::toyCount};
    bool draggingBottle = false;
    PlayToys toys;
    Sprite* background = nullptr;
    Sprite* shelf = nullptr;
    Sprite* wallClock = nullptr;

    // One of each for every baby of the day.
    std::vector<Sprite*> carpets;
    std::vector<Sprite*> babies;
    std::vector<Sprite*> balloons;
    std::vector<Sprite*> balloonBottles;
    PerBaby<BabyPlayState> playState{};
    PerBaby<bool> maySulk{true, true, true, true};
    PerBaby<std::optional<ToySlot>> heldToy;
    PerBaby<int> drinkCount{};
    PerBaby<int> babySoundId{};

    /// The babies that have bottles still to come.
    std::vector<CharaSlot> milkSlots;
    /// The position in `milkSlots`, counted from 1, that was drawn last.
    int lastMilkDraw = -1;
    CharaSlot milkRequester = -1;
    CharaSlot drinkingSlot = -1;
    int babiesDone = 0;
};

} // namespace game
