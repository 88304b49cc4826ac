#pragma once

#include "engine/storage/CacheFolder.h"

#include <string>
#include <string_view>

namespace game {

/// The game's cache folder, `internal/` in the data folder, which holds all that the ads download, and nothing of the
/// ads lies anywhere else: the house ads' feed and the pictures of its units, and the native ad's answer, its icons and
/// the answer of the location server. It is the game's only where the game made and marked it, and a folder or a link
/// of that name that the game did not make gets nothing. What the last run left there is cleared away at launch.
class AdsCache {
public:
    /// At launch, before the ads ask for anything: clears away what the last run left there, or makes and marks the
    /// folder where it is missing and the build names a server whose answers are kept there.
    static void open();

    /// The folder, in the writable folder of the game in use.
    static engine::CacheFolder folder();
    /// Where its file `name` is read.
    static std::string path(std::string_view name) { return folder().path(name); }

    // The names of its files.

    static constexpr std::string_view kHouseAdsFeed = "KIRAds.json";
    /// The picture of the house-ads unit `id`.
    static std::string unitPicture(int id);
    static constexpr std::string_view kNativeAnswer = "ad.json";
    /// The native ad's icon of the number given.
    static std::string nativeIcon(int number);
    static constexpr std::string_view kLocation = "location.json";
};

} // namespace game
