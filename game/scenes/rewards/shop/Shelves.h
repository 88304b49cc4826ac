#pragma once

#include "engine/scene/Clip.h"
#include "game/scenes/rewards/shop/ItemPanel.h"

namespace game {

enum class ShopTab { Rooms, Toys, Equipments };

/// The shop's box with its three tabs. It shows the open tab's item panels a page at a time, and tells what lies under
/// a finger.
class Shelves {
public:
    /// How long a page takes to slide in.
    static constexpr float kSlideSeconds = 0.5F;

    explicit Shelves(Layer& layer);

    /// Lays the tab out from its first page.
    void showTab(ShopTab tab);
    /// Dresses each panel by its item's state.
    void showStatuses() const;

    std::optional<ShopTab> tabAt(Vec2 point) const;
    std::optional<int> itemAt(Vec2 point) const;
    bool isArrowAt(Vec2 point) const;

    /// Squeezes the item's panel, and calls `done` when it has sprung back.
    void press(int item, std::function<void()> done) const;
    /// Slides the other page in.
    void turnPage(std::function<void()> done);
    Vec2 placeOf(int item) const { return itemPanels[item]->position(); }

private:
    void showArrows(bool paged) const;

    int currentPage = 0;
    std::array<Sprite*, 3> tabButtons{};
    Sprite* shopBox;
    RectClip* itemClip;
    std::array<ItemPanel*, kShopItems> itemPanels{};
    Sprite* pageMarkOff1;
    Sprite* pageMarkOff2;
    Sprite* pageMarkOn;
    Sprite* previousArrow;
    Sprite* nextArrow;
};

} // namespace game
