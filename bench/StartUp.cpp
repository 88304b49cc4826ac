/*
 * Starts the real program as a child process and times it from outside, by asking its console for
 * the scene tree over and over. Each question opens a new connection, and the first answer that
 * names a scene gives that scene's time. The scenes are awaited in a fixed order, splash, loading
 * screen, menu, and the child is ended and waited for before the times are judged.
 */
#include "bench/StartUp.h"

#include "tests/support/TempFolder.h"

#include <netinet/in.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <thread>

namespace bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The console's answer to "tree", or nothing while it is not open. It answers between frames, never before the first.
std::string askForTree() {
    constexpr std::uint16_t kConsolePort = 4433;
    constexpr std::string_view kCommand = "tree\n";
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(kConsolePort), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int console = socket(AF_INET, SOCK_STREAM, 0);
    std::array<char, 64> beginning{};
    // At most 63 bytes are read, so the last stays zero and ends the text. A failed connection or
    // send leaves it empty.
    if (connect(console, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        send(console, kCommand.data(), kCommand.size(), MSG_NOSIGNAL) > 0)
        recv(console, beginning.data(), beginning.size() - 1, 0);
    close(console);
    return beginning.data();
}

/// When that screen is first seen running.
std::optional<Clock::time_point> waitFor(std::string_view screen) {
    for (const auto end = Clock::now() + 20s; Clock::now() < end; std::this_thread::sleep_for(5ms))
        if (askForTree().find(screen) != std::string::npos)
            return Clock::now();
    return std::nullopt;
}

double seconds(Clock::duration span) {
    return std::chrono::duration<double>(span).count();
}

} // namespace

std::optional<StartUp> timeStartUp() {
    if (!askForTree().empty())
        return std::nullopt; // Another game has the console's port.
    const support::TempFolder folder;
    const std::array<const char*, 7> arguments{ZELVORIN_PROGRAM, "--console",           "--size", "1366x768",
                                               "--data-dir",     folder.path().c_str(), nullptr};
    pid_t program = 0;
    // Taken before the spawn, so that creating the process counts too.
    const auto start = Clock::now();
    if (posix_spawn(&program, arguments[0], nullptr, nullptr, const_cast<char* const*>(arguments.data()), environ) != 0)
        return std::nullopt;
    const auto splash = waitFor("SceneSplash");
    const auto loading = waitFor("SceneLoading");
    const auto menu = waitFor("SceneMenu");
    // Done even when a wait has failed, so that no program stays behind holding the console's
    // port.
    kill(program, SIGTERM);
    waitpid(program, nullptr, 0);
    if (!splash || !loading || !menu)
        return std::nullopt;
    // Scenes seen 0.3, 1.1 and 3.2 seconds after the start give 0.3 and 2.1.
    return StartUp{seconds(*splash - start), seconds(*menu - *loading)};
}

} // namespace bench
