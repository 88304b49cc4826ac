// What the game costs a player: each screen's frames, the hitches, the waits at the start and the memory.

#include "bench/StartUp.h"
#include "bench/TimedGame.h"
#include "engine/base/Memory.h"
#include "game/platform/Settings.h"
#include "game/scenes/activities/bath/Scene06Mandi_GosokGigi.h"
#include "game/scenes/activities/bath/Scene06Mandi_Korek.h"
#include "game/scenes/activities/bath/Scene06mandi_PotongKuku.h"
#include "game/scenes/rewards/SceneMember.h"
#include "game/scenes/rewards/SceneMore.h"
#include "game/scenes/rewards/ScenePersetujuan.h"
#include "game/scenes/rewards/SceneSetting.h"
#include "game/scenes/rewards/SceneTokoKirwa.h"
#include "game/scenes/rewards/shop/SceneStore.h"
#include "game/scenes/rewards/wheel/SceneWheelofFortune.h"
#include "game/scenes/shell/SceneExit.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/players/Bath.h"
#include "tests/support/players/Day.h"
#include "tests/support/players/Shop.h"

#include <fmt/core.h>

#include <cmath>

namespace bench {
namespace {

using namespace game;
using namespace support;

// Held against the 99th percentile of a screen's laps, so one slow lap in two hundred does not
// fail a screen.
constexpr double kUpdateLimitMs = 0.5;
constexpr double kFrameLimitMs = 16.7;
/// The loading screen makes the atlases' textures between the steps of its bar, and may drop a frame for each.
constexpr double kLoadingFrameLimitMs = 33;
// Two frames at sixty a second. It limits the slowest building of a screen, and also the first
// playing of a sound.
constexpr double kHitchLimitMs = 33;
constexpr double kFirstFrameLimitSeconds = 0.5;
constexpr double kLoadingLimitSeconds = 2.5;
constexpr double kMemoryLimitMegabytes = 350;

/// Prints figures beside their limits, and counts those that fall short.
class Report {
public:
    void line(std::string_view what, double figure, double limit, std::string_view unit) {
        fmt::print("{:<58}{} {}\n", what, beside(figure, limit), unit);
    }

    void table(std::vector<ScreenTimes>& screens) {
        constexpr auto kRow = "{:<26}{:>7}{:>22}{:>12}{:>22}{:>22}\n";
        fmt::print(kRow, "Screen, in ms", "frames", "update, visit p99  ", "frame p50", "frame p99  ", "building  ");
        for (ScreenTimes& screen : screens) {
            // Its updates hand whole atlases to the display, and its length has a limit instead.
            const bool loading = screen.name == "SceneLoading";
            const double update = screen.update.percentile(99);
            // The loading screen's update goes round `beside`, so it is printed without a limit
            // and cannot add to the shortfalls.
            const std::string updating =
                loading ? fmt::format("{:.2f} (loading) ", update) : beside(update, kUpdateLimitMs);
            // The building column stays empty for a screen without a timed building. Otherwise it
            // shows the slowest one, which is the 100th percentile.
            fmt::print(kRow, screen.name, screen.frame.laps(), updating,
                       fmt::format("{:.2f}", screen.frame.percentile(50)),
                       beside(screen.frame.percentile(99), loading ? kLoadingFrameLimitMs : kFrameLimitMs),
                       screen.build.laps() > 0 ? beside(screen.build.percentile(100), kHitchLimitMs) : "");
        }
    }

    int shortfalls() const { return shortfalls_; }

private:
    // Formats and counts in one go, so it must be called just once for each figure printed. The
    // comparison uses the unrounded figure: 0.504 against 0.5 prints as 0.50 and is still marked
    // and counted, while a figure equal to its limit passes. The mark and the two spaces are
    // equally wide, which keeps the columns straight.
    std::string beside(double figure, double limit) {
        const bool fallsShort = figure > limit;
        shortfalls_ += fallsShort ? 1 : 0;
        return fmt::format("{:7.2f} of {:<5}{}", figure, limit, fallsShort ? " !" : "  ");
    }

