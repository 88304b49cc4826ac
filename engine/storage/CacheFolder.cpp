#include "engine/storage/CacheFolder.h"

#include "engine/base/Handle.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace engine {
namespace {

using Folder = Handle<DIR, closedir>;

constexpr const char* kTagName = "CACHEDIR.TAG";
/// What every cache-directory tag starts with.
constexpr std::string_view kSignature = "Signature: 8a477f597d28d172789f06886806bc55";
constexpr std::string_view kTag = "Signature: 8a477f597d28d172789f06886806bc55\n"
                                  "# This file marks a cache folder that Zelvorin made. What the game keeps here it\n"
                                  "# fetches again at its next start.\n"
                                  "# For information about cache directory tags, see https://bford.info/cachedir/\n";

std::string withoutSlash(std::string path) {
    while (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
    return path;
}

/// The folder itself, never a link to one.
int openFolder(const std::string& path) {
    return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool isMarked(int folder) {
    const int tag = openat(folder, kTagName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (tag < 0)
        return false;
    struct stat facts {};
    std::string start(kSignature.size(), '\0');
    const bool marked = fstat(tag, &facts) == 0 && S_ISREG(facts.st_mode) &&
                        read(tag, start.data(), start.size()) == static_cast<ssize_t>(start.size()) &&
                        start == kSignature;
    close(tag);
    return marked;
}

} // namespace

CacheFolder::CacheFolder(std::string path, OwnName isOwn) : path_(std::move(path)), isOwn_(std::move(isOwn)) {
    if (!path_.ends_with('/'))
        path_ += '/';
}

bool CacheFolder::empty(bool make) const {
    const std::string folderPath = withoutSlash(path_);
    const int folder = openFolder(folderPath);
    if (folder < 0 && errno == ENOENT) {
        if (!make || mkdir(folderPath.c_str(), 0755) != 0)
            return false;
        if (!replaceFile(path_ + kTagName, kTag))
            log::debug("cannot mark {} as the game's cache", folderPath);
        return true;
    }
    if (folder < 0 || !isMarked(folder)) {
        if (folder >= 0)
            close(folder);
        log::debug("{} is not the game's cache folder, so it is left as it is", folderPath);
        return false;
    }
    // The listing reads through a descriptor of its own, and every removal is made in the folder that was checked.
    const Folder listing(fdopendir(dup(folder)));
    for (const dirent* entry = listing ? readdir(listing.get()) : nullptr; entry; entry = readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        struct stat facts {};
        if (name == kTagName || !(isOwn_(name) || isOwn_(draftOwner(name))) ||
            fstatat(folder, entry->d_name, &facts, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(facts.st_mode))
            continue;
        unlinkat(folder, entry->d_name, 0);
    }
    close(folder);
    return true;
}

} // namespace engine
