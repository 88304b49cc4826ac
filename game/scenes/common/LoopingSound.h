#pragma once

#include "game/core/KirwaAudio.h"

#include <utility>

namespace game {

/// The id of an effect that loops while the player does something, such as rubbing.
class LoopingSound {
public:
    explicit LoopingSound(const char* name) : name_(name) {}

    /// Does nothing while it plays.
    void start() {
        if (id_ == KirwaAudio::kNoEffect)
            id_ = KirwaAudio::playEffectLoop(name_);
    }
    void stop() { KirwaAudio::stop(std::exchange(id_, KirwaAudio::kNoEffect)); }

private:
    const char* name_;
    int id_ = KirwaAudio::kNoEffect;
};

} // namespace game
