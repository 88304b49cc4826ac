#pragma once

#include "engine/widgets/ProgressBar.h"
#include "game/scenes/common/Exits.h"

namespace game {

/// Loads the game's atlases behind a progress bar, and then opens the main menu. It follows the splash, and every
/// change of language. It ignores touches and the back key.
class SceneLoading final : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return makeScene<SceneLoading>("SceneLoading"); }
    /// For the screen before: starts decoding all that this one loads, so that its bar moves without a hitch.
    static void prepare();
    SceneLoading();

    void afterOpening() { unfreeze(); }
    void unfreeze() { frozen = false; }
    void playClosing() { exits.closeFor(Exit::Menu); }

private:
    enum class Exit { Menu };
    /// Where each exit leads. A switch with no default, so that an exit without a way does not build.
    static std::optional<Way> wayOut(Exit exit);

    void addPictures();
    void playOpening();
    void loadAsset();
    bool onTouchBegan(Vec2 /*point*/) override { return !frozen; }

    bool frozen = false;
    Exits<Exit> exits;
    ProgressBar* bar_ = nullptr;
};

} // namespace game
