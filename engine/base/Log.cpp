#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace engine::log {
namespace {

struct State {
    std::mutex mutex;
    Sink sink;
    bool showDebug = std::getenv("ZELVORIN_DEBUG") != nullptr;
};

State& state() {
    // Never destroyed: other statics still log while the process ends.
    static State* const instance = std::make_unique<State>().release();
    return *instance;
}

} // namespace

void setSink(Sink sink) {
    const std::scoped_lock lock(state().mutex);
    state().sink = std::move(sink);
}

void write(Level level, std::string_view line) {
    const std::scoped_lock lock(state().mutex);
    if (state().sink)
        state().sink(level, line);
    else if (level != Level::Debug || state().showDebug)
        std::fprintf(stderr, "zelvorin: %.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace engine::log
