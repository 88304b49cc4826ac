#pragma once

#include "game/app/GameApp.h"
#include "game/core/CustomVar.h"
#include "game/scenes/common/Leaving.h"
#include "tests/support/RecordingJava.h"
#include "tests/support/TestEngine.h"

namespace support {

/// The whole game, for one test. The game's statics are fresh only once in a process, so a test makes one of these, and
/// a table of cases is a TEST_P. Change `store()` or `game::settings()` first, then `launch` or `open`.
class TestGame : public TestEngine {
public:
    struct Setup {
        int babies = 2;
        game::LanguageId language = game::LanguageId::Indonesian;
        bool inIndonesia = false;
        Size screen{1366, 768};
        std::uint32_t seed = 1;
        bool drawing = false;
        bool sounding = false;
        /// What progress.json holds as the game starts.
        std::optional<std::string> progress;
    };

    TestGame() : TestGame(Setup{}) {}
    explicit TestGame(const Setup& setup);

    /// Starts the game as the host does, at the splash.
    void launch();
    /// Skips ahead to a screen, with all that the loading screen and the menu would have prepared.
    void open(game::SceneMaker screen);
    /// A place of the 1024 x 768 base layout, on this screen.
    static Vec2 at(float x, float y);
    /// The balance on disk.
    int savedCoins() const { return saved().getInt("jumlahKoin", 0); }

    const Setup setup;
    const std::shared_ptr<RecordingJava> java = RecordingJava::install();
    game::GameApp app;

private:
    bool launched_ = false;
};

} // namespace support
