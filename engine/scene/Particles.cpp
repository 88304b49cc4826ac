/*
 * Simulates and draws a cloud of short-lived quads. Each update spawns what the rate owes, moves
 * and ages the particles, drops the expired ones, and removes the node once it has stopped
 * emitting and is empty. Drawing derives size, colour and turn from each particle's age and
 * changes none of them.
 */
#include "engine/scene/Particles.h"

#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

float pick(Varied range) {
    // A generator of its own, so that sparkle never changes what the game draws next.
    static Random random(1);
    // A unit of 0 gives value - variance, and 0.5 gives value itself.
    return range.value + range.variance * (2 * random.unit() - 1);
}

Vec2 direction(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

ParticleSettings ParticleSettings::flower() {
    return {.perSecond = 40,
            .total = 120,
            .life = {0.9F, 0.2F},
            .speed = {340, 60},
            .startSize = {40, 6},
            .endSize = Varied{46, 8},
            .spin = {0, 240},
            .radialAcceleration = -260,
            .tangentialAcceleration = 120,
            .endColor = {{1, 1, 1, 0.3F}}};
}

// The rate can fill the total within the duration: 3000 * 0.1 = 300. Speeds reach down to 90 - 110
// = -20, and a negative one flies against its angle.
ParticleSettings ParticleSettings::explosion() {
    return {.duration = 0.1F,
            .perSecond = 3000,
            .total = 300,
            .life = {2, 1.5F},
            .speed = {90, 110},
            .startSize = {40, 14},
            .endSize = Varied{14, 6},
            .spin = {0, 180},
            .radialAcceleration = 420,
            .endColor = {{1, 1, 1, 0}}};
}

ParticleSettings ParticleSettings::firework() {
    return {
        .perSecond = 90, .total = 200, .life = {2, 0.2F}, .angle = {90, 35}, .speed = {160, 40}, .gravity = {0, -320}};
}

Particles::Particles(const ParticleSettings& settings) : settings_(settings) {
    setUpdating(true);
}

Particles::Particle Particles::spawn() const {
    Particle particle{.velocity = direction(pick(settings_.angle)) * pick(settings_.speed),
                      .life = pick(settings_.life),
                      .startSize = pick(settings_.startSize),
                      .spin = pick(settings_.spin)};
    // Without an end size the particle keeps the start size it drew.
    particle.endSize = settings_.endSize ? pick(*settings_.endSize) : particle.startSize;
    for (std::size_t channel = 0; channel < 4; ++channel) {
        const auto level = [channel](const VariedColor& color) {
            return std::clamp(pick({color.value[channel], color.variance[channel]}), 0.0F, 1.0F);
        };
        particle.startColor[channel] = level(settings_.startColor);
        particle.endColor[channel] = level(settings_.endColor);
    }
    return particle;
}

void Particles::update(float seconds) {
    // Read before the age grows, so the step that crosses the duration still emits in full.
    const bool emitting = age_ < settings_.duration;
    age_ += seconds;
    // The fraction left over is carried on: 40 a second at 1/60 owes 0.67, then 1.33, which spawns
    // one and leaves 0.33. When the total is reached the debt still counts down, so no burst
    // follows later.
    for (owed_ += emitting ? settings_.perSecond * seconds : 0; owed_ >= 1; --owed_)
        if (particles_.size() < settings_.total)
            particles_.push_back(spawn());

    for (Particle& particle : particles_) {
        const float distance = std::hypot(particle.position.x, particle.position.y);
        // At the centre there is no outward direction, and dividing by 0 must be avoided.
        const Vec2 outwards = distance > 0 ? particle.position * (1 / distance) : Vec2{};
        const Vec2 acceleration = settings_.gravity + outwards * settings_.radialAcceleration +
                                  Vec2{-outwards.y, outwards.x} * settings_.tangentialAcceleration;
        particle.velocity += acceleration * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    // Drawing relies on this: a survivor's age is below its life, so progress stays below 1 and
    // never divides by 0.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    // This comes last because the call may destroy the node.
    if (!emitting && particles_.empty())
        removeFromParent();
}

void Particles::draw(Display& display, const Appearance& own) {
    if (!frame_)
        return;
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        const auto level = [&](std::size_t channel) {
            return static_cast<std::uint8_t>(
                255 * std::lerp(particle.startColor[channel], particle.endColor[channel], progress));
        };
        // A size of 40 with a frame 80 wide gives 0.5, and the height scales along.
        const float scale = std::lerp(particle.startSize, particle.endSize, progress) / frame_->size.width;
        const Vec2 axis = direction(particle.spin * particle.age) * scale;
        Quad quad = frame_->quad(own.toScreen * Transform{axis, {-axis.y, axis.x}, particle.position},
                                 own.color * Color{level(0), level(1), level(2), level(3)});
        quad.blend = settings_.additive ? Blend::Additive : Blend::Normal;
        display.draw(quad);
    }
}

} // namespace engine
