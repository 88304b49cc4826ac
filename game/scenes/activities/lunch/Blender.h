#pragma once

#include "game/scenes/activities/lunch/Vegetables.h"
#include "game/scenes/common/Carrying.h"

namespace game {

/// The blender on the lunch table. While it is filled it is made of parts, with the chopped pieces between them. Once
/// it runs, one picture of the whole jar takes their place, and that jar is then carried to the bowls.
class Blender {
public:
    /// From letting go of the jar until porridge flows, and for how long it flows.
    static constexpr float kTiltSeconds = 0.7F;
    static constexpr float kPourSeconds = 2.5F;

    /// It waits below the screen.
    explicit Blender(Layer& layer);

    void rise();
    void sink();
    void openLid();
    void closeLid();

    /// Where a tray is emptied.
    static Vec2 mouth();
    bool catches(const Rect& box) const { return dropZone->boundingBox().intersects(box); }
    void dropPieces(int kind);

    bool isButtonAt(Vec2 point) const;
    void turnButton(bool on);
    void startMixing();
    void stopMixing();

    const Sprite& jar() const { return *blenderJar; }
    /// Takes the jar, if the point is on it.
    bool takeJarAt(Vec2 point);
    /// The taken jar follows the finger, and so does the tilted jar that will stand in for it, both within the screen.
    void carryJar(Vec2 point);
    /// The taken jar flies back to where it was taken with the sound of a miss, and then `then` runs on it.
    void returnJar(const Action& then) { carrying.sendBack(then); }
    /// Fills the `count`th bowl, and runs `then` on the jar when that is upright again.
    void pour(Vec2 bowl, int count, const Action& then);
    /// The jar's way back onto the base.
    static Action backOntoBase();

private:
    /// Changes the jar's picture to show what is left.
    void gantiGambar(int bowlsFilled);
    /// The sound of pouring porridge.
    static void sNuangBubur();

    const Action mixAnimation;
    const std::array<FrameRef, 2> pourFrames;
    Sprite* blenderWater = nullptr;
    Sprite* blenderJar = nullptr;
    std::array<Sprite*, 11> blenderPieces{};
    Sprite* blenderGlass = nullptr;
    Sprite* blenderLid = nullptr;
    Sprite* blenderBase = nullptr;
    Sprite* blenderButton = nullptr;
    Sprite* blenderGlassBottom = nullptr;
    Sprite* dropZone = nullptr;
    /// The tilted jar with its stream, which stands in for the jar while a bowl fills.
    Sprite* pouringJar = nullptr;
    Carrying carrying;
};

} // namespace game
