#pragma once

#include <string>

namespace engine {

class Engine;

/// Carries out one line of the debug console and gives its answer, one line of JSON. The README lists the commands.
std::string runCommand(Engine& engine, const std::string& line);

} // namespace engine
