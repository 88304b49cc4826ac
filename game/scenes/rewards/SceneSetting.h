#pragma once

#include "game/scenes/common/Exits.h"

namespace game {

/// The parents' area behind the gate: links to the maker, an offer of stickers and the game's version. Every link opens
/// outside the game, and the screen stays.
class SceneSetting final : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return makeScene<SceneSetting>("SceneSetting"); }
    SceneSetting();

private:
    enum class Exit { Menu };
    /// Where each exit leads. A switch with no default, so that an exit without a way does not build.
    static std::optional<Way> wayOut(Exit exit);

    void addLinks();
    void addStickerOffer();
    void addVersion(const Sprite& panel);

    void playOpening();
    void afterOpening() { unfreeze(); }
    void unfreeze() { frozen = false; }

    void ButtonHomeCallback() { exits.leave(Exit::Menu); }
    /// Each link sounds like a button and opens outside the game.
    static void openLink(void (*open)());
    static void ButtonRateCallback() { openLink(GlobalVar::jniShowRate); }
    static void ButtonMailCallback() { openLink(GlobalVar::jniShowMail); }
    static void ButtonMoreCallback() { openLink(GlobalVar::jniShowMore); }
    static void ButtonFBCallback() { openLink(GlobalVar::jniShowFB); }
    static void ButtonTwitterCallback() { openLink(GlobalVar::jniShowTwitter); }
    static void ButtonWebCallback();
    static void ButtonGetStickerCallback();

    bool onTouchBegan(Vec2 /*point*/) override { return !frozen; }
    void onKeyPressed(Key /*key*/) override { ButtonHomeCallback(); }

    bool frozen = false;
    Exits<Exit> exits;
    Menu* const buttonMenu = add(std::make_unique<Menu>(), 1);
    Sprite* linkBar_ = nullptr;
    std::vector<Button*> links_;
    Sprite* stickerText_ = nullptr;
    Button* stickerButton_ = nullptr;
};

} // namespace game
