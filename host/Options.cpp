#include "host/Options.h"

#include "engine/app/Engine.h"
#include "engine/graphics/Window.h"

#include <cxxopts.hpp>
#include <fmt/core.h>

#include <random>
#include <sstream>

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

std::string defaultDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string(data) + "/zelvorin";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/zelvorin";
}

cxxopts::Options describeOptions() {
    cxxopts::Options options("zelvorin", "A day-care game for small children, in Indonesian and English.\n");
    auto add = options.set_width(100).add_options();
    add("size", "The window's size in pixels (default: 1366x768, or less on a small desktop)",
        cxxopts::value<std::string>(), "WxH");
    add("fullscreen", "Fill the screen");
    add("data-dir", "Where progress is saved", cxxopts::value<std::string>()->default_value(defaultDataDir()), "DIR");
    add("country", "The device's country, in English (default: from the locale)", cxxopts::value<std::string>(),
        "NAME");
    add("seed", "Make the same random choices as last time with this number", cxxopts::value<std::uint32_t>(), "N");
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

    Options options{.fullscreen = given["fullscreen"].as<bool>(),
                    .dataDir = given["data-dir"].as<std::string>(),
                    .seed = given.count("seed") ? given["seed"].as<std::uint32_t>() : std::random_device()(),
                    .console = given["console"].as<bool>()};
    if (options.dataDir.empty())
        return refuse("--data-dir takes a folder");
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
