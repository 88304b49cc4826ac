#pragma once

#include "engine/scene/Sprite.h"

struct cpBody;

namespace engine {

/// A picture whose position and angle are those of a Chipmunk2D body. Setting them moves the body and keeps its speed.
/// Until it has a body it is an ordinary picture.
class PhysicsSprite final : public Sprite {
public:
    using Sprite::Sprite;

    /// The body stays its maker's, and must live for as long as the sprite is used.
    void setBody(cpBody* body) { body_ = body; }
    /// Takes the body's speed and spin away.
    void halt();

    Vec2 position() const override;
    void setPosition(Vec2 position) override;
    float rotation() const override;
    void setRotation(float degrees) override;

private:
    cpBody* body_ = nullptr;
};

} // namespace engine
