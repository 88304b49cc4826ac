/*
 * Names the files that the ads may keep in the cache folder and recognises them again. The folder
 * is handed isCachedFile as its test of names, so a new kind of file has to be added there as well
 * as given a name.
 */
#include "game/ads/AdsCache.h"

#include "engine/app/Engine.h"
#include "game/platform/Settings.h"

#include <fmt/core.h>

#include <charconv>

namespace game {
namespace {

/// Whether `name` is `before`, a whole number and `after`, as the number is written.
bool isNumbered(std::string_view name, std::string_view before, std::string_view after) {
    // The length check demands at least one character between the two parts and keeps them from
    // overlapping.
    if (!name.starts_with(before) || !name.ends_with(after) || name.size() <= before.size() + after.size())
        return false;
    const std::string_view digits = name.substr(before.size(), name.size() - before.size() - after.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Writing the number out again rejects spellings that the name functions never produce:
    // "unit7_ads.png" passes, but "unit007_ads.png" gives 7, which is not "007". A number too
    // large for an int fails with an error.
    return error == std::errc() && end == digits.data() + digits.size() && fmt::format("{}", number) == digits;
}

bool isCachedFile(std::string_view name) {
    return name == AdsCache::kHouseAdsFeed || name == AdsCache::kNativeAnswer || name == AdsCache::kLocation ||
           isNumbered(name, "unit", "_ads.png") || isNumbered(name, "adicon", ".png");
}

} // namespace

void AdsCache::open() {
    const Settings& build = settings();
    folder().empty(!build.houseAdsServer.empty() || !build.nativeAdsServer.empty() || !build.locationServer.empty());
}

engine::CacheFolder AdsCache::folder() {
    return {engine::Engine::get().files().writablePath() + "internal/", isCachedFile};
}

std::string AdsCache::unitPicture(int id) {
    return fmt::format("unit{}_ads.png", id);
}

std::string AdsCache::nativeIcon(int number) {
    return fmt::format("adicon{}.png", number);
}

} // namespace game
