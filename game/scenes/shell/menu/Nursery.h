#pragma once

#include "game/core/KirwaAudio.h"

namespace game {

/// The room behind the main menu. Its baby, toys and lamp react to a tap, and one that is still reacting is passed
/// over.
class Nursery {
public:
    explicit Nursery(Layer& layer);

    /// Sets the lamp swaying, and lets the baby and the toys show in turn what they can do.
    void startIntro();
    /// True when something reacted.
    bool touch(Vec2 point);

private:
    struct Decoration {
        Sprite* picture = nullptr;
        bool ready = true;
    };
    using Step = void (Nursery::*)();

    /// Does nothing unless the decoration is ready. `finish` follows the motion.
    bool react(Decoration& decoration, const char* sound, const Action& motion, Step finish);
    Action callStep(Step step);

    /// The baby jumps and laughs.
    void playAnimCharaDay();
    /// The milk bottle hops.
    void playAnimBotolSusu();
    /// The duck swells and squeaks.
    void playAnimBebek();
    /// The train runs to and fro.
    void playKereata();
    /// The teddy bear floats up, and wobbles down again.
    void playAnimBonekaBeruang();
    /// The teddy bear's wobble.
    static void animasiBoneka(Node& doll);
    /// Switches the lamp off or on.
    void playAnimLampu();

    void bCharaDayFinish() { baby_.ready = true; }
    void bBotolSusuFinish() { bottle_.ready = true; }
    void bBebekFinish() { duck_.ready = true; }
    void bKeretaFinish();
    void bBonekaFinish() { teddy_.ready = true; }
    void bLampuFinish() { lamp_.ready = true; }

    Layer& layer_;
    /// Lies over the room and under the buttons.
    ColorLayer* darkness_;
    Sprite* cable_ = nullptr;
    Decoration baby_;
    Decoration bottle_;
    Decoration duck_;
    Decoration train_;
    Decoration teddy_;
    Decoration lamp_;
    bool lampOn_ = true;
    int lampSound_ = KirwaAudio::kNoEffect;
};

} // namespace game
