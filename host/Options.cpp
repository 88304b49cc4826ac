#include "host/Options.h"

#include "engine/app/Engine.h"
#include "engine/graphics/Window.h"

#include <cxxopts.hpp>
#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <random>
#include <sstream>
#include <vector>

namespace host {
namespace {

constexpr int kBadUsage = 2;
constexpr int kLargestSide = 8192;

std::optional<engine::Size> parseSize(const std::string& text) {
    std::istringstream stream(text);
    int width = 0;
    int height = 0;
    char cross = 0;
    const auto fits = [](int side) { return side >= engine::Window::kSmallestSide && side <= kLargestSide; };
    if (!(stream >> width >> cross >> height) || !stream.eof() || cross != 'x' || !fits(width) || !fits(height))
        return std::nullopt;
    return engine::Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<std::uint32_t> parseSeed(const std::string& text) {
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return seed;
}

/// HOME, or else the account's home from the password database, as the desktop's own libraries find it. Nothing when
/// neither names a folder from the root.
std::optional<std::string> homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return home;
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir ||
        *found->pw_dir != '/')
        return std::nullopt;
    return found->pw_dir;
}

/// Nothing when there is no home folder to keep it in.
std::optional<std::string> defaultDataDir() {
    // A relative XDG_DATA_HOME is to be ignored, as it would put the save wherever the game was started.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string(data) + "/zelvorin";
    const auto home = homeFolder();
    return home ? std::optional(*home + "/.local/share/zelvorin") : std::nullopt;
}

/// Why `folder` cannot hold the save, or nothing when it is a folder or can be made one.
std::optional<std::string> notAFolder(const std::string& folder) {
    struct stat facts {};
    if (stat(folder.c_str(), &facts) == 0) {
        if (!S_ISDIR(facts.st_mode))
            return "is not one";
        // The lock and the save are made inside, so a folder that the player may not enter is no more use than none.
        if (faccessat(AT_FDCWD, folder.c_str(), X_OK, AT_EACCESS) != 0)
            return "may not be entered";
        return std::nullopt;
    }
    if (errno == ENOTDIR)
        return "cannot be one, as a file stands on its way";
    if (errno == ELOOP)
        return "leads round a loop of links";
    if (errno == EACCES)
        return "cannot be reached, as a folder on its way may not be entered";
    // A link to a folder on a disk that is not plugged in would otherwise be replaced by an empty save.
    if (errno == ENOENT && lstat(folder.c_str(), &facts) == 0)
        return "is a link to nothing";
    return std::nullopt;
}

cxxopts::Options describeOptions() {
    cxxopts::Options options("zelvorin", "A day-care game for small children, in Indonesian and English.\n");
    auto add = options.set_width(100).add_options();
    add("size", "The window's size in pixels (default: 1366x768, or less on a small desktop)",
        cxxopts::value<std::string>(), "WxH");
    add("fullscreen", "Fill the screen");
    const auto dataDir = defaultDataDir();
    add("data-dir",
        dataDir ? "Where progress is saved" : "Where progress is saved (needed, as there is no home folder)",
        dataDir ? cxxopts::value<std::string>()->default_value(*dataDir) : cxxopts::value<std::string>(), "DIR");
    add("country", "The device's country, in English (default: from the locale)", cxxopts::value<std::string>(),
        "NAME");
    add("seed", "Make the same random choices as last time with this number", cxxopts::value<std::string>(), "N");
    add("console", "Open the debug console on 127.0.0.1:4433");
    add("help", "Show this and end");
    add("version", "Show the version and end");
    return options;
}

Reply refuse(std::string_view why) {
    return {fmt::format("zelvorin: {} (see --help)\n", why), kBadUsage};
}

} // namespace

std::variant<Options, Reply> parseOptions(int argc, const char* const* argv) try {
    cxxopts::Options described = describeOptions();
    const auto given = described.parse(argc, argv);
    if (given.count("help"))
        return Reply{described.help()};
    if (given.count("version"))
        return Reply{fmt::format("Zelvorin {}\n", engine::Engine::version())};
    if (!given.unmatched().empty())
        return refuse(fmt::format("'{}' is no option", given.unmatched().front()));

    if (!given.count("data-dir") && !given["data-dir"].has_default())
        return refuse("--data-dir is needed, as there is no home folder to save in");
    Options options{.fullscreen = given["fullscreen"].as<bool>(),
                    .dataDir = given["data-dir"].as<std::string>(),
                    .seed = std::random_device()(),
                    .console = given["console"].as<bool>()};
    if (options.dataDir.empty())
        return refuse("--data-dir takes a folder");
    if (const auto why = notAFolder(options.dataDir))
        return refuse(fmt::format("--data-dir takes a folder, and {} {}", options.dataDir, *why));
    if (given.count("seed")) {
        const auto& text = given["seed"].as<std::string>();
        const auto seed = parseSeed(text);
        if (!seed)
            return refuse(fmt::format("--seed takes a whole number from 0 to {}, not '{}'",
                                      std::numeric_limits<std::uint32_t>::max(), text));
        options.seed = *seed;
    }
    if (given.count("country"))
        options.country = given["country"].as<std::string>();
    if (given.count("size")) {
        options.size = parseSize(given["size"].as<std::string>());
        if (!options.size)
            return refuse(fmt::format("--size takes a width and a height from {} to {}, such as 1024x768",
                                      engine::Window::kSmallestSide, kLargestSide));
    }
    return options;
} catch (const cxxopts::exceptions::exception& problem) {
    return refuse(problem.what());
}

} // namespace host
