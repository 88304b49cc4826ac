#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// A folder of the data folder for files that the game can fetch again, which is emptied at every start. The data
/// folder may be one that a family keeps its own things in, so the game empties only a folder that it made itself and
/// marked with a cache-directory tag, as backup tools know it, and there only the files that it names as its own. A
/// folder or a link of that name that the game did not make stays whole, with all that it holds or points to, and no
/// link is ever followed.
class CacheFolder {
public:
    using OwnName = std::function<bool(std::string_view name)>;

    /// `isOwn` tells the names of the files that the game writes in the folder; their drafts are its own too.
    CacheFolder(std::string path, OwnName isOwn);

    /// Removes the game's files from the folder if it is the game's, or makes and marks it if it is missing and `make`
    /// is set. Says whether the folder is now the game's to write in.
    bool empty(bool make) const;

    /// Ends with a slash.
    const std::string& path() const { return path_; }

private:
    std::string path_;
    OwnName isOwn_;
};

} // namespace engine
