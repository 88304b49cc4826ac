#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The log. Any thread may write to it. Lines go to standard error, debug lines only when ZELVORIN_DEBUG is set.
namespace engine::log {

enum class Level { Debug, Info, Error };

using Sink = std::function<void(Level, std::string_view line)>;

/// Sends every line, of any level, to `sink` instead. An empty sink brings standard error back.
void setSink(Sink sink);

void write(Level level, std::string_view line);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

/// For what should never happen on a sound installation: a missing picture, a save that fails.
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work`, and sends what it prints on the standard output to the debug log, a line each after `who`. For a
/// library that would otherwise talk on a terminal where only the game may. Other threads must not print meanwhile.
void debugWhatItPrints(std::string_view who, const std::function<void()>& work);

} // namespace engine::log
