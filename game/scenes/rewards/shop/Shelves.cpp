/*
 * Lays out the shop's goods under three tabs and finds which tab, item or arrow a touch hits. All
 * the item panels exist from the start inside one clip, and opening a tab only changes which are
 * visible and puts them back in their places. Turning a page slides the visible panels sideways by
 * one page width, and the clip hides those outside. The caller must hold off touches until the
 * callback of a press or a page turn has run.
 */
#include "game/scenes/rewards/shop/Shelves.h"

#include "game/scenes/common/Screen.h"

#include <fmt/core.h>

namespace game {
namespace {

struct Tab {
    const char* name;
    Vec2 place;
    // The items that the tab shows. Equipment is one run of 12 that covers four groups of three.
    ShopItemGroup items;
    bool paged;
};
/// By `ShopTab`.
constexpr std::array kTabs{
    Tab{.name = "Rooms", .place = {244, 600}, .items = kRooms, .paged = false},
    Tab{.name = "Toys", .place = {513, 600}, .items = kToys, .paged = true},
    Tab{.name = "Equipments", .place = {784, 600}, .items = {kCarpets.first, 12}, .paged = true},
};

/// A second page waits this far to the right, outside the clip.
constexpr float kPageWidth = 1024;
// Indexed by item, so the order must match the item numbers. The first cradle waits at x 1299 and
// slides to 1299 - 1024 = 275, the column of the first carpet.
constexpr auto kItemPlaces = std::to_array<Vec2>({
    {275, 306},  {510, 306},  {749, 306},               // rooms
    {275, 306},  {510, 306},  {749, 306},               // toys
    {1369, 401}, {1703, 401}, {1703, 170}, {1369, 170}, // more toys
    {275, 401},  {510, 401},  {749, 401},               // carpets
    {275, 170},  {510, 170},  {749, 170},               // bathtubs
    {1299, 401}, {1534, 401}, {1773, 401},              // cradles
    {1299, 170}, {1534, 170}, {1773, 170},              // chairs
});
// Catches a place missing or left over when the number of items changes.
static_assert(kItemPlaces.size() == kShopItems);

constexpr Rect kClip{94.5F, 60, 835, 570};

// The box lies between the two tab layers, so it covers the edge of a closed tab while the open
// one stands in front.
constexpr int kClosedTabZ = 1;
constexpr int kBoxZ = 2;
constexpr int kOpenTabZ = 3;
constexpr int kArrowZ = 6;

} // namespace

// Members are initialised in the order of their declaration, and pageMarkOn takes its position
// from pageMarkOff1, which must therefore stay declared before it.
Shelves::Shelves(Layer& layer)
    : shopBox(addPicture(layer, "BoxDialog.png", centred({512, 284}), kBoxZ)),
      itemClip(layer.add(std::make_unique<RectClip>(centredArea(kClip)), kBoxZ)),
      pageMarkOff1(addPicture(layer, "SceneStore/PageOff.png", centred({476, 44}), kBoxZ)),
      pageMarkOff2(addPicture(layer, "SceneStore/PageOff.png", centred({547, 44}), kBoxZ)),
      pageMarkOn(addPicture(layer, "SceneStore/PageOn.png", pageMarkOff1->position(), kBoxZ)),
      previousArrow(addPicture(layer, "SceneSetting/ButtonPrevious1.png", centred({77, 289}), kArrowZ)),
      nextArrow(addPicture(layer, "SceneSetting/ButtonNext1.png", centred({946, 289}), kArrowZ)) {
    for (int tab = 0; tab < std::ssize(kTabs); ++tab)
        tabButtons[tab] = addPicture(layer, FrameRef{}, centred(kTabs[tab].place), kClosedTabZ);
    for (int item = 0; item < kShopItems; ++item)
        itemPanels[item] = itemClip->add(std::make_unique<ItemPanel>(item), kBoxZ);
}

// Also works for the tab that is already open, which then goes back to its first page.
void Shelves::showTab(ShopTab tab) {
    for (int index = 0; index < std::ssize(kTabs); ++index) {
        const bool isOpen = ShopTab{index} == tab;
        KirwaRes::initSprite(*tabButtons[index],
                             fmt::format("SceneStore/Button{}{}_EN.png", kTabs[index].name, isOpen ? 1 : 2));
        tabButtons[index]->setZOrder(isOpen ? kOpenTabZ : kClosedTabZ);
    }
    const Tab& open = kTabs[static_cast<int>(tab)];
    for (int item = 0; item < kShopItems; ++item) {
        itemPanels[item]->setVisible(open.items.holds(item));
        // Hidden panels are placed too, which undoes any shift that an earlier page turn left
        // behind.
        itemPanels[item]->setPosition(centred(kItemPlaces[item]));
    }
    // Reset before showArrows, which reads it to choose the arrow.
    currentPage = 0;
    showArrows(open.paged);
    pageMarkOn->setPosition(pageMarkOff1->position());
    for (Sprite* mark : {pageMarkOff1, pageMarkOff2, pageMarkOn})
        mark->setVisible(open.paged);
}

// At most one arrow is visible: next on page 0, previous on page 1, and neither on a tab without
// pages.
void Shelves::showArrows(bool paged) const {
    nextArrow->setVisible(paged && currentPage == 0);
    previousArrow->setVisible(paged && currentPage == 1);
}

void Shelves::showStatuses() const {
    for (int item = 0; item < kShopItems; ++item)
        itemPanels[item]->setStatus(CustomVar::statusPurchase[item]);
}

std::optional<ShopTab> Shelves::tabAt(Vec2 point) const {
    for (int tab = 0; tab < std::ssize(tabButtons); ++tab)
        if (isTouched(*tabButtons[tab], point))
            return ShopTab{tab};
    return std::nullopt;
}

std::optional<int> Shelves::itemAt(Vec2 point) const {
    // The other page's panels lie beside the box, and only the clip hides them.
    if (itemClip->rect().contains(point))
        for (int item = 0; item < kShopItems; ++item)
            if (isTouched(*itemPanels[item], point))
                return item;
    return std::nullopt;
}

bool Shelves::isArrowAt(Vec2 point) const {
    // It need not tell which arrow was hit, because turnPage takes the direction from the current
    // page.
    return isTouched(*nextArrow, point) || isTouched(*previousArrow, point);
}

void Shelves::press(int item, std::function<void()> done) const {
    itemPanels[item]->run(sequence(squeeze(), call(std::move(done))));
}

// There are just two pages, so a turn always leads to the other one.
void Shelves::turnPage(std::function<void()> done) {
    const bool forward = currentPage == 0;
    currentPage = forward ? 1 : 0;
    showArrows(true);
    (forward ? nextArrow : previousArrow)->run(squeeze());
    // Only the open tab's panels move. The move is relative, so a turn back adds the 1024 that the
    // turn forward took away.
    for (ItemPanel* panel : itemPanels)
        if (panel->isVisible())
            panel->run(moveBy(kSlideSeconds, {forward ? -kPageWidth : kPageWidth, 0}));
    const Vec2 mark = (forward ? pageMarkOff2 : pageMarkOff1)->position();
    // The mark carries the callback because it moves for as long as the panels do, and this way
    // the callback runs once, not once for each panel.
    pageMarkOn->run(sequence(moveTo(kSlideSeconds, mark), call(std::move(done))));
}

} // namespace game
