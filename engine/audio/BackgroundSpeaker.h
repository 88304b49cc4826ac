#pragma once

#include "engine/audio/Speaker.h"
#include "engine/base/Worker.h"

#include <atomic>

namespace engine {

/// Works another speaker from a worker's thread, so that decoding a sound holds up no frame. A file that cannot be
/// played is logged from there.
class BackgroundSpeaker final : public Speaker {
public:
    explicit BackgroundSpeaker(std::unique_ptr<Speaker> device) : device_(std::move(device)) {}
    ~BackgroundSpeaker() override;

    void preload(const std::string& file) override { post(&Speaker::preload, file); }
    void unload(const std::string& file) override { post(&Speaker::unload, file); }
    bool playEffect(int id, const std::string& file, bool loop) override;
    void controlEffect(int id, Command command) override { post(&Speaker::controlEffect, id, command); }
    void controlAllEffects(Command command) override { post(&Speaker::controlAllEffects, command); }

    bool playMusic(const std::string& file, bool loop) override;
    void controlMusic(Command command) override { post(&Speaker::controlMusic, command); }
    bool musicHasEnded() const override { return musicToStart_ == 0 && device_->musicHasEnded(); }
    void setMusicVolume(float volume) override { post(&Speaker::setMusicVolume, volume); }

private:
    void post(auto method, auto... arguments) { worker_.post(std::bind_front(method, device_.get(), arguments...)); }

    std::unique_ptr<Speaker> device_;
    std::atomic<int> musicToStart_ = 0;
    Worker worker_;
};

} // namespace engine
