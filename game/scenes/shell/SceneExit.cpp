/*
 * Asks the quit question and plays the entrance of its title and buttons. No and the back key
 * share ButtonNoCallback, which leaves through exits by the way that wayOut gives, while Yes asks
 * the platform to end the app and uses no exit.
 */
#include "game/scenes/shell/SceneExit.h"

#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Screen.h"
#include "game/scenes/shell/menu/SceneMenu.h"

namespace game {
namespace {

constexpr Vec2 kTitlePlace{512, 520};
constexpr Vec2 kTitleAboveScreen{512, 1139};

} // namespace

SceneExit::SceneExit()
    : exits(*this, frozen, {.ways = wayOut, .onlyOwnActions = true}), buttonMenu(add(std::make_unique<Menu>(), 4)) {
    // Copied from the saved setting before any picture is looked up by language.
    GlobalVar::language = CustomVar::getBahasa();
    addPicture(*this, "BG.png", centred(kMiddle));
    title_ = addPicture(*this, inLanguage("SceneMenu/Title_ID.png"), centred(kTitleAboveScreen));
    question_ = addPicture(*this, inLanguage("TeksExit_ID.png"), centred({512, 256}));
    noButton_ =
        addButton(*buttonMenu, inLanguage("ButtonNo1_ID.png"), centred({667, 182}), [this] { ButtonNoCallback(); });
    yesButton_ = addButton(*buttonMenu, inLanguage("ButtonYes1_ID.png"), centred({357, 182}), ButtonYesCallback);
    listenToInput(*this);
    playOpening();
}

std::optional<Way> SceneExit::wayOut(Exit exit) {
    switch (exit) {
    case Exit::Menu:
        return Way{SceneMenu::scene};
    }
    return std::nullopt;
}

void SceneExit::playOpening() {
    KirwaAudio::playMainTheme();
    frozen = true;
    title_->run(sequence(delay(0.2F), backOut(moveTo(0.7F, centred(kTitlePlace)))));
    popIn(*question_, 0.2F, 0.5F);
    popIn(*yesButton_, 0.2F, 0.6F);
    popIn(*noButton_, 0.2F, 0.8F);
    // Called at once, not when the moves end: input is accepted while the title still needs its
    // 0.9 seconds to come to rest.
    afterOpening();
}

void SceneExit::ButtonYesCallback() {
    GlobalVar::jniExitApp();
    playTouchSound();
}

void SceneExit::onKeyPressed(Key key) {
    if (key == Key::Back)
        ButtonNoCallback();
}

} // namespace game
