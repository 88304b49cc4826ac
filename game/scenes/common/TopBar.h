#pragma once

#include "game/core/Prelude.h"

namespace game {

/// The balance in the top right corner. Making one loads the balance and shows it.
class CoinCounter {
public:
    CoinCounter(Layer& layer, int zOrder);

    void showBalance() const;
    void shift(Vec2 offset) const;
    void popIn(float wait = 0.2F) const;
    /// The little jump for a coin that arrives.
    void bounce() const;

    Sprite* const coinPanel;
    Label* const coinLabel;
};

/// Home and the coin counter, which stand along the top of most screens and make way for the banner. It also holds the
/// screen's one menu, which further buttons join.
class TopBar {
public:
    struct ZOrders {
        int menu;
        int counter;
    };
    /// How far the banner pushes things down.
    static constexpr Vec2 kBannerShift{0, -120};

    TopBar(Layer& layer, std::function<void()> onHome, ZOrders zOrders = {20, 20});

    /// In Indonesia, hides the banner. Elsewhere shows it, moves the bar and `alsoLowered` down and hides the screen's
    /// native-ad placements.
    void applyBannerRule(std::initializer_list<Node*> placements = {},
                         std::initializer_list<Node*> alsoLowered = {}) const;
    void popIn(float wait = 0.2F) const;

    const CoinCounter counter;
    Menu* const buttonMenu;
    Button* const homeButton;
};

} // namespace game
