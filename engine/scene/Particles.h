#pragma once

#include "engine/graphics/Frame.h"
#include "engine/scene/Node.h"

#include <array>

namespace engine {

/// A value that each particle draws for itself, up to `variance` to either side.
struct Varied {
    float value = 0;
    float variance = 0;
};

/// Red, green, blue and alpha. 1 is full; anything above is drawn as full.
struct VariedColor {
    std::array<float, 4> value{1, 1, 1, 1};
    std::array<float, 4> variance{};
};

/// How an emitter behaves. Start from a preset and change what differs.
struct ParticleSettings {
    /// Seconds of emitting.
    float duration = 1;
    float perSecond = 50;
    /// The most that are alive at once.
    std::size_t total = 50;
    Varied life{1};
    /// Degrees, counter-clockwise from the right: 270 is straight down.
    Varied angle{90, 180};
    Varied speed;
    Varied startSize{30};
    /// Nothing keeps the start size.
    std::optional<Varied> endSize;
    /// Degrees a second.
    Varied spin;
    Vec2 gravity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;
    VariedColor startColor;
    VariedColor endColor;
    bool additive = false;

    /// Petals that swirl outwards and fade.
    static ParticleSettings flower();
    /// Everything at once, in all directions.
    static ParticleSettings explosion();
    /// A narrow jet that falls.
    static ParticleSettings firework();
};

/// Emits small pictures from its position, and removes itself when the last one is gone.
class Particles final : public Node {
public:
    explicit Particles(const ParticleSettings& settings);

    const FrameRef& frame() const { return frame_; }
    void setFrame(FrameRef frame) { frame_ = std::move(frame); }

protected:
    void draw(Display& display, const Appearance& own) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float startSize = 0;
        float endSize = 0;
        float spin = 0;
        std::array<float, 4> startColor{};
        std::array<float, 4> endColor{};
    };

    void update(float seconds) override;
    Particle spawn() const;

    ParticleSettings settings_;
    FrameRef frame_;
    std::vector<Particle> particles_;
    float age_ = 0;
    float owed_ = 0;
};

} // namespace engine
