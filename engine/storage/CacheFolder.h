#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// A folder of the data folder for files that the game can fetch again, which is emptied at every start. The data
/// folder may be one that a family keeps its own things in, so the game writes in and empties only a folder that it
/// made itself and marked with its own cache-directory tag, as backup tools know it, and there only the files that it
/// names as its own. A folder or a link of that name that the game did not make stays whole, with all that it holds or
/// points to. Every file of the folder is written, replaced and removed as a name of the folder itself, and no link is
/// ever followed.
class CacheFolder {
public:
    using OwnName = std::function<bool(std::string_view name)>;

    /// `isOwn` tells the names of the files that the game writes in the folder; their drafts are its own too.
    CacheFolder(std::string path, OwnName isOwn);

    /// Removes the game's files from the folder if it is the game's, or makes and marks it if it is missing and `make`
    /// is set. Says whether the folder is now the game's to write in.
    bool empty(bool make) const;

    /// Whether the folder is the game's: a folder, not a link to one, whose tag is the one that the game writes. A tag
    /// of another program's, or one that only starts as every tag does, marks no folder of the game's.
    bool isGames() const;

    /// Replaces the game's file `name` in one step, if the folder is the game's, as `replaceFileIn` does: never through
    /// a link, and never over anything but a regular file. Says whether it did.
    bool write(std::string_view name, std::string_view bytes) const;

    /// Clears away the drafts of the game's file `name` that a kill left behind, if the folder is the game's. Says
    /// whether it is.
    bool removeDrafts(std::string_view name) const;

    /// Removes the game's file `name` if the folder is the game's and it is a regular file there.
    void remove(std::string_view name) const;

    /// Whether the folder is the game's and holds the regular file `name`, which no link stands in for.
    bool holds(std::string_view name) const;

    /// Ends with a slash.
    const std::string& path() const { return path_; }
    /// Where the file `name` of the folder is read.
    std::string path(std::string_view name) const { return path_ + std::string(name); }

private:
    std::string path_;
    OwnName isOwn_;
};

} // namespace engine
