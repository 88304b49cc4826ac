// The page renderer: the program that `Rendering` starts for each round of a page's loading.

#include "engine/web/renderer/Page.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <sstream>

#ifdef __SANITIZE_ADDRESS__
// The sanitizer reserves terabytes, so it has to watch the memory itself.
extern "C" const char* __asan_default_options() {
    return "hard_rss_limit_mb=1024:handle_segv=0";
}
#endif

namespace engine::web {
namespace {

constexpr rlim_t kMostProcessorSeconds = 8;
constexpr unsigned kMostSeconds = 60;
[[maybe_unused]] constexpr rlim_t kMostMemory = 1 << 30;

void limit(int resource, rlim_t most) {
    const rlimit both{most, most};
    setrlimit(resource, &both);
}

void acceptLimits() {
    limit(RLIMIT_CPU, kMostProcessorSeconds);
    limit(RLIMIT_CORE, 0);
#ifndef __SANITIZE_ADDRESS__
    limit(RLIMIT_DATA, kMostMemory);
#endif
    alarm(kMostSeconds);
}

bool writeAll(int descriptor, std::string_view bytes) {
    return write(descriptor, bytes.data(), bytes.size()) == std::ssize(bytes);
}

bool serve(const Order& order) {
    Page page(order);
    Answer answer{.wanted = page.wanted()};
    if (answer.wanted.empty()) {
        if (!page.layOut())
            return false;
        answer = page.describe();
        if (!writeAll(kPixelsDescriptor, page.paint()))
            return false;
    }
    return writeAll(STDOUT_FILENO, pack(answer));
}

} // namespace
} // namespace engine::web

int main() {
    using namespace engine::web;
    acceptLimits();
    std::ios::sync_with_stdio(false);
    std::ostringstream input;
    input << std::cin.rdbuf();
    const auto order = unpack<Order>(input.view());
    // The font libraries' caches are not worth taking down.
    _exit(order && serve(*order) ? EXIT_SUCCESS : EXIT_FAILURE);
}
