#include "engine/net/Downloader.h"

#include "engine/base/Log.h"

#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool save(const fs::path& file, std::string_view content) {
    const fs::path draft = file.string() + ".part";
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    std::ofstream stream(draft, std::ios::binary);
    stream << content;
    stream.close();
    if (stream)
        fs::rename(draft, file, error);
    if (stream && !error)
        return true;
    log::info("Cannot save the download {}", file.string());
    fs::remove(draft, error);
    return false;
}

} // namespace

void Downloader::download(std::string url, fs::path file, std::function<void()> onSaved,
                          std::function<void()> onError) {
    const auto place = running_.emplace(running_.end());
    *place = http_.get(std::move(url), [=, this](const HttpResponse& response) {
        running_.erase(place);
        if (const auto& handler = response.ok() && save(file, response.body) ? onSaved : onError)
            handler();
    });
}

} // namespace engine
