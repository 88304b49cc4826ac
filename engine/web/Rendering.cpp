/*
 * Runs the page renderer as a process of its own and talks to it through files instead of pipes,
 * so neither side waits for the other to read. The packed order is written in full before the
 * process starts, and the answer is read only after it has ended. Pixels stay in their file until
 * rows copies some out.
 */
#include "engine/web/Rendering.h"

#include "engine/base/Log.h"

#include <dlfcn.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>

namespace engine::web {
namespace {

constexpr off_t kLongestAnswer = 8 << 20;

/// The renderer lies beside the library that holds this code, whichever program has loaded it.
std::string rendererPath() {
    // The address of a constant in this code tells dladdr which loaded library to name.
    Dl_info library{};
    dladdr(&kLongestAnswer, &library);
    return std::filesystem::path(library.dli_fname).replace_filename(ZELVORIN_RENDERER);
}

/// The files become the new process's descriptors 0, 1 and `kPixelsDescriptor`. 0 when it cannot be started.
pid_t startRenderer(std::FILE* input, std::FILE* output, std::FILE* pixels) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(input), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(output), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(pixels), kPixelsDescriptor);
    // Closes all descriptors from 4 up in the new process, so that it inherits nothing but its
    // three files and standard error.
    posix_spawn_file_actions_addclosefrom_np(&actions, kPixelsDescriptor + 1);
    std::string path = rendererPath();
    const std::array<char*, 2> arguments{path.data(), nullptr};
    pid_t process = 0;
    const int error = posix_spawn(&process, path.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        log::error("cannot start {}: {}", path, std::strerror(error));
    return error == 0 ? process : 0;
}

} // namespace

Rendering::File Rendering::makeMemoryFile() {
    // The close-on-exec flag does not pass to the copies that dup2 makes, so the renderer still
    // gets its files.
    return File(fdopen(memfd_create("page", MFD_CLOEXEC), "w+"));
}

Rendering::Rendering(Order& order) {
    const File input = makeMemoryFile();
    const std::string bytes = pack(order);
    // Writing with pwrite leaves the file offset at 0, where the renderer, which shares it, begins
    // to read.
    if (input && output_ && pixels_ && pwrite(fileno(input.get()), bytes.data(), bytes.size(), 0) == std::ssize(bytes))
        process_ = startRenderer(input.get(), output_.get(), pixels_.get());
}

Rendering::~Rendering() {
    if (process_ != 0) {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }
}

bool Rendering::hasEnded() {
    if (process_ != 0 && waitpid(process_, nullptr, WNOHANG) != 0) {
        // Once reaped, the process number may be reused, so the destructor must not kill it.
        process_ = 0;
        readAnswer();
    }
    return process_ == 0;
}

/// The answer is the last thing written, so a whole one means that all went well.
void Rendering::readAnswer() {
    const int file = fileno(output_.get());
    // A failed seek gives -1, which becomes an empty text, and that unpacks to no answer.
    std::string bytes(std::clamp<off_t>(lseek(file, 0, SEEK_END), 0, kLongestAnswer), '\0');
    if (pread(file, bytes.data(), bytes.size(), 0) == std::ssize(bytes))
        answer_ = unpack<Answer>(bytes);
}

// Needs an answer, and first within the page. Of 1000 rows, asking for 200 from row 900 gives 100.
Image Rendering::rows(int first, int count) const {
    Image image{answer_->pixelWidth, std::min(count, answer_->pixelHeight - first), {}};
    const off_t rowBytes = off_t{4} * image.width;
    image.pixels.resize(rowBytes * image.height);
    if (pread(fileno(pixels_.get()), image.pixels.data(), image.pixels.size(), first * rowBytes) < 0)
        log::error("cannot read a page's pixels");
    return image;
}

} // namespace engine::web