    int shortfalls_ = 0;
};

/// A line of the kernel's account of this process, such as "VmRSS:".
double megabytes(std::string_view field) {
    // The field has to include its colon, because the number is read from right behind it;
    // `std::stod` skips the blanks in front and stops at the unit. The kernel counts in units of
    // 1024 bytes, so 200000 there comes out as 204.8.
    const std::string status = contentOf("/proc/self/status");
    return std::stod(status.substr(status.find(field) + field.size())) * 1024 / 1e6;
}

/// Opens one of the two web screens on a long page, and scrolls down it.
Played readPage(TimedGame& game, SceneMaker screen) {
    std::string html = "<title>Long page</title>";
    for (int paragraph = 0; paragraph < 100; ++paragraph)
        html += "<p>Four babies play, eat, sleep and have a bath.</p>";
    LoopbackServer server(LoopbackServer::Scheme::Http);
    server.serve("/page", {.body = html, .contentType = "text/html"});
    // Both settings hold the same address, so one function can serve either screen. Whatever is
    // appended behind the question mark is a query and leaves the path as it is served.
    settings().brandServer = settings().webStoreServer = server.url("/page?");
    settings().makerDomain = "127.0.0.1";
    game.goTo(screen);
    game.step(1);
    if (const Played shown = waitFor(game, "the long page", [&] { return game.sees("Long page"); }); !shown)
        return shown;
    for (int stroke = 0; stroke < 3; ++stroke) {
        game.drag(game.at(512, 100), game.at(512, 500), 30);
        game.step(3);
    }
    return {};
}

/// Opens each screen that is no part of the day, and does there what takes the most drawing.
Played lookAround(TimedGame& game) {
    const auto visit = [&](SceneMaker screen) {
        game.goTo(screen);
        game.step(5);
    };
    for (const SceneMaker screen : {ScenePersetujuan::scene, SceneSetting::scene, SceneExit::scene})
        visit(screen);
    // A day need not ask for all three.
    for (const SceneMaker task :
         {Scene06Mandi_GosokGigi::scene, Scene06Mandi_Korek::scene, Scene06mandi_PotongKuku::scene}) {
        // Set again for each task, so that each opens with the same value whatever the one before
        // has left there.
        CustomVar::idxCharaMandi = 0;
        visit(task);
        if (const Played played = playSideTask(game); !played)
            return played;
    }
    CustomVar::habisReqMandi = false;
    // Passed as functions, so that the second page is not opened before `inTurn` calls for it.
    if (const Played read = inTurn([&] { return readPage(game, SceneMore::scene); },
                                   [&] { return readPage(game, SceneTokoKirwa::scene); });
        !read)
        return read;
    visit(SceneMember::scene);
    // The members are looked up once, before the first tap, so every tap goes where a baby was at
    // that moment.
    for (const Sight& baby : game.findAll("SceneMember/Member")) {
        game.tap(baby.box.center());
        game.step(0.5);
    }
    visit(SceneWheelofFortune::scene);
    game.tapOn("ButtonFreeSpin");
    game.step(12);
    visit(SceneStore::scene);
    return buyInShop(game, "IconEquip2.png");
}

// Plays with the timing still on, so its screens fill the table: launch, menu, a whole day, and
// then the screens outside the day. The first part that gets stuck ends it, and the reason goes
// back to the caller.
Played playFirstDay(TimedGame& game) {
    game.launch();
    if (const Played opened = waitForScene(game, "SceneMenu"); !opened)
        return opened;
    game.step(10);
    if (const Played played =
            inTurn([&] { return startDay(game); }, [&] { return playDay(game); }, [&] { return lookAround(game); });
        !played)
        return played;
    game.back();
    return {};
}

Played playMoreDays(TimedGame& game, int days) {
    for (; days > 0; --days) {
        if (const Played played = inTurn([&] { return startDay(game); }, [&] { return playDay(game); }); !played)
            return played;
        game.tapOn("ButtonHome");
        game.java->takeCalls();
        game.sounds();
    }
    return {};
}

/// The time until the slowest sound has been decoded and started. In the game that passes beside the frames.
void timeSounds(Report& report) {
    namespace fs = std::filesystem;
    const std::unique_ptr<Speaker> speaker = Speaker::open();
    std::vector<std::pair<double, std::string>> times;
    for (const fs::path& file : fs::recursive_directory_iterator(ZELVORIN_ASSETS "/sfx")) {
        if (file.extension() != ".ogg")
            continue;
        const std::string name = file.filename();
        const bool music = name.starts_with("theme") || name.starts_with("gameplay");
        // Silences the effects of the rounds before, so that they do not play on while the next
        // sound is timed.
        speaker->controlAllEffects(Speaker::Command::Stop);
        const auto play = [&] { music ? speaker->playMusic(file, true) : speaker->playEffect(0, file, false); };
        // The time comes first in the pair because `std::ranges::max` below compares it first; the
        // name only decides a tie. At least one sound has to be found, as an empty range has no
        // maximum.
        times.emplace_back(millisecondsOf(play), name);
    }
    const auto [time, name] = std::ranges::max(times);
    report.line(fmt::format("First playing, slowest of {} sounds ({})", times.size(), name), time, kHitchLimitMs, "ms");
}

int stuck(const Played& played) {
    fmt::print(stderr, "The player got stuck: {}.\n", played.why());
    return EXIT_FAILURE;
}

// The peak memory of a process does not fall again by itself, so the order matters: the first
// memory figure is read after one day, the next after two and the last after ten.
int measure() {
    Report report;
    fmt::print("\nThe game, with four babies and every toy. A figure over its limit is marked \"!\".\n\n");
    const auto startUp = timeStartUp();
    if (!startUp) {
        fmt::print(stderr, "The program did not reach its menu. Is another one running with --console?\n");
        return EXIT_FAILURE;
    }
    report.line("Start to first frame", startUp->firstFrame, kFirstFrameLimitSeconds, "s");
    report.line("Loading screen", startUp->loadingScreen, kLoadingLimitSeconds, "s");
    timeSounds(report);
    fmt::print("\n");

    GameApp().initSurfaceAttributes();
    TimedGame game;
    if (const Played played = playFirstDay(game); !played)
        return stuck(played);
    report.table(game.screens);
    game.stopTiming();
    fmt::print("\n");
    report.line("Peak memory over a day", megabytes("VmHWM:"), kMemoryLimitMegabytes, "MB");

    if (const Played played = playMoreDays(game, 1); !played)
        return stuck(played);
    // Rounded up on both sides, so growth within the same megabyte passes: 310.2 and 310.9 both
    // become 311, while 311.1 becomes 312 and falls short.
    const double afterTwoDays = std::ceil(megabytes("VmHWM:"));
    if (const Played played = playMoreDays(game, 8); !played)
        return stuck(played);
    report.line("Peak memory after ten days, against two, in whole MB", std::ceil(megabytes("VmHWM:")), afterTwoDays,
                "MB");

    // The first four characters hold the one-minute average, such as 0.52; of 12.34 they show
    // 12.3.
    fmt::print("\nFigures that fall short: {}. Load average: {}\n", report.shortfalls(),
               contentOf("/proc/loadavg").substr(0, 4));
    return report.shortfalls() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace bench

int main() {
    // SDL would turn Ctrl-C into an event that nobody here reads.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    // As the program does.
    engine::giveLargeBlocksBack();
    return bench::measure();
}
