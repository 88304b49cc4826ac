/*
 * Passes each line to the sink or to standard error under one lock. It can also point the standard
 * output's descriptor at a temporary file while some work runs, then read that file back as debug
 * lines.
 */
#include "engine/base/Log.h"

#include "engine/base/Descriptor.h"
#include "engine/base/Handle.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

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
    // The sink runs with the mutex held, so it must not log or set a sink itself.
    if (state().sink)
        state().sink(level, line);
    else if (level != Level::Debug || state().showDebug)
        std::fprintf(stderr, "zelvorin: %.*s\n", static_cast<int>(line.size()), line.data());
}

void debugWhatItPrints(std::string_view who, const std::function<void()>& work) {
    using File = Handle<std::FILE, std::fclose>;
    const File caught(std::tmpfile());
    // Text buffered before the switch would otherwise end up in the file.
    std::fflush(stdout);
    const Descriptor terminal(caught ? fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0) : -1);
    if (!terminal || dup2(fileno(caught.get()), STDOUT_FILENO) < 0) {
        // Without the file or the copy of the descriptor, the work still runs, with its output
        // left where it was.
        work();
        return;
    }
    work();
    // What the work left in the buffer has to reach the file before the descriptor is switched
    // back.
    std::fflush(stdout);
    dup2(terminal.get(), STDOUT_FILENO);
    std::rewind(caught.get());
    std::string line;
    const auto tell = [&] {
        if (!line.empty())
            debug("{}: {}", who, std::exchange(line, {}));
    };
    for (int next = 0; (next = std::fgetc(caught.get())) != EOF;)
        if (next == '\n')
            tell();
        else
            line += static_cast<char>(next);
    // The last line may have no newline.
    tell();
}

} // namespace engine::log
