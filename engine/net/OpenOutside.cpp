#include "engine/net/OpenOutside.h"

#include "engine/base/Log.h"
#include "engine/net/Url.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <thread>

namespace engine {
namespace {

/// Starts a program that outlives the game and shares none of its sockets, files or signal settings.
bool launch(std::string program, std::string argument) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    pid_t child = 0;
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    const int error = posix_spawnp(&child, program.c_str(), &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) {
        log::info("Cannot start {}: {}", program, std::generic_category().message(error));
        return false;
    }
    // The child may last as long as the browser does, so a thread of its own collects it.
    std::thread([child] {
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

} // namespace

bool openOutside(std::string_view url) {
    return isWebAddress(url) && launch("xdg-open", std::string(url));
}

bool composeMail(std::string_view recipient) {
    return !recipient.empty() && launch("xdg-email", "mailto:" + std::string(recipient));
}

} // namespace engine
