#pragma once

#include "game/core/Prelude.h"

namespace game {

/// The main menu's own way to the maker's other games: a frame around an icon that changes every second. It stays
/// hidden, because the house ads' side panel has a button for the same page.
class MoreGamesButton {
public:
    explicit MoreGamesButton(Layer& layer);

    /// Pops in, and starts changing the icon.
    void open();
    bool holds(Vec2 point) const;
    /// Squeezes the button, and then does `then`.
    void press(std::function<void()> then);

private:
    /// Shows the next icon.
    void gantiIcon();

    Sprite* icon_;
    Sprite* frame_;
    int iconIndex_ = 0;
};

} // namespace game
