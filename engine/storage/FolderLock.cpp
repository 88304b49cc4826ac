#include "engine/storage/FolderLock.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace engine {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = (std::filesystem::path(folder) / "zelvorin.lock").string();
    // Not handed on to the programs that the game starts, such as a browser, which may outlive it.
    descriptor_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) == 0)
        return;
    const int error = errno;
    heldElsewhere_ = error == EWOULDBLOCK;
    if (!heldElsewhere_)
        log::debug("{} cannot be locked ({}), so a second copy of the game is not kept out of it", folder,
                   std::generic_category().message(error));
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0)
        close(descriptor_);
}

} // namespace engine
