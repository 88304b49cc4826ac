#pragma once

#include "game/core/Prelude.h"

#include <functional>
#include <span>

namespace game {

class LoopingSound;

/// How a tool pulses while it is the one to take.
struct ToolPulse {
    /// Of each half of a beat.
    float seconds = 0.6F;
    /// How high it grows in the second half.
    float stretch = 1.04F;
};

/// What the soap, the shampoo, the shower and the towel have in common: the picture that the finger takes, the pulse
/// that shows it is the one to take, and its way back to where it was taken from. Each tool holds one, made after the
/// holder that it rests in.
class BathTool {
public:
    /// `restingPicture` is given back by `balikFrame`; a tool that keeps its picture has none.
    explicit BathTool(Sprite* picture, ToolPulse pulse = {}, const char* restingPicture = nullptr)
        : picture_(picture), pulse_(pulse), restingPicture_(restingPicture) {}

    Sprite& picture() const { return *picture_; }
    Rect box() const { return picture_->boundingBox(); }
    bool isAt(Vec2 point) const;

    /// The hint: pulses until it is taken.
    void petunjuk() const;
    /// Stops the pulse for good. The tool will go back to `home`.
    void take(Vec2 home);
    /// Puts it at `place`, over the pictures it rests in.
    void hold(Vec2 place) const;
    /// Holds it at `place` as a stroke over the baby: `sound` plays once the tool is over the body. The index of the
    /// first of `spots` with work left that the tool meets, or -1.
    int rubAt(Vec2 place, std::span<Sprite* const> spots, LoopingSound& sound) const;
    /// Flies back to where it was taken from, takes its resting picture, and then runs `then`.
    void putBack(std::function<void()> then) const;
    /// Gives the tool its resting picture back.
    void balikFrame() const;

private:
    Sprite* picture_;
    ToolPulse pulse_;
    const char* restingPicture_;
    /// Where the tool goes back to.
    Vec2 grabStart;
};

} // namespace game
