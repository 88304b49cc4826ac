/*
 * Downloads the house ads and answers questions about single units. init builds the request
 * address, starts the retry loop and asks for the feed; onAdsJsonSaved then hands the saved text
 * to parseAds, which fills adsVector and starts the picture downloads. Feed and pictures share the
 * slots of _downloader and _isDownloading, and a single failure flag that retryDownload polls. The
 * lookups by id read adsVector or the saved picture files and do not wait for a download.
 */
#include "game/ads/KirwaInternalAds.h"

#include "engine/app/Engine.h"
#include "engine/storage/Json.h"
#include "game/ads/AdsCache.h"
#include "game/core/GlobalVar.h"
#include "game/core/KirwaRes.h"
#include "game/platform/Settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr unsigned kRetryMilliseconds = 25'000;

/// Nothing for a unit without an id.
std::optional<KirwaInternalAds::AdsStruct> readUnit(const json::Value& entry) {
    const auto id = json::integer(entry, "id_unit");
    if (!id)
        return std::nullopt;
    const std::string name = json::text(entry, "name_unit").value_or("");
    // The start of the name decides the type: "exit_a" gives an exit unit, "my_exit" an icon unit.
    // A missing "clickable" compares unequal to 0 and so counts as clickable, while an explicit 0
    // turns it off.
    return KirwaInternalAds::AdsStruct{.id = *id,
                                       .type = name.starts_with("exit") ? KirwaInternalAds::kExitUnit
                                                                        : KirwaInternalAds::kIconUnit,
                                       .name = name,
                                       .urlImage = json::text(entry, "url_image").value_or(""),
                                       .clickable = json::integer(entry, "clickable") != 0};
}

} // namespace

void KirwaInternalAds::init() {
    setPackageName(GlobalVar::jniGetPackageName());
    setPlatformName("android");
    // Both names must be set before this line, because the address is built once and reused
    // whenever the feed is asked for again.
    _requestURL = fmt::format("{}/cross/v1/ads_request/{}/{}", settings().houseAdsServer, _packageName, _platform);
    downloadFailScheduler(retryDownload, kRetryMilliseconds);
    downloadAds();
}

void KirwaInternalAds::downloadFailScheduler(std::function<void()> retry, unsigned periodMilliseconds) {
    retryLoop(std::move(retry), periodMilliseconds);
}

void KirwaInternalAds::retryLoop(std::function<void()> retry, unsigned periodMilliseconds) {
    Engine::get().loops().start(std::chrono::milliseconds(periodMilliseconds), std::move(retry));
}

void KirwaInternalAds::retryDownload() {
    // The flag is cleared before the new attempt, so that a failure of that attempt can set it
    // again. Several failures within one period lead to a single new request.
    if (std::exchange(_isFailedDownload, false))
        downloadAds();
}

int KirwaInternalAds::getIdleDownloader() {
    const auto idle = std::ranges::find(_isDownloading, false);
    return idle == _isDownloading.end() ? 0 : static_cast<int>(idle - _isDownloading.begin());
}

void KirwaInternalAds::startDownload(std::string url, std::string name, SlotHandler onSaved, SlotHandler onError) {
    const int slot = getIdleDownloader();
    _downloader[slot] = std::make_unique<Downloader>(Engine::get().http());
    // The slot number is bound in front, so that the handler knows which busy flag to clear.
    _downloader[slot]->download(std::move(url), AdsCache::folder(), std::move(name), std::bind_front(onSaved, slot),
                                std::bind_front(onError, slot));
    _isDownloading[slot] = true;
}

void KirwaInternalAds::downloadAds() {
    startDownload(_requestURL, std::string(AdsCache::kHouseAdsFeed), onAdsJsonSaved, onAdsJsonError);
}

void KirwaInternalAds::onAdsJsonSaved(int slot) {
    _isDownloading[slot] = false;
    _jsonData = Engine::get().files().readText(AdsCache::path(AdsCache::kHouseAdsFeed));
    parseAds();
}

void KirwaInternalAds::onAdsJsonError(int slot) {
    _isDownloading[slot] = false;
    _isFailedDownload = true;
}

void KirwaInternalAds::parseAds() {
    const auto feed = json::parse(_jsonData);
    for (const auto& [key, text] : {std::pair{"title_id", &_titleID},
                                    {"title_en", &_titleEN},
                                    {"desc_id", &_descriptionID},
                                    {"desc_en", &_descriptionEN}})
        *text = json::text(feed, key).value_or(*text);

    const auto entries = json::array(feed, "ads");
    // A feed without units leaves those of the previous feed in place.
    if (entries.empty())
        return;
    adsVector.clear();
    for (const json::Value& entry : entries) {
        const auto unit = readUnit(entry);
        if (!unit)
            continue;
        if (json::text(entry, "url_image"))
            downloadImage(unit->id, unit->urlImage);
        adsVector.push_back(*unit);
    }
}

void KirwaInternalAds::downloadImage(int id, const std::string& url) {
    startDownload(url, AdsCache::unitPicture(id), onAdImageSaved, onAdImageError);
}

void KirwaInternalAds::onAdImageSaved(int slot) {
    _isDownloading[slot] = false;
}

void KirwaInternalAds::onAdImageError(int slot) {
    // A failed picture raises the same flag as a failed feed, so the retry starts again from the
    // feed.
    onAdsJsonError(slot);
}

void KirwaInternalAds::registerImpression(int id) {
    Engine::get().http().send(
        fmt::format("{}/cross/v1/ads_view/{}/{}/android", settings().houseAdsServer, id, _packageName));
}

bool KirwaInternalAds::isAdLoaded(int id) {
    // Only the game's own file, which no link to a family's picture stands in for.
    const bool loaded =
        AdsCache::folder().holds(AdsCache::unitPicture(id)) && Image::load(getAdImagePath(id)).has_value();
    if (loaded)
        registerImpression(id);
    return loaded;
}

int KirwaInternalAds::getAdIdxByID(int id) {
    // Searching backwards finds the last match. With the ids 7, 9, 7, a search for 7 stops at
    // once, rend() - last is 3 and the result is 2; a search for 9 gives 2 - 1 = 1.
    const auto last = std::ranges::find(adsVector.rbegin(), adsVector.rend(), id, &AdsStruct::id);
    return last == adsVector.rend() ? 0 : static_cast<int>(adsVector.rend() - last) - 1;
}

bool KirwaInternalAds::isAdClickable(int id) {
    // The position is 0 for an empty list too, so emptiness must be ruled out before indexing. For
    // an unknown id in a filled list, the first unit's flag is the answer.
    return !adsVector.empty() && adsVector[getAdIdxByID(id)].clickable;
}

std::string KirwaInternalAds::getAdClickURL(int id) {
    return fmt::format("{}/cross/v1/ads_click/{}/{}/android", settings().houseAdsServer, id, _packageName);
}

std::string KirwaInternalAds::getAdImagePath(int id) {
    return AdsCache::path(AdsCache::unitPicture(id));
}

std::unique_ptr<Sprite> KirwaInternalAds::getAdSprite(int id) {
    return KirwaRes::createSprite(getAdImagePath(id), KirwaRes::Source::PlainFile);
}

void KirwaInternalAds::openAd(int id) {
    if (isAdClickable(id))
        Engine::get().openUrl(getAdClickURL(id));
}

} // namespace game
