#include "engine/audio/BackgroundSpeaker.h"

#include "engine/base/Log.h"

#include <SDL.h>

namespace engine {

BackgroundSpeaker::~BackgroundSpeaker() {
    // SDL frees what it keeps for a thread only when it has started that thread itself.
    worker_.post(SDL_TLSCleanup);
}

bool BackgroundSpeaker::playEffect(int id, const std::string& file, bool loop) {
    worker_.post([=, this] {
        if (!device_->playEffect(id, file, loop))
            log::error("cannot play {}", file);
    });
    return true;
}

bool BackgroundSpeaker::playMusic(const std::string& file, bool loop) {
    ++musicToStart_;
    worker_.post([=, this] {
        if (!device_->playMusic(file, loop))
            log::error("cannot play {}", file);
        --musicToStart_;
    });
    return true;
}

} // namespace engine
