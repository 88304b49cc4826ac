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

/// A descriptor with the kernel's lock on it, or none with `errno` saying why.
Descriptor locked(int opened) {
    Descriptor descriptor(opened);
    if (!descriptor || flock(descriptor.get(), LOCK_EX | LOCK_NB) == 0)
        return descriptor;
    const int error = errno;
    descriptor = Descriptor(-1);
    errno = error;
    return descriptor;
}

} // namespace

FolderLock::FolderLock(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // The folder itself takes the lock, whatever stands in it. Not handed on to the programs that the game starts,
    // such as a browser, which may outlive it.
    descriptor_ = locked(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor_ || errno == EWOULDBLOCK) {
        heldElsewhere_ = !descriptor_;
        return;
    }
    // Some network file systems lock only a file that is open for writing.
    const std::string path = (std::filesystem::path(folder) / "zelvorin.lock").string();
    descriptor_ = locked(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644));
    if (descriptor_)
        return;
    const int error = errno;
    heldElsewhere_ = error == EWOULDBLOCK;
    if (!heldElsewhere_)
        log::error("cannot lock {} ({}), so a second copy of the game started with {} is not kept out", path,
                   std::generic_category().message(error), folder);
}

} // namespace engine
