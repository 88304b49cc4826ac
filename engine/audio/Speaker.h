#pragma once

#include <memory>
#include <string>

namespace engine {

/// The device behind `Audio`. This class is the silent one, for tests and for a computer without sound.
class Speaker {
public:
    enum class Command { Stop, Pause, Resume };

    /// The computer's sound output, or the silent speaker when there is none.
    static std::unique_ptr<Speaker> open();

    virtual ~Speaker() = default;

    virtual void preload(const std::string& /*file*/) {}
    virtual void unload(const std::string& /*file*/) {}
    virtual bool playEffect(int /*id*/, const std::string& /*file*/, bool /*loop*/) { return true; }
    virtual void controlEffect(int /*id*/, Command /*command*/) {}
    virtual void controlAllEffects(Command /*command*/) {}

    virtual bool playMusic(const std::string& /*file*/, bool /*loop*/) { return true; }
    virtual void controlMusic(Command /*command*/) {}
    virtual bool musicHasEnded() const { return false; }
    virtual void setMusicVolume(float /*volume*/) {}
};

} // namespace engine
