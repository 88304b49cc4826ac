#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// An upright picture that is uncovered from its left edge.
class ProgressBar final : public Sprite {
public:
    using Sprite::Sprite;

    float percent() const { return percent_; }
    void setPercent(float percent) { percent_ = percent; }

protected:
    void draw(Display& display, const Appearance& own) override {
        display.pushClip(own.toScreen.boxAround({0, 0, size().width * percent_ / 100, size().height}));
        Sprite::draw(display, own);
        display.popClip();
    }

private:
    float percent_ = 0;
};

} // namespace engine
