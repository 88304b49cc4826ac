// What the game costs a player: each screen's frames, the hitches, the waits at the start and the memory.

#include "bench/StartUp.h"
#include "bench/TimedGame.h"
#include "game/scenes/rewards/SceneMember.h"
#include "game/scenes/rewards/ScenePersetujuan.h"
#include "game/scenes/rewards/SceneSetting.h"
#include "game/scenes/rewards/shop/SceneStore.h"
#include "game/scenes/rewards/wheel/SceneWheelofFortune.h"
#include "game/scenes/shell/SceneExit.h"
#include "tests/support/players/Day.h"
#include "tests/support/players/Reception.h"
#include "tests/support/players/Shop.h"

#include <fmt/core.h>

#include <cmath>

namespace bench {
namespace {

using namespace game;
using namespace support;

constexpr double kUpdateLimitMs = 0.5;
constexpr double kFrameLimitMs = 16.7;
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
        fmt::print(kRow, "Screen, in ms", "frames", "update and visit p99  ", "frame p50", "frame p99  ", "building  ");
        for (ScreenTimes& screen : screens) {
            // Its frames are the loading itself, and its length is what has a limit.
            const bool loads = screen.name == "SceneLoading";
            const auto p99 = [&](Stopwatch& times, double limit) {
                return loads ? fmt::format("{:.2f}{:11}", times.percentile(99), "")
                             : beside(times.percentile(99), limit);
            };
            fmt::print(kRow, screen.name, screen.frame.laps(), p99(screen.update, kUpdateLimitMs),
                       fmt::format("{:.2f}", screen.frame.percentile(50)), p99(screen.frame, kFrameLimitMs),
                       screen.build.laps() > 0 ? beside(screen.build.percentile(100), kHitchLimitMs) : "");
        }
    }

    int shortfalls() const { return shortfalls_; }

private:
    std::string beside(double figure, double limit) {
        const bool fallsShort = figure > limit;
        shortfalls_ += fallsShort ? 1 : 0;
        return fmt::format("{:7.2f} of {:<5}{}", figure, limit, fallsShort ? " !" : "  ");
    }

    int shortfalls_ = 0;
};

/// A line of the kernel's account of this process, such as "VmRSS:".
double megabytes(std::string_view field) {
    const std::string status = contentOf("/proc/self/status");
    return std::stod(status.substr(status.find(field) + field.size())) * 1024 / 1e6;
}

/// Opens each screen that is no part of the day, and does there what takes the most drawing.
bool lookAround(TimedGame& game) {
    const auto visit = [&](SceneMaker screen) {
        game.goTo(screen);
        game.step(5);
    };
    for (const SceneMaker screen : {ScenePersetujuan::scene, SceneSetting::scene, SceneExit::scene})
        visit(screen);
    visit(SceneMember::scene);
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

bool playFirstDay(TimedGame& game) {
    game.launch();
    if (!game.stepUntilScene("SceneMenu"))
        return false;
    game.step(10);
    if (!startDay(game) || !playDay(game) || !lookAround(game))
        return false;
    game.back();
    return true;
}

bool playMoreDays(TimedGame& game, int days) {
    for (; days > 0; --days) {
        if (!startDay(game) || !playDay(game))
            return false;
        game.tapOn("ButtonHome");
        game.java->takeCalls();
        game.sounds();
    }
    return true;
}

/// Plays every sound as if for the first time, and reports the slowest.
void timeSounds(TimedGame& game, Report& report) {
    namespace fs = std::filesystem;
    Audio& audio = game.engine().audio();
    std::vector<std::pair<double, std::string>> times;
    for (const fs::path& file : fs::recursive_directory_iterator(ZELVORIN_ASSETS "/sfx")) {
        if (file.extension() != ".ogg")
            continue;
        const std::string name = file.lexically_relative(ZELVORIN_ASSETS);
        const bool music = name.starts_with("sfx/theme") || name.starts_with("sfx/gameplay");
        audio.stopAllEffects();
        audio.unloadEffect(name);
        const auto play = [&] { music ? audio.playMusic(name, true) : void(audio.playEffect(name, false)); };
        times.emplace_back(millisecondsOf(play), name);
    }
    const auto [time, name] = std::ranges::max(times);
    report.line(fmt::format("First playing, slowest of {} ({})", times.size(), name), time, kHitchLimitMs, "ms");
}

int stuck(TimedGame& game) {
    fmt::print(stderr, "The player got stuck in {}.\n", game.scene());
    return EXIT_FAILURE;
}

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
    fmt::print("\n");

    TimedGame game;
    if (!playFirstDay(game))
        return stuck(game);
    report.table(game.screens);
    game.stopTiming();
    fmt::print("\n");
    timeSounds(game, report);
    report.line("Peak memory over a day, with every sound played", megabytes("VmHWM:"), kMemoryLimitMegabytes, "MB");

    if (!playMoreDays(game, 1))
        return stuck(game);
    const double afterTwoDays = std::ceil(megabytes("VmHWM:"));
    if (!playMoreDays(game, 8))
        return stuck(game);
    report.line("Peak memory after ten days, against two, in whole MB", std::ceil(megabytes("VmHWM:")), afterTwoDays,
                "MB");

    fmt::print("\nFigures that fall short: {}. Load average: {}\n", report.shortfalls(),
               contentOf("/proc/loadavg").substr(0, 4));
    return report.shortfalls() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace bench

int main() {
    return bench::measure();
}
