#pragma once

#include "game/scenes/common/TopBar.h"

namespace game {

/// The result of the whole day: all the babies cheer on a glowing panel, above Home and Restart.
class Celebration {
public:
    Celebration(Layer& layer, const TopBar& topBar, std::function<void()> onRestart);

    /// Takes the Home button out of its corner and onto the panel.
    void open() const;

private:
    const TopBar& topBar_;
    ColorLayer* const dimLayer;
    const std::array<Sprite*, 2> glows;
    Sprite* const resultPanel;
    Sprite* const resultFigure;
    Sprite* const hoorayText;
    Button* const restartButton;
};

} // namespace game
