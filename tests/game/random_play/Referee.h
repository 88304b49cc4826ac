#pragma once

#include "tests/support/TestGame.h"

#include <map>

namespace support {

/// Watches a game and fails the test as soon as it does what it must never do, however it is played. It keeps its own
/// books: every change of the balance needs its reason, and every activity pays each baby once.
class Referee {
public:
    explicit Referee(TestGame& game);

    /// Call it after each frame, and after each frame's touches.
    void check();
    /// Looks for toys outside their room, and for things that pile up. Call it after each frame.
    void checkPicture();
    /// Puts the last spin of the wheel into the past, as a night does.
    void letNightPass();

    /// How often each screen was entered.
    std::map<std::string, int> visits;
    int daysFinished = 0;
    int purchases = 0;
    int spins = 0;

private:
    /// The saved values that coins come from and go to.
    struct Books {
        int coins;
        int babies;
        int dayOfLastSpin;
        std::array<game::PurchaseStatus, game::kShopItems> items;

        static Books in(const Store& store);
        bool operator==(const Books&) const = default;
    };

    void enter(const std::string& screen);
    void account(const Books& now);
    void accountForShopping(const Books& now);

    TestGame& game_;
    Books books_;
    std::string screen_;
    /// The number in the name of the day's activity, whose side screens belong to it. 0 outside a day.
    int activity_ = 0;
    int paidInActivity_ = 0;
};

} // namespace support
