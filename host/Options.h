#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <variant>

namespace host {

/// What the command line asks for.
struct Options {
    std::optional<engine::Size> size;
    bool fullscreen = false;
    std::string dataDir;
    /// Nothing: from the locale.
    std::optional<std::string> country;
    std::uint32_t seed = 0;
    bool console = false;
};

/// Instead of playing, print this and end.
struct Reply {
    std::string text;
    int exitCode = 0;
};

std::variant<Options, Reply> parseOptions(int argc, const char* const* argv);

} // namespace host
