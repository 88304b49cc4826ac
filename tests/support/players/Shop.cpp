#include "tests/support/players/Shop.h"

#include "game/scenes/rewards/shop/PurchaseDialog.h"
#include "game/scenes/rewards/shop/Shelves.h"

#include <fmt/core.h>

namespace support {
namespace {

using game::PurchaseDialog;
using game::Shelves;

/// For a tab to show, or a page to slide in, and a moment at rest.
constexpr double kPageShows = Shelves::kSlideSeconds + 0.1;
/// For the dialog to slide in, and a moment at rest.
constexpr double kDialogComesToRest = PurchaseDialog::kSlideSeconds + 0.5;
/// For the dialog to slide out, and the stars over what was bought to begin.
constexpr double kDialogLeaves = PurchaseDialog::kSlideSeconds + 0.1;

Played browseTo(TestGame& game, const std::string& icon) {
    for (const char* step : {"ButtonRooms", "ButtonToys", "ButtonNext", "ButtonEquipments", "ButtonNext"}) {
        game.tapOn(step);
        game.step(kPageShows);
        if (game.sees(icon))
            return {};
    }
    return Played::stalled(game, fmt::format("{} was on no tab and no page", icon));
}

} // namespace

Played chooseInShop(TestGame& game, const std::string& icon) {
    if (const Played found = browseTo(game, icon); !found)
        return found.in("shop");
    game.tapOn(icon);
    game.step(kDialogComesToRest);
    return {};
}

Played buyInShop(TestGame& game, const std::string& icon) {
    if (const Played chosen = chooseInShop(game, icon); !chosen)
        return chosen;
    if (!game.sees("ButtonYes"))
        return Played::stalled(game, fmt::format("the dialog for {} has no Yes", icon)).in("shop");
    game.tapOn("ButtonYes");
    game.step(kDialogLeaves);
    return {};
}

} // namespace support
