#pragma once

#include "game/scenes/common/TopBar.h"
#include "game/scenes/rewards/shop/ItemPanel.h"
#include "game/scenes/rewards/shop/PurchaseRules.h"

namespace game {

/// The shop's dialog, which either asks whether to buy an item or says that the coins are too few. Its parts wait above
/// the screen. Its buttons join the top bar's menu, and are off until the screen turns them on.
class PurchaseDialog {
public:
    struct Answers {
        std::function<void()> close;
        std::function<void()> yes;
        std::function<void()> no;
    };
    /// How long it takes to come and to go.
    static constexpr float kSlideSeconds = 1;

    PurchaseDialog(Layer& layer, const TopBar& topBar, Answers answers);

    void slideIn(ShopDialogKind kind, int item) const;
    void slideOut() const;
    void enableButtons(bool enabled) const;
    /// It has arrived, and waits for an answer.
    bool isInPlace() const { return closeButton->isEnabled(); }

private:
    Vec2 closeButtonPlace() const;

    const CoinCounter& counter_;
    ColorLayer* dimLayer;
    Sprite* dialogBox;
    Sprite* notEnoughText;
    Sprite* confirmText;
    ItemPanel* dialogItemPanel;
    Button* closeButton;
    Button* yesButton;
    Button* noButton;
};

} // namespace game
