#include "game/scenes/shell/menu/TestMode.h"

#include "engine/app/Engine.h"
#include "game/core/CustomVar.h"

namespace game {
namespace {

constexpr auto kKey = "testMode";
constexpr int kTestersCoins = 10000;

} // namespace

bool isTestMode() {
    return Engine::get().store().getBool(kKey, false);
}

void setTestMode(bool on) {
    Store& store = Engine::get().store();
    store.setBool(kKey, on);
    if (!on) {
        CustomVar::statusPurchase = kFirstStatuses;
        CustomVar::savePurchases();
    }
    CustomVar::saveBabyCount(2);
    CustomVar::jumlahKoin = on ? kTestersCoins : 0;
    CustomVar::saveCoins();

    // The bonus was last taken in a month that no year has.
    store.setInt("Y", 1996);
    store.setInt("M", 28);
    store.setInt("D", 6);
}

} // namespace game
