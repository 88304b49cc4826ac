#include "engine/net/Downloader.h"

#include "engine/storage/Files.h"

namespace engine {

void Downloader::download(std::string url, const std::string& file, const Handler& onSaved, const Handler& onError) {
    removeDrafts(file);
    const auto place = running_.emplace(running_.end());
    *place = http_.get(std::move(url), [=, this](const HttpResponse& response) {
        running_.erase(place);
        if (const auto& handler = response.ok() && replaceFile(file, response.body) ? onSaved : onError)
            handler();
    });
}

} // namespace engine
