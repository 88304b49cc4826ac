#include "engine/app/Engine.h"
#include "engine/app/MainLoop.h"
#include "engine/audio/BackgroundSpeaker.h"
#include "engine/base/Log.h"
#include "engine/base/Memory.h"
#include "engine/graphics/Window.h"
#include "engine/net/OpenOutside.h"
#include "engine/storage/FolderLock.h"
#include "game/app/GameApp.h"
#include "game/core/Prelude.h"
#include "host/DesktopJava.h"
#include "host/Device.h"
#include "host/Options.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace host {
namespace {

using namespace engine;

/// Beside the program in a build folder, or under share/games/ once it is installed.
std::optional<std::filesystem::path> findAssets() {
    std::error_code ignored;
    const auto folder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    for (const auto& assets : {folder / "assets", folder / "../share/games/zelvorin"})
        if (std::filesystem::exists(assets / game::kFont, ignored))
            return assets;
    log::error("cannot find the game's pictures and sounds in {}", (folder / "assets").string());
    return std::nullopt;
}

/// A closed terminal hangs up on the game it started. That ends it as a request to stop does, which the window's
/// library turns into a quit, so that the last change is saved. A pipe or a socket whose reader has gone only fails the
/// write to it, and never ends the game in the middle of a save.
void handleSignals() {
    std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
    std::signal(SIGPIPE, SIG_IGN);
}

int play(const Options& options) {
    handleSignals();
    // Held until the process ends, and taken before anything of the folder is touched.
    const FolderLock lock(options.dataDir);
    if (lock.heldElsewhere()) {
        log::error("the game is already running with {}", options.dataDir);
        return EXIT_FAILURE;
    }
    const auto assets = findAssets();
    if (!assets)
        return EXIT_FAILURE;
    java::setSide(std::make_shared<DesktopJava>(options.country ? *options.country : countryOfLocale()));
    game::startUp();
    Application& application = *Application::current();
    application.initSurfaceAttributes();
    auto window = Window::open({options.size, options.fullscreen, *assets / "app/icon.png"});
    if (!window)
        return EXIT_FAILURE;
    Window& view = *window;

    Engine engine({.assetFolder = *assets,
                   .writableFolder = options.dataDir,
                   .seed = options.seed,
                   .consoleEnabled = options.console,
                   .font = game::kFont,
                   .openOutside = openOutside},
                  std::move(window), std::make_unique<BackgroundSpeaker>(Speaker::open()));
    if (!application.onLaunch() || (options.console && !engine.console()))
        return EXIT_FAILURE;
    MainLoop(engine, view, application).run();
    // A software driver lets the window go only once it has drawn every frame it has queued, which can take a minute.
    // The save is all that has to outlive the game, so the program ends as soon as that is on the disk. A change that
    // did not get there is a failure, which whoever started the game is told.
    const bool saved = engine.store().finish();
    std::fflush(nullptr);
    std::_Exit(saved ? EXIT_SUCCESS : EXIT_FAILURE);
}

} // namespace
} // namespace host

int main(int argc, char** argv) {
    // Before the window's driver and the pictures take their memory.
    engine::giveLargeBlocksBack();
    const auto asked = host::parseOptions(argc, argv);
    if (const auto* options = std::get_if<host::Options>(&asked))
        return host::play(*options);
    const auto& [text, exitCode] = *std::get_if<host::Reply>(&asked);
    std::fputs(text.c_str(), exitCode == 0 ? stdout : stderr);
    return exitCode;
}
