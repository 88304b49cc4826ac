#pragma once

#include "engine/net/HttpClient.h"
#include "engine/web/Rendering.h"

namespace engine::web {

/// Brings in one address: fetches the page, lets the renderer say what else it needs, fetches that, and so on until
/// the page is painted. Destroying it abandons all of that.
class PageLoad {
public:
    enum class State { Busy, Redirected, Failed, Done };

    /// `order` has the address and the view's measures. Nothing is fetched before the first `advance`.
    PageLoad(Order order, HttpClient& http) : order_(std::move(order)), http_(http) {}

    /// Takes the next step if it is due. Never waits.
    State advance();
    /// Where the server points to, once `Redirected`.
    const std::string& redirect() const { return redirect_; }
    /// The page, once `Done`.
    std::unique_ptr<Rendering> takePage() { return std::move(rendering_); }

private:
    void fetchPage();
    void fetchResources(const std::vector<std::string>& urls);
    void render();
    void takeAnswer();

    Order order_;
    HttpClient& http_;
    State state_ = State::Busy;
    std::string redirect_;
    std::vector<HttpClient::Request> requests_;
    int awaited_ = 0;
    int rounds_ = 0;
    std::size_t resourceBytes_ = 0;
    std::unique_ptr<Rendering> rendering_;
};

} // namespace engine::web
