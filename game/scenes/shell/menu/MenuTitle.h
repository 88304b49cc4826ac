#pragma once

#include "game/core/Prelude.h"

namespace game {

/// The game's name on the main menu. It drops in, bobs about, and is spoken aloud with one of three follow-up lines.
class MenuTitle {
public:
    /// `onSpoken` runs each time the last line has ended.
    MenuTitle(Layer& layer, std::function<void()> onSpoken);

    void dropIn();
    void startBobbing();
    /// Swells and speaks, unless it is doing so already.
    void playAnimTitle();
    /// True when the title reacted.
    bool touch(Vec2 point);

private:
    /// Speaks the follow-up line, and starts the main theme.
    void sTitleSub();
    void bTitleFinish();

    Sprite* picture_;
    std::function<void()> onSpoken_;
    bool ready_ = true;
};

} // namespace game
