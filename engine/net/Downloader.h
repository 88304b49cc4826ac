#pragma once

#include "engine/net/HttpClient.h"

#include <list>

namespace engine {

/// Downloads files, for the game thread. A file appears whole or not at all, and each download ends in its own
/// handlers. Destroying the downloader drops its downloads: no file is written and no handler runs.
class Downloader {
public:
    using Handler = std::function<void()>;

    explicit Downloader(HttpClient& http) : http_(http) {}
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    /// Saves `url` as `file`, making any missing folders, and first clears away the drafts of `file` that a kill left
    /// behind. Either handler may be empty, or destroy this downloader.
    void download(std::string url, const std::string& file, const Handler& onSaved, const Handler& onError);

private:
    HttpClient& http_;
    std::list<HttpClient::Request> running_;
};

} // namespace engine
