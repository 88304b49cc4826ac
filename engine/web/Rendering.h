#pragma once

#include "engine/base/Handle.h"
#include "engine/graphics/Image.h"
#include "engine/web/Messages.h"

#include <sys/types.h>

#include <cstdio>

namespace engine::web {

/// One run of the page renderer, and what it made. A few lines of HTML can keep a layout library busy for years or
/// overflow its stack, so pages are read in a process of their own, with limits on its time and memory. Whatever
/// happens there, the game only sees a page that failed.
class Rendering {
public:
    explicit Rendering(Order& order);
    Rendering(const Rendering&) = delete;
    Rendering& operator=(const Rendering&) = delete;
    /// Ends the process, if it still runs.
    ~Rendering();

    /// Never waits.
    bool hasEnded();
    /// Nothing until the run has ended, or when it failed.
    const std::optional<Answer>& answer() const { return answer_; }
    /// Rows of the finished page.
    Image rows(int first, int count) const;

private:
    using File = Handle<std::FILE, std::fclose>;

    static File makeMemoryFile();
    void readAnswer();

    File output_ = makeMemoryFile();
    File pixels_ = makeMemoryFile();
    pid_t process_ = 0;
    std::optional<Answer> answer_;
};

} // namespace engine::web
