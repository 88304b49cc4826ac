#pragma once

#include "game/scenes/common/Exits.h"
#include "game/scenes/common/TopBar.h"
#include "game/scenes/shell/menu/DailyBonusNotice.h"
#include "game/scenes/shell/menu/MenuTitle.h"
#include "game/scenes/shell/menu/MoreGamesButton.h"
#include "game/scenes/shell/menu/Nursery.h"

namespace game {

/// The hub of the game, to which every other screen returns. It leads to the day, the rewards and the parents' area,
/// and switches the language and the music. The music goes on into the next screen.
class SceneMenu final : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return makeScene<SceneMenu>("SceneMenu"); }
    SceneMenu();

private:
    /// The side panel's two come last: the brand page and the web store, through the web pages' own fade.
    enum class Exit { Members, Play, ForParents, Wheel, Shop, Quit, MoreGames, Reload, BrandPage, WebStore };
    /// Where each exit leads. A switch with no default, so that an exit without a way does not build.
    static std::optional<Way> wayOut(Exit exit);

    void addButtons();
    void addToggles();

    void playOpening();
    void afterOpening();
    void unfreeze() { frozen = false; }

    void ButtonListCallback() { exits.leave(Exit::Members); }
    void ButtonPlayCallback() { exits.leave(Exit::Play); }
    void ButtonPrizeCallback() { exits.leave(Exit::Wheel); }
    void ButtonForParentsCallback() { exits.leave(Exit::ForParents); }
    void ButtonShopCallback() { exits.leave(Exit::Shop); }
    void ButtonLangCallback();
    /// Switches the music off or on.
    void ButtonAudioMutCallback();
    void ButtonTestModeCallback();

    bool acceptsTouches() const { return !frozen && buttonMenu->isEnabled(); }
    bool onTouchBegan(Vec2 point) override;
    void openMoreGames();

    void onKeyPressed(Key key) override;
    void openExitDialog();
    void closeExitDialog();

    bool frozen = false;
    Exits<Exit> exits;

    Nursery nursery_{*this};
    MenuTitle title_{*this, [this] { notice_->showIfDue(); }};
    CoinCounter counter_{*this, 3};
    MoreGamesButton moreGames_{*this};
    Menu* const buttonMenu = add(std::make_unique<Menu>(), 1);
    DailyBonusNotice* notice_ = nullptr;

    Button* listButton_ = nullptr;
    Button* playButton_ = nullptr;
    Button* prizeButton_ = nullptr;
    Button* parentsButton_ = nullptr;
    Button* shopButton_ = nullptr;
    Button* languageButton_ = nullptr;
    Toggle* musicToggle_ = nullptr;
    Toggle* testModeToggle_ = nullptr;
};

} // namespace game
