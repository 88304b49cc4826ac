/*
 * Keeps the coin panel and its number moving as one, and lowers the bar where the banner is shown.
 * The number is drawn from CustomVar::jumlahKoin, so a changed total appears only after
 * showBalance is called.
 */
#include "game/scenes/common/TopBar.h"

#include "game/platform/KirwaAds.h"
#include "game/scenes/common/Screen.h"

namespace game {

CoinCounter::CoinCounter(Layer& layer, int zOrder)
    : coinPanel(addPicture(layer, "PanelAddCoin.png", rightAnchored({950, 710}), zOrder)),
      coinLabel(addText(layer, "0000", 36, {150, 44}, kBlack, rightAnchored({952, 698}), zOrder)) {
    CustomVar::loadCoins();
    showBalance();
}

void CoinCounter::showBalance() const {
    GlobalVar::setLabelWithValue(*coinLabel, CustomVar::jumlahKoin, 4);
}

void CoinCounter::shift(Vec2 offset) const {
    coinPanel->shift(offset);
    coinLabel->shift(offset);
}

void CoinCounter::popIn(float wait) const {
    // The qualifier is needed because the member of the same name hides the free function.
    game::popIn(*coinPanel, wait);
    game::popIn(*coinLabel, wait);
}

void CoinCounter::bounce() const {
    const Action bounce = sequence(bounceOut(scaleTo(0.2F, 1.2F)), sineOut(scaleTo(0.4F, 1)));
    coinPanel->run(bounce);
    coinLabel->run(bounce);
}

// The menu is declared before the Home button and so exists when the button is added to it.
TopBar::TopBar(Layer& layer, std::function<void()> onHome, ZOrders zOrders)
    : counter(layer, zOrders.counter), buttonMenu(layer.add(std::make_unique<Menu>(), zOrders.menu)),
      homeButton(addButton(*buttonMenu, "ButtonHome1.png", leftAnchored({65, 705}), std::move(onHome))) {}

void TopBar::applyBannerRule(std::initializer_list<Node*> placements, std::initializer_list<Node*> alsoLowered) const {
    // The early return leaves the bar and the placements as they are. Elsewhere Home drops from
    // 705 to 585.
    if (CustomVar::_isIndonesia) {
        KirwaAds::hideBanner();
        return;
    }
    homeButton->shift(kBannerShift);
    counter.shift(kBannerShift);
    for (Node* node : alsoLowered)
        node->shift(kBannerShift);
    for (Node* placement : placements)
        placement->setVisible(false);
    KirwaAds::showBanner();
}

void TopBar::popIn(float wait) const {
    game::popIn(*homeButton, wait);
    counter.popIn(wait);
}

} // namespace game
