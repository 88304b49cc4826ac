#include "game/scenes/shell/menu/TestMode.h"

#include "engine/app/Engine.h"
#include "game/core/CustomVar.h"

namespace game {
namespace {

constexpr int kTestersCoins = 10000;

} // namespace

bool isTestMode() {
    return Engine::get().store().getBool(SavedKey::kTestMode, false);
}

void setTestMode(bool on) {
    Store& store = Engine::get().store();
    store.setBool(SavedKey::kTestMode, on);
    if (!on) {
        CustomVar::statusPurchase = kFirstStatuses;
        CustomVar::savePurchases();
    }
    CustomVar::saveBabyCount(2);
    CustomVar::jumlahKoin = on ? kTestersCoins : 0;
    CustomVar::saveCoins();

    // The bonus was last taken in a month that no year has.
    store.setInt(SavedKey::kBonusYear, 1996);
    store.setInt(SavedKey::kBonusMonth, 28);
    store.setInt(SavedKey::kBonusDay, 6);
}

} // namespace game
