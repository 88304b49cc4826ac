/*
 * Builds a shop card whose two setters work apart: one fits the picture and the price to an item,
 * the other chooses by status what else is seen. The price and the purchased mark share one place,
 * so each status shows exactly one of them. The constructor calls both setters, since the two
 * icons start without a picture.
 */
#include "game/scenes/rewards/shop/ItemPanel.h"

#include "game/scenes/common/Screen.h"

#include <fmt/core.h>

namespace game {
namespace {

/// By `PurchaseStatus`.
constexpr std::array kStatusIcons{"SceneStore/IconCoin.png", "SceneStore/IconNotUse.png", "SceneStore/IconUse.png"};

// Pictures are numbered from 1 within a kind, and all the equipment shares one count from the
// first carpet on: after three carpets, the first bathtub is Equip4.
std::string iconOf(int item) {
    const auto [kind, first] = kRooms.holds(item)  ? std::pair{"Rooms", kRooms.first}
                               : kToys.holds(item) ? std::pair{"Toys", kToys.first}
                                                   : std::pair{"Equip", kCarpets.first};
    return fmt::format("SceneStore/Icon{}{}.png", kind, item - first + 1);
}

} // namespace

ItemPanel::ItemPanel(int item)
    : Sprite(KirwaRes::frame("SceneStore/PanelItem.png")),
      purchasedMark(addPicture(*this, "SceneStore/TeksPurchased_EN.png", {110, 42})),
      itemIcon(addPicture(*this, FrameRef{}, {104, 134})), statusIcon(addPicture(*this, FrameRef{}, {43, 41})),
      priceLabel(addText(*this, "", 36, {150, 44}, kBlack, {110, 42})) {
    setItem(item);
    setStatus(PurchaseStatus::NotPurchased);
}

void ItemPanel::setItem(int item) {
    KirwaRes::initSprite(*itemIcon, iconOf(item));
    priceLabel->setText(std::to_string(CustomVar::jumlahKoinPurchase[item]));
}

void ItemPanel::setStatus(PurchaseStatus status) {
    KirwaRes::initSprite(*statusIcon, kStatusIcons[static_cast<int>(status)]);
    purchasedMark->setVisible(status != PurchaseStatus::NotPurchased);
    priceLabel->setVisible(status == PurchaseStatus::NotPurchased);
}

} // namespace game
