#pragma once

#include "game/core/CustomVar.h"

namespace game {

/// The card of one shop item: its picture, and under it either its price or a mark that it is the player's.
class ItemPanel final : public Sprite {
public:
    explicit ItemPanel(int item);

    void setItem(int item);
    void setStatus(PurchaseStatus status);

private:
    Sprite* purchasedMark;
    Sprite* itemIcon;
    Sprite* statusIcon;
    Label* priceLabel;
};

} // namespace game
