#include "engine/storage/CacheFolder.h"

#include "engine/base/Descriptor.h"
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

constexpr const char* kTagName = "CACHEDIR.TAG";
/// What the game writes as its tag, and the only tag that marks a folder of its own. Every cache-directory tag starts
/// with the same first line.
constexpr std::string_view kTag = "Signature: 8a477f597d28d172789f06886806bc55\n"
                                  "# This file marks a cache folder that Zelvorin made. What the game keeps here it\n"
                                  "# fetches again at its next start.\n"
                                  "# For information about cache directory tags, see https://bford.info/cachedir/\n";

/// An open folder, closed at the end.
using Folder = Descriptor;

std::string withoutSlash(std::string path) {
    while (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
    return path;
}

/// The folder itself, never a link to one.
Folder openFolderItself(const std::string& path) {
    return Folder(open(withoutSlash(path).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

bool isMarked(const Folder& folder) {
    const Folder tag(openat(folder.get(), kTagName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!tag)
        return false;
    struct stat facts {};
    // One byte more than the game's tag, so that a longer one shows.
    std::string content(kTag.size() + 1, '\0');
    const ssize_t length =
        fstat(tag.get(), &facts) == 0 && S_ISREG(facts.st_mode) ? read(tag.get(), content.data(), content.size()) : -1;
    return length == static_cast<ssize_t>(kTag.size()) && content.starts_with(kTag);
}

/// The folder where it is the game's, or no folder.
Folder openGames(const std::string& path) {
    Folder folder = openFolderItself(path);
    return folder && isMarked(folder) ? std::move(folder) : Folder(-1);
}

bool isRegularFile(const Folder& folder, const char* name) {
    struct stat facts {};
    return fstatat(folder.get(), name, &facts, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(facts.st_mode);
}

} // namespace

CacheFolder::CacheFolder(std::string path, OwnName isOwn) : path_(std::move(path)), isOwn_(std::move(isOwn)) {
    if (!path_.ends_with('/'))
        path_ += '/';
}

bool CacheFolder::empty(bool make) const {
    const std::string folderPath = withoutSlash(path_);
    const Folder folder = openFolderItself(path_);
    if (!folder && errno == ENOENT) {
        if (!make || mkdir(folderPath.c_str(), 0755) != 0)
            return false;
        const Folder made = openFolderItself(path_);
        if (!made || !replaceFileIn(made.get(), kTagName, kTag)) {
            log::debug("cannot mark {} as the game's cache", folderPath);
            return false;
        }
        return true;
    }
    if (!folder || !isMarked(folder)) {
        log::debug("{} is not the game's cache folder, so it is left as it is", folderPath);
        return false;
    }
    // Every removal is made in the folder that was checked.
    const Listing listing = listingOf(folder.get());
    for (const dirent* entry = listing ? readdir(listing.get()) : nullptr; entry; entry = readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        if (name != kTagName && (isOwn_(name) || isOwn_(draftOwner(name))) && isRegularFile(folder, entry->d_name))
            unlinkat(folder.get(), entry->d_name, 0);
    }
    return true;
}

bool CacheFolder::isGames() const {
    return static_cast<bool>(openGames(path_));
}

bool CacheFolder::write(std::string_view name, std::string_view bytes) const {
    if (!isOwn_(name)) {
        log::error("{} is no file of the cache folder {}", name, path_);
        return false;
    }
    const Folder folder = openGames(path_);
    return folder && replaceFileIn(folder.get(), name, bytes);
}

bool CacheFolder::removeDrafts(std::string_view name) const {
    const Folder folder = openGames(path_);
    if (folder && isOwn_(name))
        removeDraftsIn(folder.get(), name);
    return static_cast<bool>(folder);
}

void CacheFolder::remove(std::string_view name) const {
    const Folder folder = openGames(path_);
    const std::string file(name);
    if (folder && isOwn_(name) && isRegularFile(folder, file.c_str()))
        unlinkat(folder.get(), file.c_str(), 0);
}

bool CacheFolder::holds(std::string_view name) const {
    const Folder folder = openGames(path_);
    return folder && isRegularFile(folder, std::string(name).c_str());
}

} // namespace engine
