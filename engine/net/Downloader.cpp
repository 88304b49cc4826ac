#include "engine/net/Downloader.h"

namespace engine {

void Downloader::download(std::string url, const CacheFolder& folder, std::string name, const Handler& onSaved,
                          const Handler& onError) {
    // What is no web address fails at once, without a word, and its handler runs as any other's does.
    if (!folder.removeDrafts(name))
        url.clear();
    const auto place = running_.emplace(running_.end());
    *place = http_.get(std::move(url), [=, this](const HttpResponse& response) {
        running_.erase(place);
        if (const auto& handler = response.ok() && folder.write(name, response.body) ? onSaved : onError)
            handler();
    });
}

} // namespace engine
