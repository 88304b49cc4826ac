/*
 * Each download keeps its request in `running_` until the answer arrives, is saved and picks a
 * handler.
 */
#include "engine/net/Downloader.h"

namespace engine {

void Downloader::download(std::string url, const CacheFolder& folder, std::string name, const Handler& onSaved,
                          const Handler& onError) {
    const auto place = running_.emplace(running_.end());
    auto done = [=, this](const HttpResponse& response) {
        // Frees the request first, as the handler may destroy this downloader; nothing here
        // touches `this` after it.
        running_.erase(place);
        if (const auto& handler = response.ok() && folder.write(name, response.body) ? onSaved : onError)
            handler();
    };
    if (!folder.isGames()) {
        *place = http_.refuse(std::move(done));
        return;
    }
    folder.removeDrafts(name);
    *place = http_.get(std::move(url), std::move(done));
}

} // namespace engine
