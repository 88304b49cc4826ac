#pragma once

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "tests/support/TestEngine.h"

#include <cmath>

namespace support {

/// A layer that writes down the input it gets.
class InputLog final : public Layer {
public:
    InputLog() {
        listenToTouches();
        listenToKeys();
    }

    /// Such as "down 1,2 move 3,4 up 3,4 back ".
    std::string heard;

private:
    bool onTouchBegan(Vec2 point) override { return note("down", point); }
    void onTouchMoved(Vec2 point) override { note("move", point); }
    void onTouchEnded(Vec2 point) override { note("up", point); }
    bool onWheel(Vec2 point, float notches) override { return note(notches > 0 ? "away" : "towards", point); }
    void onKeyPressed(Key /*key*/) override { heard += "back "; }

    bool note(const std::string& what, Vec2 point) {
        heard += what + ' ' + std::to_string(std::lround(point.x)) + ',' + std::to_string(std::lround(point.y)) + ' ';
        return true;
    }
};

/// The engine without the game: a running scene with one empty layer.
class TestStage : public TestEngine {
public:
    explicit TestStage(const Device& device = {}) : TestEngine(device) {
        auto first = std::make_unique<Scene>("First");
        layer = first->add(std::make_unique<InputLog>());
        engine().stage().runScene(std::move(first));
    }

    /// A picture of one colour, under the given name.
    FrameRef plain(std::string name, int width, int height, Color color = kWhite) {
        Image image{width, height, {}};
        for (int pixel = 0; pixel < width * height; ++pixel)
            image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
        return engine().frames().fromImage(image, std::move(name));
    }

    static Sprite* add(Node& parent, FrameRef frame, Vec2 position = {}, int zOrder = 0) {
        Sprite* sprite = parent.add(std::make_unique<Sprite>(std::move(frame)), zOrder);
        sprite->setPosition(position);
        return sprite;
    }

    InputLog* layer;
};

} // namespace support
