#pragma once

#include "game/core/CustomVar.h"
#include "game/scenes/activities/playroom/PlayToys.h"

#include <vector>

namespace game {

/// The babies of the day on their carpets, each with the balloon in which it asks for milk. A baby sits idle, asks,
/// drinks, plays with the toy it is given, or sulks when it has been left alone. It holds at most one toy, and a toy
/// that it holds stays in its lap. Making them loads the number of babies of the day and the purchases, which choose
/// the carpet.
class PlayBabies {
public:
    template <class T>
    using PerBaby = std::array<T, kMostBabies>;

    PlayBabies(Layer& layer, PlayToys& toys);

    /// Where each baby's coin pops up, in the base layout.
    static std::vector<Vec2> coinPlaces();

    int count() const { return static_cast<int>(babies.size()); }
    std::span<Sprite* const> pictures() const { return babies; }

    /// The first baby under the point that takes a toy: any that is not drinking.
    std::optional<CharaSlot> takerAt(Vec2 point) const;
    /// Lets go of the toy that the baby held before. A baby that asks for milk holds the toy but does not play.
    void giveToy(CharaSlot slot, ToySlot toy);
    /// The toy has been picked up: a baby that played with it sits idle, and may sulk again.
    void takeToyAway(ToySlot toy);
    /// A new pass of a held toy keeps its baby from sulking.
    void toyStartsOver(ToySlot toy);
    /// One frame: every held toy stays in its baby's lap.
    void holdToys();

    /// The balloon pops up, and a toy that the baby holds stops.
    void askForMilk(CharaSlot slot);
    /// The point is on the baby and its balloon has begun to grow.
    bool takesBottle(CharaSlot slot, Vec2 point) const;
    /// The balloon goes and the held toy is let go. `onEmpty` runs on the baby when the bottle is empty.
    void drink(CharaSlot slot, const Action& onEmpty);

    void sitIdle(CharaSlot slot);
    void laugh(CharaSlot slot);
    /// Only a baby that may sulk does, and then not again until something lets it.
    void sulk(CharaSlot slot);

private:
    enum class BabyPlayState { Idle, AsksForMilk, Drinking, Playing };

    void addPlace(Layer& layer, CharaSlot slot, const char* carpet);
    std::optional<CharaSlot> holderOf(ToySlot toy) const;
    void holdToy(CharaSlot slot);
    void releaseToy(CharaSlot slot);
    /// Would let a baby that holds a toy sulk again, but sitting idle after the drink always cuts it off.
    void balikBisaSebel(CharaSlot slot);

    /// Silences the baby and replaces whatever it was doing.
    void act(CharaSlot slot, FrameRef still, Action animation);
    void speak(CharaSlot slot, const char* sound);
    /// Drinking milk.
    static FrameRef getSpriteFrameCharaMikSusu(CharaIndex baby);
    static Action getAnimateCharaMikSusu(CharaIndex baby);
    /// Laughing.
    static FrameRef getSpriteFrameCharaRiang(CharaIndex baby);
    static Action getAnimateCharaRiang(CharaIndex baby);

    PlayToys& toys_;
    // One of each for every baby of the day.
    std::vector<Sprite*> carpets;
    std::vector<Sprite*> babies;
    std::vector<Sprite*> balloons;
    std::vector<Sprite*> balloonBottles;
    PerBaby<BabyPlayState> playState{};
    PerBaby<bool> maySulk{true, true, true, true};
    PerBaby<std::optional<ToySlot>> heldToy;
    PerBaby<int> babySoundId{};
};

} // namespace game
