/*
 * Runs the request cycle that replaces the current ad with a fresh one. A one-second timer starts
 * downloadAds; the saved answer is parsed into the _parsed fields, its icon is fetched, and
 * endRequest closes the cycle and sets whether the online or the offline ad is served. An answer
 * fetched ahead into _jsonData backs up a download that comes back too short. Answer, icon and
 * location all go through one Downloader, which initWithAdspotID has to create before the first of
 * them.
 */
#include "game/ads/NativeAds.h"

#include "engine/app/Engine.h"
#include "engine/storage/Json.h"
#include "game/ads/AdsCache.h"
#include "game/core/GlobalVar.h"
#include "game/platform/KirwaAnalytics.h"
#include "game/platform/Settings.h"

#include <fmt/core.h>

#include <utility>

namespace game {
namespace {

constexpr int kRefreshSeconds = 60;
constexpr unsigned kTickMilliseconds = 1000;
/// Until an answer has been downloaded, a request goes out at this tick.
constexpr int kRetryTick = 5;
constexpr std::size_t kShortestAnswer = 15;
constexpr std::size_t kShortestLocation = 3;

constexpr const char* kIndonesia = "Indonesia";

/// The text of a file of the game's cache folder.
std::string readSaved(std::string_view name) {
    return Engine::get().files().readText(AdsCache::path(name));
}

/// Saves `url` as the file `name` of the game's cache folder.
void download(Downloader& downloader, std::string url, std::string_view name, const Downloader::Handler& onSaved,
              const Downloader::Handler& onError) {
    downloader.download(std::move(url), AdsCache::folder(), std::string(name), onSaved, onError);
}

} // namespace

void NativeAds::initWithAdspotID(const std::string& adSpotId) {
    setRefreshRate(kRefreshSeconds);
    adsScheduler(timer, kTickMilliseconds);
    const float margin = GlobalVar::relativeSize.x;
    _textAdsSettings = {{}, {margin + 512, 50}, kFont, 25, kBlack, kWhite, 10};
    _iconAdsSettings = {{}, {2 * margin + 935, 675}, 10};
    _nativeURL = fmt::format("{}/ad?adspot_id={}&ad_type=5&audience_id_type=3&os=android&number=1",
                             settings().nativeAdsServer, adSpotId);
    // reset creates the Downloader that downloadLocation uses, and prefetch needs the address
    // built above, so both have to keep their places.
    reset();
    prefetch();
    downloadLocation();
}

void NativeAds::setOfflineData(std::string title, std::string text, std::string package, std::string iconPath) {
    _offlineTitle = std::move(title);
    _offlineText = std::move(text);
    _offlinePackage = std::move(package);
    _offlineIconPath = std::move(iconPath);
}

void NativeAds::setRefreshRate(int seconds) {
    // A rate of 60 puts the refresh on the 61st tick after the last request ended.
    _refreshTime = seconds + 1;
}

void NativeAds::setTimerEnabled(bool enabled, int seconds) {
    _timerEnabled = enabled;
    setRefreshRate(enabled ? seconds : 0);
}

bool NativeAds::isIndonesia() {
    if (!_isIndonesia) {
        const std::string country = GlobalVar::jniGetCountry();
        // A negative result is worked out afresh on the next call, because _location may arrive
        // later and change it. The device's country, when there is one, outranks _location.
        _isIndonesia = (country.empty() ? _location : country) == kIndonesia;
    }
    return _isIndonesia;
}

void NativeAds::adsScheduler(std::function<void()> tick, unsigned periodMilliseconds) {
    // The flag decides here whether the loop starts at all; once it runs, timer checks the flag
    // again on each tick.
    if (_timerEnabled)
        timerLoop(std::move(tick), periodMilliseconds);
}

void NativeAds::timerLoop(std::function<void()> tick, unsigned periodMilliseconds) {
    Engine::get().loops().start(std::chrono::milliseconds(periodMilliseconds), std::move(tick));
}

void NativeAds::timer() {
    if (!_timerEnabled)
        return;
    // Failed downloads set the count back to 0, so until a first answer is saved this comes round
    // again five ticks after each failure.
    if (++_timer == kRetryTick && !_nativeLoaded)
        downloadAds();
    // The offline ad is served while the new request runs. If a request is already running at this
    // tick, nothing is lost, since its end restarts the count.
    if (_timer == _refreshTime && !_onProgress) {
        _timer = 0;
        _adsReady = false;
        _offlineMode = true;
        downloadAds();
    }
}

void NativeAds::reset() {
    forgetParsedAd();
    _downloader = std::make_unique<Downloader>(Engine::get().http());
}

void NativeAds::forgetParsedAd() {
    _parsedTitle = _parsedAdvertiserName = _parsedUrl = _parsedImpUrl = _parsedIconUrl = "";
}

void NativeAds::prefetch() {
    _jsonData = GlobalVar::jniGetStringFromURL(_nativeURL);
}

void NativeAds::downloadAds() {
    // _onProgress lets one request run at a time. It is cleared in endRequest, so a new way out of
    // the cycle must pass through there, or no further request would start.
    if (!std::exchange(_onProgress, true))
        download(*_downloader, _nativeURL, AdsCache::kNativeAnswer, onAdJsonSaved, onAdJsonError);
}

void NativeAds::onAdJsonSaved() {
    _nativeLoaded = true;
    // A saved answer of fewer than 15 characters, such as "{}", does not overwrite the prefetched
    // one, which is then parsed in its place.
    if (std::string answer = readSaved(AdsCache::kNativeAnswer); answer.size() >= kShortestAnswer)
        _jsonData = std::move(answer);
    if (_jsonData.size() >= kShortestAnswer)
        downloadParseSuccess();
    else
        downloadParseFailed();
}

void NativeAds::onAdJsonError() {
    downloadParseFailed();
}

void NativeAds::downloadParseSuccess() {
    const auto answer = json::parse(_jsonData);
    const auto items = json::array(answer, "items");
    if (items.empty() || !items.front().IsObject())
        return downloadParseFailed();

    // Until the new icon is in.
    _offlineMode = true;
    std::string missing;
    for (const auto& [key, field] : {std::pair{"creative_url", &_parsedIconUrl},
                                     {"imp_url", &_parsedImpUrl},
                                     {"click_url", &_parsedUrl},
                                     {"title", &_parsedTitle},
                                     {"displayed_advertiser", &_parsedAdvertiserName}}) {
        if (auto value = json::text(items.front(), key))
            *field = *std::move(value);
        else
            missing += fmt::format("{}. ", key);
    }
    if (!missing.empty()) {
        downloadParseFailed();
        _location = "IGNORE_LOCATION";
        // "Peringatan" is a warning.
        KirwaAnalytics::logAction("PERINGATAN", ("Native_Key invalid : " + missing).c_str());
    }
    _hasRegistered = false;
    downloadIcon();
    // The answer in _jsonData has been used by now, so another is fetched to stand by for the next
    // request.
    prefetch();
}

void NativeAds::downloadParseFailed() {
    forgetParsedAd();
    _hasRegistered = true;
    endRequest(false);
    prefetch();
}

void NativeAds::downloadIcon() {
    // The two icons before the new one stay, since screens built earlier may show them.
    AdsCache::folder().remove(AdsCache::nativeIcon(_refreshCounter - 2));
    // The counter rises after the removal above. At 5, file 3 is removed and file 6 written, while
    // 4 and 5 stay.
    download(*_downloader, _parsedIconUrl, AdsCache::nativeIcon(++_refreshCounter), onIconSaved, onIconError);
}

void NativeAds::onIconSaved() {
    endRequest(true);
    if (_location.size() < kShortestLocation)
        downloadLocation();
}

// The parsed texts are left as they are, but the offline mode set here keeps the built-in ad in
// service.
void NativeAds::onIconError() {
    _hasRegistered = true;
    endRequest(false);
}

// Success and failure both end here, so the next refresh is counted from the end of a request and
// not from its start.
void NativeAds::endRequest(bool online) {
    _timer = 0;
    _adsReady = true;
    _onProgress = false;
    _offlineMode = !online;
}

void NativeAds::downloadLocation() {
    download(*_downloader, settings().locationServer + "/json/", AdsCache::kLocation, onLocationSaved, {});
}

// Text that is not a JSON object empties _location. That is shorter than kShortestLocation, so
// onIconSaved asks for the location again after the next icon.
void NativeAds::onLocationSaved() {
    const std::string text = readSaved(AdsCache::kLocation);
    const auto answer = json::parse(text);
    // An answer that names no country is kept whole, so that the question is not asked again.
    _location = answer.IsObject() ? json::text(answer, "country").value_or(text) : "";
}

std::string NativeAds::iconPath(int number) {
    return AdsCache::path(AdsCache::nativeIcon(number));
}

} // namespace game
