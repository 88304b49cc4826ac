/*
 * Decides what a shop item's status allows, and changes the statuses when an item is bought or put
 * back in use. Both ways end in putInUse, which keeps at most one item in use in each equipment
 * group. The statuses change in memory only, so the caller has to save them afterwards.
 */
#include "game/scenes/rewards/shop/PurchaseRules.h"

#include "game/core/CustomVar.h"

#include <algorithm>
#include <span>

namespace game {
namespace {

constexpr std::array kEquipment{kCarpets, kBathtubs, kCradles, kChairs};
constexpr int kBabiesInFirstRoom = 2;

// A view into the live array, so writing through it changes the items' states.
std::span<PurchaseStatus> statusesOf(ShopItemGroup group) {
    return std::span(CustomVar::statusPurchase).subspan(group.first, group.count);
}

void putInUse(int item) {
    // A new carpet turns the old one from InUse to Owned and leaves the bathtubs alone. Toys
    // belong to none of these groups, so they all stay in use.
    for (const ShopItemGroup group : kEquipment)
        if (group.holds(item))
            std::ranges::replace(statusesOf(group), PurchaseStatus::InUse, PurchaseStatus::Owned);
    // The third room has two smaller ones, which makes 2 + 2 = 4 babies.
    if (kRooms.holds(item)) {
        // A room includes the smaller ones, whether or not they were ever bought.
        const int smallerRooms = item - kRooms.first;
        std::ranges::fill(statusesOf(kRooms).first(smallerRooms), PurchaseStatus::Owned);
        CustomVar::saveBabyCount(kBabiesInFirstRoom + smallerRooms);
    }
    CustomVar::statusPurchase[item] = PurchaseStatus::InUse;
}

} // namespace

ShopDialogKind dialogFor(int item) {
    if (CustomVar::statusPurchase[item] != PurchaseStatus::NotPurchased)
        return ShopDialogKind::None;
    // A price equal to the balance can still be paid.
    return CustomVar::jumlahKoinPurchase[item] > CustomVar::jumlahKoin ? ShopDialogKind::NotEnough
                                                                       : ShopDialogKind::Confirm;
}

void useIfOwned(int item) {
    if (CustomVar::statusPurchase[item] == PurchaseStatus::Owned && !kRooms.holds(item) && !kToys.holds(item))
        putInUse(item);
}

void buy(int item) {
    if (dialogFor(item) != ShopDialogKind::Confirm)
        return;
    CustomVar::addCoins(-CustomVar::jumlahKoinPurchase[item]);
    putInUse(item);
}

} // namespace game
