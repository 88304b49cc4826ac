#pragma once

#include "game/scenes/common/Exits.h"
#include "game/scenes/rewards/shop/PurchaseDialog.h"
#include "game/scenes/rewards/shop/Shelves.h"

namespace game {

/// The shop, where coins buy bigger rooms, toys and equipment. The activities find what was bought in the saved
/// progress. `Shelves` shows the goods, `PurchaseDialog` asks, and PurchaseRules.h decides.
class SceneStore final : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return makeScene<SceneStore>("SceneStore"); }
    SceneStore();

private:
    enum class Exit { Menu };
    /// Where each exit leads. A switch with no default, so that an exit without a way does not build.
    static std::optional<Way> wayOut(Exit exit);

    void ButtonHomeCallback() { exits.leave(Exit::Menu); }
    void ButtonCloseCallback();
    void ButtonYesCallback();
    void ButtonNoCallback() { ButtonCloseCallback(); }
    bool onTouchBegan(Vec2 point) override;
    void onKeyPressed(Key key) override;

    void playOpening();
    void afterOpening() { unfreeze(); }
    void unfreeze() { frozen = false; }

    void openTab(ShopTab tab);
    void pressItem(int item);
    void turnPage();
    void updateItem() { shelves.showTab(currentTab); }
    void chooseItem();
    /// Saves the items' states and shows them.
    void cekStatus();
    /// The dialog comes in.
    void munculDialog();
    /// The dialog has come in, and can be answered.
    void enabledMuncul();
    /// The dialog goes out.
    void dialogKeluar();
    /// The burst of stars over what has just been bought.
    void animSudahBeli();

    bool frozen = false;
    Exits<Exit> exits;
    ShopTab currentTab = ShopTab::Rooms;
    int selectedItem = -1;
    ShopDialogKind dialogKind = ShopDialogKind::None;

    Shelves shelves{*this};
    // The menu is made before the dialog, so it has to be lifted over it.
    TopBar topBar{*this, [this] { ButtonHomeCallback(); }, {.menu = 11, .counter = 12}};
    PurchaseDialog dialog{*this,
                          topBar,
                          {.close = [this] { ButtonCloseCallback(); },
                           .yes = [this] { ButtonYesCallback(); },
                           .no = [this] { ButtonNoCallback(); }}};
};

} // namespace game
