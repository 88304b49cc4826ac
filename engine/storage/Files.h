#pragma once

#include "engine/base/Descriptor.h"
#include "engine/base/Handle.h"

#include <dirent.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What `readFile` reads at most unless told otherwise: far more than any picture or text that the game reads.
constexpr std::size_t kLargestFile = std::size_t{64} << 20;

/// A whole file, or why it could not be had.
struct FileContent {
    enum class Status {
        Read,
        /// Nothing at all is at the path.
        Missing,
        /// Something is there that cannot be opened or read: a file without permission, a folder, a link to nothing.
        Unreadable,
        /// More than the limit that the reader gave.
        TooLarge,
    };
    Status status = Status::Read;
    std::string bytes;
    /// Why it is unreadable, in words for the log.
    std::string error;
};

/// Reads a regular file, and never holds more than `limit` bytes of it, whatever size it claims. Does not wait for a
/// pipe.
FileContent readWholeFile(const std::string& path, std::size_t limit);

/// Nothing when the file cannot be read or is larger than `limit`.
std::optional<std::string> readFile(const std::string& path, std::size_t limit = kLargestFile);

/// What became of a write: done, and where to, or not, and why, in words for a family.
struct Outcome {
    bool done = false;
    /// The file that a copy aside was made as.
    std::string path;
    /// Such as "No space left on device".
    std::string why;
    explicit operator bool() const { return done; }
};

/// Reads a draft back from the disk before it replaces its file: false, and the file stays as it was.
using ReadBack = std::function<bool(std::string_view drafted)>;

/// Replaces a file in one step, so that a kill at any moment leaves the old or the new one, and a loss of power once it
/// has returned leaves the new one. Makes missing folders. The draft is written beside it, as the file's name and
/// `.new-` and six letters or digits; `removeDrafts` clears away one that a kill left behind. Where `check` is given,
/// it reads the draft as the disk holds it, and the draft replaces nothing unless it agrees. A file that is there keeps
/// its mode, and a new one is for its owner alone. Where `path` is a link, the file that it links to is replaced and
/// the link stays; a link to nothing is not replaced.
Outcome replaceFile(const std::string& path, std::string_view bytes, const ReadBack& check = {});

/// Copies the file at `path`, through the link that `path` may be, to the first free name of `path` and `suffix`, then
/// `suffix` and 2, 3 and so on: a name of the folder that `path` stands in, which no file or link there already has.
/// The copy is made as `replaceFile` makes a file, so that under its name it is always whole, and one that fails
/// leaves nothing, so the next try takes the same name.
Outcome copyAside(const std::string& path, std::string_view suffix);

/// Sets the file at `path` aside under such a free name: a regular file is renamed, and where `path` is a link, the
/// file that it links to is copied and the link stays, so that the next save is written through it as every save is.
Outcome moveAside(const std::string& path, std::string_view suffix);

/// Removes the drafts of `path` that writes cut short left behind: beside it, and beside the file that it links to
/// where it is a link. Only regular files that are named and made as `replaceFile` and `copyAside` name and make them
/// go, never a link, and never another file of that folder.
void removeDrafts(const std::string& path);

/// The name of the file whose draft `name` is, or nothing when it is no draft.
std::string_view draftOwner(std::string_view name);

using Listing = Handle<DIR, closedir>;

/// A listing of the folder open as `folder`, read through a descriptor of its own, so that the folder's own can be
/// used beside it. None when the folder cannot be listed, as one open only as a path cannot.
Listing listingOf(int folder);

/// The folder at `path`, open; owns nothing when it cannot be opened. One that may be written but not listed is open
/// only as a path, which is enough to make, rename and remove files in it by name.
Descriptor openFolder(const std::string& path);

/// Replaces the file `name` of the folder open as `folder` in one step, as `replaceFile` does, but only as a name of
/// that folder itself: the draft is made in it, and renamed over `name`, so no link is followed, there or anywhere
/// else. Where `name` is anything but a regular file, a link or a folder, it is left as it is and nothing is written.
/// The file is for its owner alone. `name` is a plain name, with no slash.
bool replaceFileIn(int folder, std::string_view name, std::string_view bytes);

/// Removes from the folder open as `folder` the drafts of `name` that `replaceFileIn` left behind when it was cut
/// short: only regular files that are named and made as it names and makes them, never a link, and nothing elsewhere.
void removeDraftsIn(int folder, std::string_view name);

/// The game's two folders: the assets, which relative names refer to, and the writable one.
class Files {
public:
    /// Makes the writable folder if it is missing.
    Files(const std::string& assets, const std::string& writable);

    /// Absolute, and ends with a slash.
    const std::string& writablePath() const { return writable_; }
    std::string resolve(const std::string& name) const;

    bool exists(const std::string& name) const;
    /// 0 for a missing file.
    std::uintmax_t size(const std::string& name) const;
    /// Empty for a file that is missing, cannot be read, or is larger than `kLargestFile`.
    std::string readText(const std::string& name) const;
    /// Removes a file, or a folder with all that is in it, from the writable folder. The path is absolute. A link is
    /// removed as a link, and nothing is removed on a path that runs through one.
    void remove(const std::string& path) const;

private:
    std::string assets_;
    std::string writable_;
};

} // namespace engine
