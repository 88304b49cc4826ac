#include "engine/storage/FolderLock.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

/// A descriptor with the kernel's lock on it, or -1 with `errno` saying why there is none.
int locked(int descriptor) {
    if (descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return descriptor;
    const int error = errno;
    close(descriptor);
    errno = error;
    return -1;
}

} // namespace

FolderLock::FolderLock(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // The folder itself takes the lock, whatever stands in it. Not handed on to the programs that the game starts,
    // such as a browser, which may outlive it.
    descriptor_ = locked(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor_ >= 0 || errno == EWOULDBLOCK) {
        heldElsewhere_ = descriptor_ < 0;
        return;
    }
    // Some network file systems lock only a file that is open for writing.
    const std::string path = (std::filesystem::path(folder) / "zelvorin.lock").string();
    descriptor_ = locked(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644));
    if (descriptor_ >= 0)
        return;
    const int error = errno;
    heldElsewhere_ = error == EWOULDBLOCK;
    if (!heldElsewhere_)
        log::error("cannot lock {} ({}), so a second copy of the game started with {} is not kept out", path,
                   std::generic_category().message(error), folder);
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0)
        close(descriptor_);
}

} // namespace engine
