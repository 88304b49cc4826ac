#pragma once

#include "game/core/Prelude.h"

#include <vector>

namespace game {

/// The game's only way to sound. Names have no extension, and an effect that does not exist is looked for among the
/// spoken lines of `GlobalVar::language`. Music goes on across screens until one stops or replaces it.
/// Part of the platform's surface: the game's outward interface, which the app's Java part or a later screen may
/// call. A call here that nothing in the game calls yet belongs to it, and stays.
class KirwaAudio {
public:
    /// The id of an effect that did not start. Stopping it does nothing.
    static constexpr int kNoEffect = -1;

    /// Returns the id to stop the effect by. A spoken line never loops.
    static int playEffect(const std::string& name, bool loop = false);
    static int playEffectLoop(const std::string& name) { return playEffect(name, true); }
    /// Takes the path of the missing effect, such as "sfx/title.ogg".
    static int playVoice(const std::string& path);
    static void stop(int id);
    static void pause(int id);
    static void resume(int id);
    static void stopAllEffects();
    static void pauseAllEffects();
    static void resumeAllEffects();
    static void preloadEffect(const std::string& name);
    static void unloadEffect(const std::string& name);
    /// Takes an id out of `_EffectsID`.
    static void removeEffect(int id);
    static bool isEffectEnabled();
    static void setEffectEnabled(bool enabled);
    static void setAutoLanguage(bool enabled) { _autoLanguage = enabled; }

    /// Replaces any music, also while music is switched off.
    static void playBackgroundMusic(const std::string& name, bool loop);
    /// Starts only when no music plays.
    static void playMainTheme();
    static void playGameTheme();
    static void playGameTheme(int number);
    /// One of the themes from `first` to `last`, at random.
    static void playGameTheme(int first, int last);
    static void stopBackgroundMusic();
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    static bool isBackgroundMusicPlaying();
    static bool isMusicEnabled();
    static void setMusicEnabled(bool enabled);

    /// Fades the music's volume in small steps, which run as an action on `layer`.
    static void setVolume(Node& layer, float seconds, float target);
    static void volumeFadeStep();

    /// A missing effect is looked for among the spoken lines.
    static inline bool _autoLanguage = true;
    static inline std::vector<int> _EffectsID;
    static inline float targetVolume = 1;
    static inline float volumeNow = 1;
    /// The change of volume in one step.
    static inline float difPerUpdate = 0;
    /// The number of steps.
    static inline int totalUpdate = 0;
};

} // namespace game
