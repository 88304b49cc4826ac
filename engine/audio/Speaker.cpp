#include "engine/audio/Speaker.h"

#include "engine/base/Handle.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <map>

namespace engine {
namespace {

/// Plays through SDL_mixer. Effects are decoded when they are needed and kept for a while; music is streamed.
class MixerSpeaker final : public Speaker {
public:
    MixerSpeaker() { Mix_AllocateChannels(static_cast<int>(effectOnChannel_.size())); }

    ~MixerSpeaker() override {
        effects_.clear();
        music_.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preload(const std::string& file) override {
        if (effects_.contains(file))
            return;
        makeRoom();
        if (Mix_Chunk* effect = Mix_LoadWAV(file.c_str()))
            effects_[file].reset(effect);
    }

    void unload(const std::string& file) override { effects_.erase(file); }

    bool playEffect(int id, const std::string& file, bool loop) override {
        preload(file);
        if (!effects_.contains(file))
            return false;
        // With every channel busy, one more sound would not be heard anyway.
        if (const int channel = Mix_PlayChannel(-1, effects_[file].get(), loop ? -1 : 0); channel >= 0)
            effectOnChannel_[channel] = id;
        return true;
    }

    void controlEffect(int id, Command command) override {
        for (int channel = 0; channel < std::ssize(effectOnChannel_); ++channel)
            if (effectOnChannel_[channel] == id)
                control(channel, command);
    }

    void controlAllEffects(Command command) override { control(-1, command); }

    bool playMusic(const std::string& file, bool loop) override {
        music_.reset(Mix_LoadMUS(file.c_str()));
        return music_ && Mix_PlayMusic(music_.get(), loop ? -1 : 1) == 0;
    }

    void controlMusic(Command command) override {
        if (command == Command::Stop)
            Mix_HaltMusic();
        else if (command == Command::Pause)
            Mix_PauseMusic();
        else
            Mix_ResumeMusic();
    }

    bool musicHasEnded() const override { return Mix_PlayingMusic() == 0; }

    void setMusicVolume(float volume) override {
        Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }

private:
    /// All the effects of a game would take tens of megabytes, and decoding one again takes a few milliseconds, which
    /// the background speaker spends on its own thread.
    void makeRoom() {
        constexpr std::size_t kMostBytesKept = 1'000'000;
        std::size_t bytes = 0;
        for (const auto& [file, effect] : effects_)
            bytes += effect->alen;
        if (bytes > kMostBytesKept)
            std::erase_if(effects_, [this](const auto& entry) { return !isOnAChannel(entry.second.get()); });
    }

    /// Playing or paused.
    bool isOnAChannel(const Mix_Chunk* effect) const {
        for (int channel = 0; channel < std::ssize(effectOnChannel_); ++channel)
            if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == effect)
                return true;
        return false;
    }

    static void control(int channel, Command command) {
        if (command == Command::Stop)
            Mix_HaltChannel(channel);
        else if (command == Command::Pause)
            Mix_Pause(channel);
        else
            Mix_Resume(channel);
    }

    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
    std::array<int, 32> effectOnChannel_{};
};

/// ALSA writes its complaints straight to standard error: eight lines before SDL gives up where there is no sound card.
/// They are for whoever looks into the sound, so they go to the debug log.
void toDebugLog(const char* file, int line, const char* /*function*/, int /*error*/, const char* format, ...) {
    std::array<char, 512> text{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    log::debug("ALSA {}:{}: {}", file ? file : "", line, text.data());
}

} // namespace

std::unique_ptr<Speaker> Speaker::open() {
    constexpr int kSampleRate = 44100;
    constexpr int kBufferSamples = 1024;
    snd_lib_error_set_handler(toDebugLog);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0)
            return std::make_unique<MixerSpeaker>();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    log::info("there is no sound device, so the game is silent");
    return std::make_unique<Speaker>();
}

} // namespace engine
