/*
 * Runs the shop's rules without its screen, one step after another on the same game. A table names
 * the rule to call, the item and what must hold afterwards: the status of all items, the coins and
 * the number of babies. The steps build on each other, so changing one alters what the later ones
 * expect.
 */
#include "game/scenes/rewards/shop/PurchaseRules.h"

#include "tests/support/TestGame.h"

#include <gtest/gtest.h>

namespace {

using namespace game;

/// A letter an item and a word a group: "U" is in use, "o" owned and "." for sale.
std::string statuses() {
    std::string text;
    for (const ShopItemGroup group : {kRooms, kToys, kCarpets, kBathtubs, kCradles, kChairs}) {
        // The status serves as an index: 0 is for sale, 1 owned and 2 in use.
        for (int item = group.first; group.holds(item); ++item)
            text += ".oU"[static_cast<int>(CustomVar::statusPurchase[item])];
        text += ' ';
    }
    text.pop_back();
    return text;
}

TEST(PurchaseRules, KeepOneItemOfAGroupInUseAndNeverOverdraw) {
    struct Step {
        const char* what;
        void (*rule)(int item);
        int item;
        const char* statuses;
        int coins;
        int babies;
    };
    // Items are numbered through the groups: rooms 0 to 2, toys 3 to 9, then four groups of three
    // up to 21. The largest room costs 650, taking 1499 to 849, and the middle one comes with it
    // at no extra charge. The last step needs 50 coins and finds 49, so nothing changes.
    constexpr auto kSteps = std::to_array<Step>({
        {"what is for sale is not to be had free", useIfOwned, 11, "U.. ....... U.. U.. U.. U..", 1499, 2},
        {"the largest room includes the middle one", buy, 2, "ooU ....... U.. U.. U.. U..", 849, 4},
        {"which is then no longer for sale", buy, 1, "ooU ....... U.. U.. U.. U..", 849, 4},
        {"there is no way back to a smaller room", useIfOwned, 0, "ooU ....... U.. U.. U.. U..", 849, 4},
        {"a toy", buy, 3, "ooU U...... U.. U.. U.. U..", 799, 4},
        {"toys do not replace each other", buy, 9, "ooU U.....U U.. U.. U.. U..", 599, 4},
        {"a carpet replaces the one in use", buy, 12, "ooU U.....U o.U U.. U.. U..", 349, 4},
        {"and is not paid for twice", buy, 12, "ooU U.....U o.U U.. U.. U..", 349, 4},
        {"the old carpet comes back free", useIfOwned, 10, "ooU U.....U U.o U.. U.. U..", 349, 4},
        {"a cradle", buy, 17, "ooU U.....U U.o U.. oU. U..", 49, 4},
        {"one coin short", buy, 4, "ooU U.....U U.o U.. oU. U..", 49, 4},
    });
    support::TestGame game;
    CustomVar::addCoins(1499);
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.what);
        step.rule(step.item);
        EXPECT_EQ(statuses(), step.statuses);
        EXPECT_EQ(game.store().getInt("jumlahKoin", -1), step.coins);
        // The first step runs before any room is bought, so 2 stands in when no number of babies
        // has been saved.
        EXPECT_EQ(game.store().getInt("jumlahChara", 2), step.babies);
    }
}

} // namespace
