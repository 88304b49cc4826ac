/*
 * Passes sound requests to a `Speaker` while keeping its own record of looping effects, started
 * names and the current music. Effects and music both go through `start`, which checks the file,
 * logs a failure and remembers a success. After `end` every start is refused, and a plain
 * `Speaker` takes the other calls.
 */
#include "engine/audio/Audio.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <utility>

namespace engine {

using enum Speaker::Command;

template <class Play>
bool Audio::start(const std::string& name, Play play) {
    if (ended_)
        return false;
    if (!files_.exists(name) || !play(files_.resolve(name))) {
        log::error("cannot play {}", name);
        return false;
    }
    // In ordinary play nobody ever asks for the list.
    constexpr std::size_t kMostRemembered = 2000;
    // When full, the list drops its oldest name, so it holds the latest 2000.
    if (started_.size() == kMostRemembered)
        started_.erase(started_.begin());
    started_.push_back(name);
    return true;
}

int Audio::playEffect(const std::string& name, bool loop) {
    // The number is used up even when the start fails, so no later effect gets it.
    const int id = ++lastId_;
    if (!start(name, [&](const std::string& file) { return speaker_->playEffect(id, file, loop); }))
        return kNoEffect;
    if (loop)
        looping_[id] = name;
    return id;
}

void Audio::stopEffect(int id) {
    // Only looping effects are recorded, so for others this erases nothing.
    looping_.erase(id);
    speaker_->controlEffect(id, Stop);
}

void Audio::pauseEffect(int id) {
    speaker_->controlEffect(id, Pause);
}

void Audio::resumeEffect(int id) {
    speaker_->controlEffect(id, Resume);
}

void Audio::stopAllEffects() {
    looping_.clear();
    speaker_->controlAllEffects(Stop);
}

void Audio::pauseAllEffects() {
    speaker_->controlAllEffects(Pause);
}

void Audio::resumeAllEffects() {
    speaker_->controlAllEffects(Resume);
}

void Audio::preloadEffect(const std::string& name) {
    speaker_->preload(files_.resolve(name));
}

void Audio::unloadEffect(const std::string& name) {
    speaker_->unload(files_.resolve(name));
}

void Audio::playMusic(const std::string& name, bool loop) {
    // Stopping first clears the name and the pause flag, so a failed start leaves no music rather
    // than the old piece.
    stopMusic();
    if (start(name, [&](const std::string& file) { return speaker_->playMusic(file, loop); }))
        music_ = name;
}

void Audio::stopMusic() {
    music_.clear();
    musicPaused_ = false;
    speaker_->controlMusic(Stop);
}

void Audio::pauseMusic() {
    musicPaused_ = true;
    speaker_->controlMusic(Pause);
}

void Audio::resumeMusic() {
    musicPaused_ = false;
    speaker_->controlMusic(Resume);
}

bool Audio::isMusicPlaying() const {
    return !music_.empty() && !musicPaused_ && !speaker_->musicHasEnded();
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0F, 1.0F);
    speaker_->setMusicVolume(musicVolume_);
}

void Audio::end() {
    // The stops must reach the old speaker before it is replaced.
    stopAllEffects();
    stopMusic();
    speaker_ = std::make_unique<Speaker>();
    ended_ = true;
}

std::vector<std::string> Audio::takeStarted() {
    return std::exchange(started_, {});
}

std::vector<std::string> Audio::loopingEffects() const {
    std::vector<std::string> names;
    names.reserve(looping_.size());
    // The map goes by id, so the oldest loop comes first; a name looping twice appears twice.
    for (const auto& [id, name] : looping_)
        names.push_back(name);
    return names;
}

} // namespace engine
