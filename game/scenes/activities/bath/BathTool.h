#pragma once

#include "game/scenes/common/Carrying.h"

#include <functional>
#include <utility>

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
class ToolPicture {
public:
    /// `restingPicture` is given back by `balikFrame`; a tool that keeps its picture has none. `place` says where the
    /// tool stands for a finger at a point, if not right under it.
    explicit ToolPicture(Sprite* picture, ToolPulse pulse = {}, const char* restingPicture = nullptr,
                         std::function<Vec2(Vec2)> place = {});

    Sprite& sprite() const { return *picture_; }
    Rect box() const { return picture_->boundingBox(); }
    bool isAt(Vec2 point) const;

    /// The hint: pulses until it is taken.
    void petunjuk() const;
    /// Stops the pulse for good. The tool will go back to `home`.
    void take(Vec2 home);
    /// Follows the finger, over the pictures it rests in.
    void follow(Vec2 finger);
    /// Follows the finger as a stroke over the baby: `sound` plays once the tool is over the body.
    void rubAt(Vec2 finger, LoopingSound& sound);
    /// Once its work is done: flies back to where it was taken from, takes its resting picture, and then runs `then`.
    void putBack(std::function<void()> then);
    /// The same, with the sound of a miss, for a tool that is let go before its work is done.
    void sendBack(std::function<void()> then);
    /// Gives the tool its resting picture back.
    void balikFrame() const;

private:
    /// Once the tool is home, it takes its resting picture, and then `then` runs.
    Action onceHome(std::function<void()> then) const;

    Sprite* picture_;
    ToolPulse pulse_;
    const char* restingPicture_;
    Carrying carrying_;
};

/// One of the bath's four tools, as its screen sees it while it is the tool of the step: each says what it does when
/// the finger takes it, moves it and lets it go, and how it puts itself away once its work is done. The screen's table
/// says which tool a step is played with, and which step its finished work leads to.
class BathTool {
public:
    /// What a tool that is let go before its work is done does.
    enum class LetGo { GoesBack, StaysWhereItIs };

    virtual ToolPicture& picture() = 0;
    /// Taken by the finger.
    virtual void grab() = 0;
    /// Moved by the finger. True when this move has done the tool's work.
    virtual bool move(Vec2 point) = 0;
    /// Let go by the finger before its work is done.
    virtual LetGo letGo() = 0;
    /// Once its work is done: flies back to its place, and then runs `then`.
    virtual void finish(std::function<void()> then) { picture().putBack(std::move(then)); }

protected:
    /// The screen holds each tool as a member, and never deletes one through this.
    ~BathTool() = default;
};

} // namespace game
