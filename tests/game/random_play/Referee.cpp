/*
 * Compares the game's stored values with the copy kept from the previous check, and fails the test
 * when a change has no cause that the current screen allows. A check first notices a change of
 * screen, which may move the activity on and reset its earnings, and then judges the books by the
 * rules of the screen now open. The pay expected of an activity is five coins for each baby in the
 * books. The tallies of visits, spins, purchases and days rise along the way, while the picture is
 * looked at separately.
 */
#include "tests/game/random_play/Referee.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <span>
#include <utility>

namespace support {
namespace {

using namespace game;
using testing::AnyOf;

constexpr int kCoin = 5;
constexpr int kPlayRoom = 2;
constexpr int kNap = 4;
constexpr int kNappyChange = 5;
constexpr int kGoingHome = 7;
/// Far more than any screen needs.
constexpr int kMostNodes = 1000;

// Reads the digit after the prefix: "Scene06Mandi_Korek" gives 6 and "SceneMenu" gives 0. The
// nappy change, 5, is reported as the nap, 4, so going between the two is no new activity and
// their coins add up together.
int activityOf(const std::string& screen) {
    constexpr std::string_view kPrefix = "Scene0";
    const int number = screen.starts_with(kPrefix) ? screen[kPrefix.size()] - '0' : 0;
    return number == kNappyChange ? kNap : number;
}

// Going home leads to 1, and so does 0, so a day entered from outside has to begin with activity
// 1. The nap leads to 6, because 5 is counted as part of it.
int activityAfter(int activity) {
    return activity == kGoingHome ? 1 : activity == kNap ? kNappyChange + 1 : activity + 1;
}

int countNodes(const Node& node) {
    int count = 1;
    for (const auto& child : node.children())
        count += countNodes(*child);
    return count;
}

} // namespace

Referee::Books Referee::Books::in(const Store& store) {
    static const auto kItemKeys = [] {
        std::array<std::string, kShopItems> keys;
        for (int item = 0; item < kShopItems; ++item)
            keys[item] = fmt::format("statusPurchase{}", item);
        return keys;
    }();
    Books books{store.getInt("jumlahKoin", 0), store.getInt("jumlahChara", 2), store.getInt("D", 0), {}};
    for (int item = 0; item < kShopItems; ++item)
        books.items[item] = PurchaseStatus{store.getInt(kItemKeys[item], static_cast<int>(kFirstStatuses[item]))};
    return books;
}

Referee::Referee(TestGame& game) : game_(game), books_(Books::in(game.store())) {}

void Referee::letNightPass() {
    // The store and the books get the same 0, so the next check finds no change to account for.
    game_.store().setInt("D", books_.dayOfLastSpin = 0);
}

void Referee::check() {
    ASSERT_FALSE(game_.engine().isQuitting());
    // This comes before the books, because account() picks its rules by the screen and the
    // activity.
    if (game_.scene() != screen_)
        enter(game_.scene());
    if (const Books now = Books::in(game_.store()); now != books_) {
        account(now);
        books_ = now;
    }
}

void Referee::checkPicture() {
    EXPECT_LT(countNodes(*game_.engine().stage().runningScene()), kMostNodes) << "the screen keeps growing";
    if (activity_ != kPlayRoom && activity_ != kNap)
        return;
    const Size window = game_.engine().display().designSize();
    for (const Sight& toy : game_.engine().stage().look())
        if (const Vec2 place = toy.box.center(); toy.picture.find("/Toy") != std::string::npos) {
            EXPECT_TRUE((Rect{0, 0, window.width, window.height}.contains(place)))
                << toy.picture << " has left the room, for " << place.x << ", " << place.y;
        }
}

void Referee::enter(const std::string& screen) {
    screen_ = screen;
    ++visits[screen];
    const int left = std::exchange(activity_, activityOf(screen));
    // Side screens of an activity return here, so the coins paid so far keep counting towards it.
    if (left == activity_)
        return;
    if (activity_ != 0) {
        EXPECT_EQ(activity_, activityAfter(left));
        // On the way in from outside, nothing may have been paid yet. Between two activities the
        // full pay must be in, 10 coins for two babies. Leaving the day altogether is not checked.
        EXPECT_EQ(paidInActivity_, left == 0 ? 0 : kCoin * books_.babies) << "was left with coins unpaid";
    }
    paidInActivity_ = 0;
}

void Referee::account(const Books& now) {
    const int gain = now.coins - books_.coins;
    EXPECT_GE(now.coins, 0);
    EXPECT_TRUE(Books::in(game_.saved()) == now) << "the disk is behind";
    EXPECT_TRUE(game_.sees(fmt::format("{:04}", now.coins))) << "the counter does not show " << now.coins;
    if (screen_ == "SceneStore")
        return accountForShopping(now);

    EXPECT_TRUE(now.items == books_.items && now.babies == books_.babies) << "only the shop sells";
    if (screen_ == "SceneWheelofFortune") {
        ++spins;
        EXPECT_NE(now.dayOfLastSpin, books_.dayOfLastSpin) << "a second prize in one day";
        EXPECT_THAT(gain, AnyOf(0, 50, 100, 250));
        return;
    }
    paidInActivity_ += gain;
    // Outside a day nothing is due, so a gain there breaks the limit below.
    const int due = activity_ == 0 ? 0 : kCoin * books_.babies;
    EXPECT_TRUE(gain > 0 && gain % kCoin == 0) << "the balance changed by " << gain;
    EXPECT_LE(paidInActivity_, due) << "a coin was paid twice";
    if (activity_ == kGoingHome && paidInActivity_ == due)
        ++daysFinished;
}

void Referee::accountForShopping(const Books& now) {
    int bill = 0;
    for (int item = 0; item < kShopItems; ++item) {
        const bool isNew = books_.items[item] == PurchaseStatus::NotPurchased;
        EXPECT_TRUE(isNew || now.items[item] != PurchaseStatus::NotPurchased) << "item " << item << " was lost";
        // An item is charged when it goes from not purchased straight to in use. Putting an owned
        // item back into use adds nothing, so the balance must then stay as it was.
        if (isNew && now.items[item] == PurchaseStatus::InUse) {
            ++purchases;
            bill += CustomVar::jumlahKoinPurchase[item];
        }
    }
    EXPECT_EQ(books_.coins - now.coins, bill);
    for (const ShopItemGroup group : {kRooms, kCarpets, kBathtubs, kCradles, kChairs})
        EXPECT_EQ(std::ranges::count(std::span(now.items).subspan(group.first, group.count), PurchaseStatus::InUse), 1);
}

} // namespace support
