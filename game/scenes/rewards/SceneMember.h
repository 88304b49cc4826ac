#pragma once

#include "game/scenes/common/Exits.h"
#include "game/scenes/common/TopBar.h"

#include <array>

namespace game {

/// The member gallery: the four babies with their names and likes. A tap on one sets off a burst of stars.
class SceneMember final : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return makeScene<SceneMember>("SceneMember"); }
    SceneMember();

private:
    enum class Exit { Menu };
    /// Where each exit leads. A switch with no default, so that an exit without a way does not build.
    static std::optional<Way> wayOut(Exit exit);

    void addMembers();

    void playOpening();
    void afterOpening() { unfreeze(); }
    void unfreeze() { frozen = false; }

    void ButtonHomeCallback() { exits.leave(Exit::Menu); }
    bool onTouchBegan(Vec2 point) override;
    void onKeyPressed(Key /*key*/) override { ButtonHomeCallback(); }

    bool frozen = false;
    Exits<Exit> exits;
    TopBar topBar{*this, [this] { ButtonHomeCallback(); }, {.menu = 1, .counter = 20}};
    std::array<Sprite*, 4> memberPicture{};
};

} // namespace game
