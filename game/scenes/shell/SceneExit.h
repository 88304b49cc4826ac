#pragma once

#include "game/scenes/common/Exits.h"

namespace game {

/// Asks whether the player wants to leave the game. Yes ends it; No and the back key return to the main menu.
class SceneExit final : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return makeScene<SceneExit>("SceneExit"); }
    SceneExit();

private:
    enum class Exit { Menu };
    /// Where each exit leads. A switch with no default, so that an exit without a way does not build.
    static std::optional<Way> wayOut(Exit exit);

    void playOpening();
    void afterOpening() { unfreeze(); }
    void unfreeze() { frozen = false; }

    void ButtonNoCallback() { exits.leave(Exit::Menu); }
    static void ButtonYesCallback();
    bool onTouchBegan(Vec2 /*point*/) override { return !frozen; }
    void onKeyPressed(Key key) override;

    bool frozen = false;
    Exits<Exit> exits;
    Menu* buttonMenu;
    Sprite* title_;
    Sprite* question_;
    Button* noButton_;
    Button* yesButton_;
};

} // namespace game
