/*
 * Starts and stops effects and music through the engine's audio, and keeps an on/off setting for
 * each in the store. An effect name gets its extension, is looked for as a plain file, and failing
 * that goes to the spoken lines in the folder of the current language. Effects and themes check
 * their setting when they start. A volume fade keeps its state in static members, which a repeated
 * action on a layer works through.
 */
#include "game/core/KirwaAudio.h"

#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "game/core/CustomVar.h"
#include "game/core/GlobalVar.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

Audio& audio() {
    return Engine::get().audio();
}

std::string fileOf(const std::string& name) {
    return name + ".ogg";
}

std::string voiceFolder() {
    switch (GlobalVar::language) {
    case LanguageId::Indonesian:
        return "sfx/voices_id";
    case LanguageId::English:
        return "sfx/voices_en";
    }
    return "";
}

// The setting counts only at the start: switching effects off does not stop those that already
// sound.
int startEffect(const std::string& file, bool loop) {
    return KirwaAudio::isEffectEnabled() ? audio().playEffect(file, loop) : KirwaAudio::kNoEffect;
}

void playTheme(const std::string& name) {
    if (KirwaAudio::isMusicEnabled())
        KirwaAudio::playBackgroundMusic(name, true);
}

} // namespace

int KirwaAudio::playEffect(const std::string& name, bool loop) {
    const std::string file = fileOf(name);
    // With `_autoLanguage` off, the file goes to the engine without a check that it exists.
    return _autoLanguage && !Engine::get().files().exists(file) ? playVoice(file) : startEffect(file, loop);
}

// In English, "sfx/title.ogg" loses "sfx" and then ".ogg", which leaves "/title" and gives
// "sfx/voices_en/title.ogg". With `_autoLanguage` off the path must come without an extension, as
// none is cut.
int KirwaAudio::playVoice(const std::string& path) {
    constexpr std::size_t kFolder = std::string_view("sfx").size();
    constexpr std::size_t kExtension = std::string_view(".ogg").size();
    // `substr` throws when the start lies past the end, hence the `min` for paths under three
    // characters.
    std::string line = path.substr(std::min(kFolder, path.size()));
    if (_autoLanguage && line.size() > kExtension && line[line.size() - kExtension] == '.')
        line.resize(line.size() - kExtension);
    const std::string file = fileOf(voiceFolder() + line);
    if (Engine::get().files().exists(file))
        return startEffect(file, false);
    log::error("path/format salah");
    log::debug("there is no sound {}", path);
    return kNoEffect;
}

void KirwaAudio::stop(int id) {
    audio().stopEffect(id);
}

void KirwaAudio::pause(int id) {
    audio().pauseEffect(id);
}

void KirwaAudio::resume(int id) {
    audio().resumeEffect(id);
}

void KirwaAudio::stopAllEffects() {
    audio().stopAllEffects();
}

void KirwaAudio::pauseAllEffects() {
    audio().pauseAllEffects();
}

void KirwaAudio::resumeAllEffects() {
    audio().resumeAllEffects();
}

void KirwaAudio::preloadEffect(const std::string& name) {
    audio().preloadEffect(fileOf(name));
}

void KirwaAudio::unloadEffect(const std::string& name) {
    audio().unloadEffect(fileOf(name));
}

void KirwaAudio::removeEffect(int id) {
    if (const auto entry = std::ranges::find(_EffectsID, id); entry != _EffectsID.end())
        _EffectsID.erase(entry);
}

bool KirwaAudio::isEffectEnabled() {
    return Engine::get().store().getBool(SavedKey::kEffects, true);
}

void KirwaAudio::setEffectEnabled(bool enabled) {
    Engine::get().store().setBool(SavedKey::kEffects, enabled);
}

void KirwaAudio::playBackgroundMusic(const std::string& name, bool loop) {
    audio().playMusic(fileOf(name), loop);
}

void KirwaAudio::playMainTheme() {
    if (!isBackgroundMusicPlaying())
        playTheme("sfx/theme");
}

void KirwaAudio::playGameTheme() {
    playTheme("sfx/gameplay");
}

void KirwaAudio::playGameTheme(int number) {
    playTheme(fmt::format("sfx/gameplay{}", number));
}

void KirwaAudio::playGameTheme(int first, int last) {
    playGameTheme(GlobalVar::getRandom(first, last));
}

void KirwaAudio::stopBackgroundMusic() {
    audio().stopMusic();
}

void KirwaAudio::pauseBackgroundMusic() {
    audio().pauseMusic();
}

void KirwaAudio::resumeBackgroundMusic() {
    audio().resumeMusic();
}

bool KirwaAudio::isBackgroundMusicPlaying() {
    return audio().isMusicPlaying();
}

bool KirwaAudio::isMusicEnabled() {
    return Engine::get().store().getBool(SavedKey::kMusic, true);
}

void KirwaAudio::setMusicEnabled(bool enabled) {
    Engine::get().store().setBool(SavedKey::kMusic, enabled);
}

void KirwaAudio::setVolume(Node& layer, float seconds, float target) {
    constexpr float kStepSeconds = 0.06F;
    targetVolume = target;
    // A fade of 1 second makes 16 steps of 0.06 seconds. From volume 1 to 0.2, each step is then
    // 0.8 / 16 = 0.05. At least one step is kept, so that a time of zero does not lead to a
    // division by zero below.
    totalUpdate = std::max(1, static_cast<int>(seconds / kStepSeconds));
    volumeNow = audio().musicVolume();
    // Kept positive, because `volumeFadeStep` uses it for both ends of a clamp; the direction
    // comes from the distance left.
    difPerUpdate = std::abs(volumeNow - target) / static_cast<float>(totalUpdate);
    log::debug("Diff = {:f}", difPerUpdate);
    // Stopping the layer's actions, as `GlobalVar::layerCleanup` does, leaves the volume where the
    // fade had got to.
    layer.run(repeat(sequence(delay(kStepSeconds), call(volumeFadeStep)), totalUpdate));
}

void KirwaAudio::volumeFadeStep() {
    // Rounding must not take the last step past the target.
    volumeNow += std::clamp(targetVolume - volumeNow, -difPerUpdate, difPerUpdate);
    // A target outside 0 to 1 ends at the nearer of the two.
    volumeNow = std::clamp(volumeNow, 0.0F, 1.0F);
    audio().setMusicVolume(volumeNow);
    log::debug("Volume = {:f}", audio().musicVolume());
}

} // namespace game
