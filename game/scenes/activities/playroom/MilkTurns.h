#pragma once

#include "game/core/CustomVar.h"

#include <vector>

namespace game {

/// Whose turn it is to ask for milk in the play room, and how many bottles are still to come. Each baby drinks the same
/// number of bottles; the turns are drawn at random, but the place drawn last is never drawn twice running while
/// another is left.
class MilkTurns {
public:
    explicit MilkTurns(int babies);

    /// Draws the baby that asks next.
    CharaSlot drawNext();
    CharaSlot asking() const { return milkRequester; }
    /// The asking baby has taken the bottle.
    void startDrinking();
    /// Its bottle is empty. A baby that has drunk all its bottles asks no more.
    void countDrink();
    bool allDone() const { return babiesDone == babies_; }

private:
    int bottlesPerBaby() const;

    int babies_;
    /// The babies that have bottles still to come.
    std::vector<CharaSlot> milkSlots;
    /// The position in `milkSlots`, counted from 1, that was drawn last.
    int lastMilkDraw = -1;
    CharaSlot milkRequester = -1;
    CharaSlot drinkingSlot = -1;
    std::array<int, kMostBabies> drinkCount{};
    int babiesDone = 0;
};

} // namespace game
