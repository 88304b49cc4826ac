#pragma once

#include "engine/audio/Speaker.h"

#include <map>
#include <vector>

namespace engine {

class Files;

/// Plays any number of effects and one piece of music. It keeps the books itself, so the game behaves the same with and
/// without a sound device.
class Audio {
public:
    static constexpr int kNoEffect = -1;

    Audio(std::unique_ptr<Speaker> speaker, const Files& files) : speaker_(std::move(speaker)), files_(files) {}

    /// The effect's id, which is never used again, or `kNoEffect`.
    int playEffect(const std::string& name, bool loop);
    void stopEffect(int id);
    void pauseEffect(int id);
    void resumeEffect(int id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void preloadEffect(const std::string& name);
    void unloadEffect(const std::string& name);

    void playMusic(const std::string& name, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// Paused music does not count as playing.
    bool isMusicPlaying() const;
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);

    /// Lets go of the device. Whatever is asked for afterwards does nothing.
    void end();

    /// The files started since the last asking, oldest first.
    std::vector<std::string> takeStarted();
    std::vector<std::string> loopingEffects() const;
    /// Empty when no music plays.
    std::string playingMusic() const { return isMusicPlaying() ? music_ : ""; }

private:
    template <class Play>
    bool start(const std::string& name, Play play);

    std::unique_ptr<Speaker> speaker_;
    const Files& files_;
    int lastId_ = 0;
    std::map<int, std::string> looping_;
    std::vector<std::string> started_;
    std::string music_;
    bool musicPaused_ = false;
    float musicVolume_ = 1;
    bool ended_ = false;
};

} // namespace engine
