#pragma once

#include "game/scenes/common/TopBar.h"

#include <optional>
#include <vector>

namespace game {

/// The pay at the end of an activity. One coin for each baby pops up; a tapped coin flies to the counter and is added
/// to the balance, which is saved at once.
class CoinCollection {
public:
    struct Values {
        /// In the base layout. The bath, which pays for one baby at a time, has only one.
        std::vector<Vec2> places;
        float popScale = 1;
        float flightSeconds = 0.6F;
        /// Otherwise a coin must have finished growing before it can be taken.
        bool takenWhileGrowing = false;
        int zOrder = 25;
    };

    /// `onArrival` is told of each coin that reaches the counter, and whether it was the last.
    CoinCollection(Layer& layer, const CoinCounter& counter, Values values, std::function<void(bool last)> onArrival);

    /// The work is done: pops the coins, one after the other.
    void Selesai();
    /// Sends the first coin under the point on its way, and tells which one that was.
    std::optional<int> collectAt(Vec2 point);
    /// The same for one coin alone.
    bool collect(int index, Vec2 point);
    /// Moves the coins that are due to another z-order, each after the pictures already there.
    void setZOrder(int zOrder) const;

    /// Tagged 1 until they are taken.
    std::vector<Sprite*> coins;

private:
    /// The sound and the burst as a coin pops.
    void sKoin(int index);
    void sKoin0() { sKoin(0); }
    void sKoin1() { sKoin(1); }
    void sKoin2() { sKoin(2); }
    void sKoin3() { sKoin(3); }
    /// A coin has arrived.
    void sKoinMasuk();
    int coinsDue() const;

    Layer& layer_;
    const CoinCounter& counter_;
    Values values_;
    std::function<void(bool last)> onArrival_;
    int coinsCollected = 0;
};

} // namespace game
