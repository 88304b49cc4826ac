/*
 * Asks for three things and unlocks the open button when the picked pictures match them in order.
 * `drawQuestions` fills `quest`, the choice buttons append to `answer` through `choose`, undo
 * takes the last one back, and after each change `cek` sets which buttons can be pressed. That
 * button state also keeps `answerCount` within 0 to 3, as `choose` and undo do not check it
 * themselves. `CustomVar::selectedApp` decides what the gate opens: the settings, or another app.
 */
#include "game/scenes/rewards/ScenePersetujuan.h"

#include "engine/app/Engine.h"
#include "game/core/MoreAppsVar.h"
#include "game/platform/KirwaAds.h"
#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Screen.h"
#include "game/scenes/rewards/SceneSetting.h"
#include "game/scenes/shell/menu/SceneMenu.h"

#include <fmt/core.h>

namespace game {
namespace {

struct Place {
    Vec2 panel, answer, question;
    float questionWait;
};

// The columns run from left to right, and their index is the same as in `quest` and `answer`, so
// the answers fill up from the left.
constexpr std::array kPlaceLayout{
    Place{.panel = {285, 402}, .answer = {285, 397}, .question = {285, 547}, .questionWait = 1.2F},
    Place{.panel = {512, 402}, .answer = {512, 397}, .question = {512, 547}, .questionWait = 1.4F},
    Place{.panel = {740, 402}, .answer = {744, 397}, .question = {742, 547}, .questionWait = 1.6F},
};

struct Choice {
    const char* button;
    Vec2 place;
    float wait;
};

// The order is shared with `kCallbacks` and `choicePicture`: entry i must show the thing that
// `choose(i)` records.
constexpr std::array kChoices{
    Choice{.button = "ScenePersetujuan/ButtonChooseA1.png", .place = {231, 245}, .wait = 0.5F},
    Choice{.button = "ScenePersetujuan/ButtonChooseB1.png", .place = {369, 245}, .wait = 0.6F},
    Choice{.button = "ScenePersetujuan/ButtonChooseC1.png", .place = {512, 245}, .wait = 0.7F},
    Choice{.button = "ScenePersetujuan/ButtonChooseD1.png", .place = {654, 245}, .wait = 0.8F},
    Choice{.button = "ScenePersetujuan/ButtonChooseE1.png", .place = {795, 245}, .wait = 0.9F},
};

// Lifts the node 500 above its laid-out place and lets it fall by the same amount: one laid out at
// y 600 starts at 1100 and ends at 600. The node must have its final position before this call.
void dropIn(Node& node) {
    node.shift({0, 500});
    node.run(backOut(moveBy(0.5F, {0, -500})));
}

// Zero is a valid index, so it takes a negative value to say that no app is selected.
bool isOtherAppSelected() {
    return CustomVar::selectedApp >= 0;
}

/// When another app is to be opened, back to the screen under the gate; else through the fade to `menu`.
void backOrLeaveFor(SceneMaker menu) {
    if (isOtherAppSelected())
        Engine::get().stage().popScene();
    else
        leaveByFade(menu);
}

} // namespace

ScenePersetujuan::ScenePersetujuan() : exits(*this, frozen, {.ways = wayOut, .onlyOwnActions = true}) {
    GlobalVar::language = CustomVar::getBahasa();
    // Has to run before `addQuestions`, which builds its picture names from `quest`.
    drawQuestions();
    addPicture(*this, "BG.png", centred(kMiddle));
    panel_ = addPicture(*this, "ScenePersetujuan/PanelPersetujuan.png", centred(kMiddle));
    title_ = addPicture(*this, inLanguage("ScenePersetujuan/TextForParents_ID.png"), centred({510, 646}));
    addQuestions();
    addButtons();
    // Needs the buttons that `addButtons` makes. With no answers yet, it hides undo, enables the
    // choices and disables open.
    cek();
    listenToInput(*this);
    playOpening();
}

std::optional<Way> ScenePersetujuan::wayOut(Exit exit) {
    switch (exit) {
    case Exit::Menu:
        return Way{SceneMenu::scene, backOrLeaveFor};
    case Exit::Settings:
        return Way{SceneSetting::scene};
    }
    return std::nullopt;
}

// Just the first thing is redrawn, until it differs from the second; other repeats may stay. A
// draw of {4, 4, 4} can end as {2, 4, 4}.
void ScenePersetujuan::drawQuestions() {
    for (int& thing : quest)
        thing = GlobalVar::getRandom(1, kThings);
    // So that hammering on one button never opens the gate.
    while (quest[0] == quest[1])
        quest[0] = GlobalVar::getRandom(1, kThings);
}

void ScenePersetujuan::addQuestions() {
    for (int i = 0; i < kPlaces; ++i) {
        const Place& place = kPlaceLayout[i];
        questionPanels_[i] = addPicture(*this, "ScenePersetujuan/PanelSoal.png", centred(place.panel));
        // Starts without a picture; `choose` fills it in.
        answerSlot[i] = addPicture(*this, FrameRef{}, centred(place.answer));
        // A question holds both languages.
        questions_[i] =
            addPicture(*this, fmt::format("ScenePersetujuan/Quest{}_EN.png", quest[i]), centred(place.question));
    }
}

void ScenePersetujuan::addButtons() {
    closeButton_ = addButton(*buttonMenu, "ButtonClose1.png", centred({872, 670}), [this] { ButtonCloseCallback(); });
    undoButton_ = addButton(*buttonMenu, "ScenePersetujuan/ButtonUndo1.png", centred({872, 403}),
                            [this] { ButtonUndoCallback(); });

    const auto openImage = [](int number) {
        return KirwaRes::createSprite(inLanguage(fmt::format("ScenePersetujuan/ButtonOpen{}_ID.png", number)));
    };
    openButton_ = addButton(*buttonMenu, "ScenePersetujuan/ButtonOpen1_ID.png", centred({510, 137}),
                            [this] { ButtonOpenCallback(); });
    openButton_->setImages(openImage(2), openImage(3), openImage(1));

    constexpr std::array kCallbacks{&ScenePersetujuan::ButtonChooseACallback, &ScenePersetujuan::ButtonChooseBCallback,
                                    &ScenePersetujuan::ButtonChooseCCallback, &ScenePersetujuan::ButtonChooseDCallback,
                                    &ScenePersetujuan::ButtonChooseECallback};
    for (int i = 0; i < kThings; ++i)
        choiceButtons_[i] = addButton(*buttonMenu, kChoices[i].button, centred(kChoices[i].place),
                                      std::bind_front(kCallbacks[i], this));
}

void ScenePersetujuan::playOpening() {
    KirwaAds::hideBanner();
    KirwaAudio::playMainTheme();
    frozen = true;
    dropIn(*panel_);
    dropIn(*title_);
    dropIn(*closeButton_);
    for (int i = 0; i < kPlaces; ++i) {
        dropIn(*questionPanels_[i]);
        popIn(*questions_[i], kPlaceLayout[i].questionWait);
    }
    for (int i = 0; i < kThings; ++i)
        popIn(*choiceButtons_[i], kChoices[i].wait);
    popIn(*openButton_, 1.6F);
    afterOpening();
}

void ScenePersetujuan::ButtonOpenCallback() {
    if (isOtherAppSelected()) {
        GlobalVar::jniOpenOtherApps(MoreAppsVar::androidPackage[CustomVar::selectedApp]);
        playTouchSound();
    } else {
        exits.leave(Exit::Settings);
    }
}

// Records the thing in the next free slot. Choices count from 0 and `answer` from 1: choice 2
// stores 3 and shows the diaper. `answerCount` must be below 3 here, or the writes would run past
// the arrays; `cek` sees to that by disabling the choices after the third answer.
void ScenePersetujuan::choose(int choice) {
    playTouchSound();
    lastChoice = choice;
    answer[answerCount] = choice + 1;
    // Undo hides the slot, so one that is filled again has to be shown again.
    answerSlot[answerCount]->setVisible(true);
    KirwaRes::initSprite(*answerSlot[answerCount], choicePicture[lastChoice]);
    ++answerCount;
    cek();
}

void ScenePersetujuan::ButtonUndoCallback() {
    playTouchSound();
    // Counts down first, because `answerCount` is the index of the next free slot and not of the
    // last filled one. This must not run at 0, where `cek` hides the button.
    --answerCount;
    answer[answerCount] = kEmpty;
    answerSlot[answerCount]->setVisible(false);
    cek();
}

void ScenePersetujuan::cek() {
    undoButton_->setVisible(answerCount > 0);
    for (Button* button : choiceButtons_)
        button->setEnabled(answerCount < kPlaces);
    // Compares the whole arrays, so the order counts: for {3, 1, 5} the picks must be C, A, E. An
    // unfilled slot holds -1, which no question has, so a partial answer never matches.
    openButton_->setEnabled(answer == quest);
}

} // namespace game
