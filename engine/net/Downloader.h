#pragma once

#include "engine/net/HttpClient.h"
#include "engine/storage/CacheFolder.h"

#include <list>

namespace engine {

/// Downloads files into a cache folder, for the game thread. A file appears whole or not at all, and each download ends
/// in its own handlers. Destroying the downloader drops its downloads: no file is written and no handler runs.
class Downloader {
public:
    using Handler = std::function<void()>;

    explicit Downloader(HttpClient& http) : http_(http) {}
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    /// Saves `url` as the file `name` of `folder`, as a name of that folder itself and never through a link (see
    /// `CacheFolder::write`), and first clears away the drafts of that file that a kill left behind. Where the folder
    /// is not the game's, nothing there is touched and nobody is asked: the download fails. Either handler may be
    /// empty, or destroy this downloader.
    void download(std::string url, const CacheFolder& folder, std::string name, const Handler& onSaved,
                  const Handler& onError);

private:
    HttpClient& http_;
    std::list<HttpClient::Request> running_;
};

} // namespace engine
