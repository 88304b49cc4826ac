#include "engine/audio/BackgroundSpeaker.h"

#include "engine/base/Log.h"

namespace engine {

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
