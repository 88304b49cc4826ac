/*
 * Moves the title picture and speaks the name in two timed stages: playAnimTitle, then sTitleSub,
 * then bTitleFinish. The stages follow written durations, not the end of the sounds, so a new
 * recording needs new numbers. ready_ stays false throughout and keeps a second run from starting.
 */
#include "game/scenes/shell/menu/MenuTitle.h"

#include "game/scenes/common/Screen.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr Vec2 kPlace{515, 543};
constexpr Vec2 kAboveScreen{515, 1243};

/// The seconds that a spoken line is given.
struct Line {
    float indonesian;
    float english;
};
constexpr Line kName{2.75F, 3.9F};
// The order matches the numbers in the effects' names: the first entry times title_sub1. In
// Indonesian that makes 2.75 + 2.7 = 5.45 seconds until the title is ready again.
constexpr std::array kFollowUps{Line{2.7F, 2.05F}, Line{3.4F, 2.8F}, Line{3, 3.35F}};

} // namespace

MenuTitle::MenuTitle(Layer& layer, std::function<void()> onSpoken)
    : picture_(addPicture(layer, inLanguage("SceneMenu/Title_ID.png"), centred(kAboveScreen), 15)),
      onSpoken_(std::move(onSpoken)) {}

void MenuTitle::dropIn() {
    picture_->run(sequence(delay(0.5F), backOut(moveTo(1, centred(kPlace)))));
}

void MenuTitle::startBobbing() {
    // Goes from (515, 543) to (525, 533) and (505, 533). The last move is absolute, so no drift
    // builds up over the rounds.
    picture_->run(forever(sequence(moveBy(1, {10, -10}), moveBy(1, {-20, 0}), moveTo(1, centred(kPlace)))));
}

bool MenuTitle::touch(Vec2 point) {
    if (!ready_ || !isTouched(*picture_, point))
        return false;
    playAnimTitle();
    return true;
}

void MenuTitle::playAnimTitle() {
    if (!ready_)
        return;
    ready_ = false;
    picture_->run(sequence(scaleTo(1, 1.2F), bounceOut(scaleTo(0.75F, 1))));
    KirwaAudio::playEffect("sfx/title");
    const bool indonesian = CustomVar::getBahasa() == LanguageId::Indonesian;
    after(*picture_, indonesian ? kName.indonesian : kName.english, [this] { sTitleSub(); });
}

void MenuTitle::sTitleSub() {
    const int number = GlobalVar::getRandom(1, kFollowUps.size());
    KirwaAudio::playEffect(fmt::format("sfx/title_sub{}", number));
    KirwaAudio::playMainTheme();
    const Line& line = kFollowUps[number - 1];
    const bool english = CustomVar::getBahasa() == LanguageId::English;
    after(*picture_, english ? line.english : line.indonesian, [this] { bTitleFinish(); });
}

void MenuTitle::bTitleFinish() {
    // Set before the callback, so that onSpoken_ could start the title again.
    ready_ = true;
    onSpoken_();
}

} // namespace game
