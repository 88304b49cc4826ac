#pragma once

#include "game/core/CustomVar.h"

namespace game {

/// The dialog that slides down at the end of an activity and announces the next one. It waits above the screen from the
/// set-up on, and knows for each `ActivityDialog` its figures, their reactions and its sounds.
class ResultDialog {
public:
    /// The Play button joins `buttonMenu`.
    ResultDialog(Layer& layer, Menu& buttonMenu, ActivityDialog dialog, std::function<void()> onPlay);

    /// Sets `resultShown` now and opens the dialog after a pause. `onOpen` is where the screen freezes.
    void openAfter(float pause, std::function<void()> onOpen);
    /// Lets a resting figure under the point react. A screen calls it before it looks at `frozen`.
    void touch(Vec2 point);

    /// The result is due, so the back key acts as Play.
    bool resultShown = false;

private:
    /// Something in the dialog that reacts to a tap, and once by itself.
    struct Figure {
        Sprite* picture;
        float firstReactionAfter;
        void (ResultDialog::*react)();
        void (ResultDialog::*finish)();
    };

    void addFigures();
    void Result();
    void startLoops();
    /// Speaks the name of the next activity.
    void sResult();
    /// The baby's loop.
    void playanimResult();

    /// The baby's reaction, or in the dialogs where it has none, its recurring sound.
    void animCharaResult();
    void animToy1();
    void animToy2();
    /// The mother's reaction.
    void animMomi();
    void react(bool& ready, Sprite& figure, const char* sound, const Action& motion, void (ResultDialog::*finish)());
    void bCharaFinish() { charaReady = true; }
    void bToy1Finish() { toy1Ready = true; }
    void bToy2Finish() { toy2Ready = true; }
    void bMomiFinish() { motherIdle = true; }

    Layer& layer_;
    ActivityDialog dialog_;
    ColorLayer* dimLayer;
    /// Behind the panel and the figures, sliding in with them. Both languages' panels share it.
    Sprite* stage_;
    Sprite* resultPanel;
    Sprite* dialogCharacter = nullptr;
    std::array<Sprite*, 2> resultToys{};
    Sprite* mother = nullptr;
    Button* playButton;
    std::vector<Figure> figures_;
    bool charaReady = false;
    bool toy1Ready = false;
    bool toy2Ready = false;
    bool motherIdle = false;
};

} // namespace game
