/*
 * Keeps the turns through a cycle of drawNext, startDrinking and countDrink. The bottle is booked
 * when drinking starts and judged when it is empty, and a baby at its quota leaves the draw.
 * drawNext needs a baby left, so allDone has to be asked first.
 */
#include "game/scenes/activities/playroom/MilkTurns.h"

#include "game/scenes/common/Turns.h"

#include <algorithm>
#include <numeric>

namespace game {

MilkTurns::MilkTurns(int babies) : babies_(babies), milkSlots(babies) {
    std::iota(milkSlots.begin(), milkSlots.end(), 0);
}

CharaSlot MilkTurns::drawNext() {
    lastMilkDraw = drawPosition(milkSlots, lastMilkDraw);
    // Positions count from 1: with slots 0 and 2 left, position 2 gives slot 2.
    return milkRequester = milkSlots[lastMilkDraw - 1];
}

void MilkTurns::startDrinking() {
    drinkingSlot = milkRequester;
    ++drinkCount[drinkingSlot];
}

void MilkTurns::countDrink() {
    if (drinkCount[drinkingSlot] == bottlesPerBaby()) {
        ++babiesDone;
        std::erase(milkSlots, drinkingSlot);
    }
}

int MilkTurns::bottlesPerBaby() const {
    // Two babies drink as many bottles in all as three.
    return babies_ == 2 ? 3 : 2;
}

} // namespace game
