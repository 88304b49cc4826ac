#include "engine/net/Downloader.h"

#include "engine/storage/Files.h"

namespace engine {

void Downloader::download(std::string url, std::string file, std::function<void()> onSaved,
                          std::function<void()> onError) {
    const auto place = running_.emplace(running_.end());
    *place = http_.get(std::move(url), [=, this](const HttpResponse& response) {
        running_.erase(place);
        if (const auto& handler = response.ok() && replaceFile(file, response.body) ? onSaved : onError)
            handler();
    });
}

} // namespace engine
