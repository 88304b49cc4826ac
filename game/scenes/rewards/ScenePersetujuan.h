#pragma once

#include "game/scenes/common/Exits.h"

#include <array>

namespace game {

/// The parents' gate ("consent"). It names three things in words, and opens the settings for whoever picks their
/// pictures in that order, which a child who cannot read will not do. Every visit has new questions.
class ScenePersetujuan final : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return makeScene<ScenePersetujuan>("ScenePersetujuan"); }
    ScenePersetujuan();

private:
    enum class Exit { Menu, Settings };
    /// Where each exit leads. A switch with no default, so that an exit without a way does not build.
    static std::optional<Way> wayOut(Exit exit);

    static constexpr int kPlaces = 3;
    static constexpr int kThings = 5;
    static constexpr int kEmpty = -1;
    static constexpr std::array<const char*, kThings> choicePicture{
        "ScenePersetujuan/Bottle.png", "ScenePersetujuan/Cotton.png", "ScenePersetujuan/Diaper.png",
        "ScenePersetujuan/Pacifier.png", "ScenePersetujuan/Toothbrush.png"};

    void drawQuestions();
    void addQuestions();
    void addButtons();

    void playOpening();
    void afterOpening() { unfreeze(); }
    void unfreeze() { frozen = false; }

    void ButtonCloseCallback() { exits.leave(Exit::Menu); }
    void ButtonUndoCallback();
    void ButtonOpenCallback();
    void ButtonChooseACallback() { choose(0); }
    void ButtonChooseBCallback() { choose(1); }
    void ButtonChooseCCallback() { choose(2); }
    void ButtonChooseDCallback() { choose(3); }
    void ButtonChooseECallback() { choose(4); }
    void choose(int choice);
    /// "Check": brings the buttons up to date with the answers.
    void cek();

    bool onTouchBegan(Vec2 /*point*/) override { return !frozen; }
    void onKeyPressed(Key /*key*/) override { ButtonCloseCallback(); }

    bool frozen = false;
    Exits<Exit> exits;
    // These two number the things from 1.
    std::array<int, kPlaces> quest{};
    std::array<int, kPlaces> answer{kEmpty, kEmpty, kEmpty};
    int answerCount = 0;
    /// An index into `choicePicture`.
    int lastChoice = kEmpty;

    Sprite* panel_ = nullptr;
    Sprite* title_ = nullptr;
    std::array<Sprite*, kPlaces> questionPanels_{};
    std::array<Sprite*, kPlaces> answerSlot{};
    std::array<Sprite*, kPlaces> questions_{};
    Menu* const buttonMenu = add(std::make_unique<Menu>(), 1);
    Button* closeButton_ = nullptr;
    Button* undoButton_ = nullptr;
    Button* openButton_ = nullptr;
    std::array<Button*, kThings> choiceButtons_{};
};

} // namespace game
