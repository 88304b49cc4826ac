#include "engine/scene/PhysicsSprite.h"

#include <chipmunk/chipmunk.h>

#include <numbers>

namespace engine {
namespace {

/// Chipmunk2D turns the other way round.
constexpr double kRadiansPerDegree = -std::numbers::pi / 180;

} // namespace

void PhysicsSprite::halt() {
    if (!body_)
        return;
    cpBodySetVelocity(body_, cpvzero);
    cpBodySetAngularVelocity(body_, 0);
}

Vec2 PhysicsSprite::position() const {
    if (!body_)
        return Sprite::position();
    const cpVect at = cpBodyGetPosition(body_);
    return {static_cast<float>(at.x), static_cast<float>(at.y)};
}

void PhysicsSprite::setPosition(Vec2 position) {
    Sprite::setPosition(position);
    if (body_)
        cpBodySetPosition(body_, cpv(position.x, position.y));
}

float PhysicsSprite::rotation() const {
    return body_ ? static_cast<float>(cpBodyGetAngle(body_) / kRadiansPerDegree) : Sprite::rotation();
}

void PhysicsSprite::setRotation(float degrees) {
    Sprite::setRotation(degrees);
    if (body_)
        cpBodySetAngle(body_, degrees * kRadiansPerDegree);
}

} // namespace engine
