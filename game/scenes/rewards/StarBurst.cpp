/*
 * Plays a chime and adds a short particle burst to the given layer, tuned from the engine's
 * explosion preset.
 */
#include "game/scenes/rewards/StarBurst.h"

#include "engine/scene/Particles.h"
#include "game/core/KirwaAudio.h"
#include "game/core/KirwaRes.h"

namespace game {

void burstStars(Layer& layer, Vec2 position) {
    ParticleSettings settings = ParticleSettings::explosion();
    settings.duration = 0.2F;
    // For speed and life just `value` is replaced; whatever else the preset holds for them stays
    // in force.
    settings.speed.value = 150.5F;
    settings.life.value = 0.002F;
    settings.additive = true;
    settings.startColor = {.value = {3.5F, 3.5F, 3.5F, 3}, .variance = {3.5F, 3.5F, 3.5F, 3}};
    settings.endColor = {.value = {3.1F, 3.1F, 3.1F, 3.2F}, .variance = {3.1F, 3.1F, 3.1F, 3.2F}};
    settings.total = 50;

    KirwaAudio::playEffect("sfx/star");
    Particles* stars = layer.add(std::make_unique<Particles>(settings), 5);
    KirwaRes::setParticleTexture(*stars, 0, "Bintang.png");
    stars->setPosition(position);
}

} // namespace game
