/*
 * Runs the shop screen: a touch goes to a tab, an item or an arrow, and a chosen item is either
 * put in use at once or brings up the dialog. The frozen flag is the lock that holds off touches
 * and keys while something moves, and the end of each movement lifts it. The selected item is
 * remembered from the press until the purchase and its stars.
 */
#include "game/scenes/rewards/shop/SceneStore.h"

#include "game/ads/NativeAds.h"
#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Screen.h"
#include "game/scenes/rewards/StarBurst.h"
#include "game/scenes/shell/menu/SceneMenu.h"

namespace game {

SceneStore::SceneStore() : exits(*this, frozen, {.ways = wayOut, .closing = NativeAds::removeAds}) {
    CustomVar::loadPurchases();
    addPicture(*this, "BG.png", centred(kMiddle));
    // Has to follow the loading, since the panels were built as not purchased.
    shelves.showStatuses();
    topBar.applyBannerRule();
    listenToInput(*this);
    playOpening();
}

std::optional<Way> SceneStore::wayOut(Exit exit) {
    switch (exit) {
    case Exit::Menu:
        return Way{SceneMenu::scene};
    }
    return std::nullopt;
}

void SceneStore::playOpening() {
    KirwaAudio::playMainTheme();
    frozen = true;
    updateItem();
    topBar.popIn();
    afterOpening();
}

bool SceneStore::onTouchBegan(Vec2 point) {
    // The lock is off while the dialog waits for an answer, so the dialog has to be asked as well,
    // or the shelves behind it would react.
    if (frozen || dialog.isInPlace())
        return false;
    if (const auto tab = shelves.tabAt(point))
        openTab(*tab);
    else if (const auto item = shelves.itemAt(point))
        pressItem(*item);
    else if (shelves.isArrowAt(point))
        turnPage();
    return true;
}

void SceneStore::openTab(ShopTab tab) {
    frozen = true;
    playTouchSound();
    currentTab = tab;
    updateItem();
    // No movement marks the end of this change, so a short timer lifts the lock.
    after(*this, 0.3F, [this] { unfreeze(); });
}

void SceneStore::turnPage() {
    frozen = true;
    playTouchSound();
    shelves.turnPage([this] { unfreeze(); });
}

// The lock taken here lasts through the squeeze, until chooseItem either lifts it or hands over to
// the dialog.
void SceneStore::pressItem(int item) {
    frozen = true;
    playTouchSound();
    selectedItem = item;
    shelves.press(item, [this] { chooseItem(); });
}

void SceneStore::chooseItem() {
    dialogKind = dialogFor(selectedItem);
    if (dialogKind == ShopDialogKind::None) {
        useIfOwned(selectedItem);
        unfreeze();
    } else {
        munculDialog();
    }
    // Needed for the item that was just put back in use; after a dialog has opened it saves and
    // shows unchanged states.
    cekStatus();
}

void SceneStore::cekStatus() {
    CustomVar::savePurchases();
    shelves.showStatuses();
}

void SceneStore::munculDialog() {
    frozen = true;
    dialog.slideIn(dialogKind, selectedItem);
    after(*this, PurchaseDialog::kSlideSeconds, [this] { enabledMuncul(); });
}

// Lifting the lock lets a key close the dialog, and enabling the buttons is what makes isInPlace()
// true.
void SceneStore::enabledMuncul() {
    frozen = false;
    dialog.enableButtons(true);
}

void SceneStore::dialogKeluar() {
    frozen = true;
    // Turned off before the slide, so that a second press cannot answer again on the way out.
    dialog.enableButtons(false);
    dialog.slideOut();
    after(*this, PurchaseDialog::kSlideSeconds, [this] { unfreeze(); });
}

void SceneStore::ButtonCloseCallback() {
    playTouchSound();
    dialogKeluar();
}

// The purchase comes first, because the balance and the states shown next depend on it. The stars
// wait as long as the slide out, and so appear once the box has gone.
void SceneStore::ButtonYesCallback() {
    playTouchSound();
    buy(selectedItem);
    topBar.counter.showBalance();
    cekStatus();
    dialogKeluar();
    after(*this, PurchaseDialog::kSlideSeconds, [this] { animSudahBeli(); });
}

void SceneStore::animSudahBeli() {
    burstStars(*this, shelves.placeOf(selectedItem));
}

// A key acts as Close while the dialog waits, and as Home otherwise.
void SceneStore::onKeyPressed(Key /*key*/) {
    if (frozen)
        return;
    if (dialog.isInPlace())
        ButtonCloseCallback();
    else
        ButtonHomeCallback();
}

} // namespace game
