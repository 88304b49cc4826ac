/*
 * Buys things in the shop and then looks for them in the rooms of the game. goShopping() makes the
 * trip from the menu by touch and afterwards puts the statuses in memory back to their first
 * values, so a room can show the purchase only by reading what was saved. One test runs per item
 * and room; the last one counts the babies that a larger room brings.
 */
#include "game/scenes/activities/bath/Scene06Mandi.h"
#include "game/scenes/activities/going_home/Scene07Pulang.h"
#include "game/scenes/activities/nap/Scene04Tidur.h"
#include "game/scenes/activities/playroom/Scene02Bermain.h"
#include "game/scenes/activities/reception/Scene01Resepsionis.h"
#include "game/scenes/shell/menu/SceneMenu.h"
#include "tests/support/players/Reception.h"
#include "tests/support/players/Shop.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using namespace support;

/// From the menu into the shop and back, by touch.
void goShopping(TestGame& game, const std::string& icon) {
    // Enough for the largest room, which costs 650, and so for any single purchase made here.
    // Setting it on each trip means that an earlier one doesn't matter.
    game.store().setInt("jumlahKoin", 650);
    game.open(SceneMenu::scene);
    game.step(1);
    game.tapOn("ButtonShop");
    ASSERT_TRUE(game.stepUntilScene("SceneStore", 1));
    ASSERT_TRUE(buyInShop(game, icon));
    game.tapOn("ButtonHome");
    ASSERT_TRUE(game.stepUntilScene("SceneMenu", 1));
    // As after a restart: a room has only the saved progress to go by.
    CustomVar::statusPurchase = kFirstStatuses;
}

struct Trip {
    const char* name;
    const char* icon;
    SceneMaker room;
    const char* picture;
};

// The parameter's printed form becomes part of the test's name, so the names in the table must
// stay free of spaces and punctuation.
void PrintTo(const Trip& trip, std::ostream* out) {
    *out << trip.name;
}

class ShoppingTrip : public testing::TestWithParam<Trip> {};

TEST_P(ShoppingTrip, PutsTheItemInItsRoom) {
    const Trip& trip = GetParam();
    TestGame game;
    CustomVar::idxCharaMandi = 0;
    // Opens the room anew each time, since the same check runs before and after the purchase.
    const auto roomShowsIt = [&] {
        game.open(trip.room);
        game.step(2);
        return game.sees(trip.picture);
    };
    // Without this look beforehand, a picture that the room shows anyway would pass for the
    // purchase.
    EXPECT_FALSE(roomShowsIt());
    // A failed ASSERT in goShopping() ends only that function. This wrapper ends the test as well,
    // instead of searching a room for something that was never bought.
    ASSERT_NO_FATAL_FAILURE(goShopping(game, trip.icon));
    EXPECT_TRUE(roomShowsIt());
    game.shot("room");
}

constexpr auto kTrips = std::to_array<Trip>({
    {"Toy", "IconToys6.png", Scene02Bermain::scene, "ToyPurchasedRobot"},
    {"Carpet", "IconEquip2.png", Scene02Bermain::scene, "Karpet2.png"},
    {"Bathtub", "IconEquip6.png", Scene06Mandi::scene, "MandiBakMandi3.png"},
    {"Cradle", "IconEquip8.png", Scene04Tidur::scene, "Keranjang2.png"},
    {"ChairInTheMorning", "IconEquip11.png", Scene01Resepsionis::scene, "Kursi2.png"},
    {"ChairInTheEvening", "IconEquip12.png", Scene07Pulang::scene, "Kursi3.png"},
});
INSTANTIATE_TEST_SUITE_P(, ShoppingTrip, testing::ValuesIn(kTrips), testing::PrintToStringParamName());

TEST(ShoppingForRooms, BringsMoreBabies) {
    TestGame game;
    // Both trips share one game. The second buys the largest room with the statuses reset and the
    // coins refilled, and must raise the babies from 3 to 4.
    for (const auto& [icon, babies] : {std::pair{"IconRooms2.png", 3}, std::pair{"IconRooms3.png", 4}}) {
        ASSERT_NO_FATAL_FAILURE(goShopping(game, icon));
        game.open(Scene07Pulang::scene);
        game.step(1);
        int seated = 0;
        // Asks for every possible baby, not just the expected ones, so that one too many is
        // noticed too.
        for (CharaIndex baby = 0; baby < kMostBabies; ++baby)
            seated += findSeatedBaby(game, baby) ? 1 : 0;
        EXPECT_EQ(seated, babies);
    }
}

} // namespace
} // namespace game
