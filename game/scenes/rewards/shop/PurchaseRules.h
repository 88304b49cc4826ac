#pragma once

// What choosing and buying do to the balance and to the items' states in `CustomVar`. Items count from 0.
namespace game {

enum class ShopDialogKind { None = -1, Confirm = 1, NotEnough = 2 };

/// The dialog that choosing the item opens: none for one that the player has already.
ShopDialogKind dialogFor(int item);

/// Puts an owned piece of equipment back in use, free of charge. Any other item stays as it is, so the number of babies
/// never falls.
void useIfOwned(int item);

/// Pays for the item and puts it in use. Does nothing unless it is for sale and the balance covers it.
void buy(int item);

} // namespace game
