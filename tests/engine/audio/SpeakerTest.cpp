/*
 * Plays effects and music through Audio and judges by the bytes that reach a file whether there is
 * sound or silence at the moment. A second test opens the speaker without a usable driver and
 * checks that Audio still keeps track of what is playing. The environment is set before the
 * speaker is opened, because SDL picks its audio driver when audio starts.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/BackgroundSpeaker.h"
#include "engine/storage/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

// SDL's disk driver writes what a sound card would have played.
TEST(Speaker, EffectsAndMusicAreReallyHeardUntilTheyAreStoppedOrPaused) {
    const support::TempFolder folder;
    const std::string output = folder / "heard.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    const Files files(ZELVORIN_ASSETS, folder.path());
    Audio audio(std::make_unique<BackgroundSpeaker>(Speaker::open()), files);
    const auto becomes = [&](bool loud) {
        // The file keeps what was played earlier, so the last 40000 bytes alone tell what is heard
        // now. One byte there that is not zero counts as sound, and silence needs the whole
        // stretch to be zero. The size is checked first, or the subtraction would wrap round on a
        // short file.
        constexpr std::size_t kStretch = 40000;
        // Sound reaches the file with a delay, so this polls for 20 seconds or more before it
        // gives up.
        for (int tries = 0; tries < 1000; ++tries) {
            std::this_thread::sleep_for(20ms);
            const std::string heard = support::contentOf(output);
            if (heard.size() > kStretch &&
                (heard.find_first_not_of('\0', heard.size() - kStretch) != std::string::npos) == loud)
                return true;
        }
        return false;
    };

    const int water = audio.playEffect("sfx/air3.ogg", true);
    EXPECT_TRUE(becomes(true));
    audio.pauseEffect(water);
    EXPECT_TRUE(becomes(false));
    // More than the speaker keeps: it must not let go of the one that is only paused.
    for (const char* name :
         {"chara_bobok", "mainan_munyet", "bedak", "applause", "mainan_boneka", "kirwanembo", "touch"})
        audio.preloadEffect("sfx/" + std::string(name) + ".ogg");
    audio.resumeEffect(water);
    EXPECT_TRUE(becomes(true));
    audio.stopEffect(water);
    EXPECT_TRUE(becomes(false));
    audio.playMusic("sfx/theme.ogg", true);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_TRUE(becomes(true));
    audio.pauseMusic();
    EXPECT_TRUE(becomes(false));
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_TRUE(becomes(true));
}

TEST(Speaker, WithoutADeviceTheBooksAreStillKept) {
    // SDL has no driver of this name, so no device can be opened.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const support::TempFolder folder;
    const Files files(ZELVORIN_ASSETS, folder.path());
    Audio audio(Speaker::open(), files);
    audio.playMusic("sfx/theme.ogg", true);
    EXPECT_TRUE(audio.isMusicPlaying());
}

} // namespace
} // namespace engine
