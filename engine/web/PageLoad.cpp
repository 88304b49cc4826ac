/*
 * Loads one page in rounds, one step per call of advance. The HTML is fetched first, then a
 * renderer runs on it; when its answer names addresses still wanted, these are fetched and a new
 * renderer gets the whole order again with them added. The reply handlers count awaited_ down, and
 * no step is taken until it is back at zero.
 */
#include "engine/web/PageLoad.h"

namespace engine::web {
namespace {

constexpr HttpOptions kPageOptions{.followRedirects = false, .sizeLimit = 2 << 20};
constexpr HttpOptions kResourceOptions{.timeLimit = std::chrono::seconds(10), .sizeLimit = 2 << 20};
/// For all resources together. Handing more than this to the renderer would hold up the frames.
constexpr std::size_t kMostResourceBytes = 16 << 20;
/// Enough for a page, its style sheets, the sheets that those import, and their pictures.
constexpr int kMostRounds = 4;

} // namespace

PageLoad::State PageLoad::advance() {
    if (state_ != State::Busy || awaited_ > 0)
        return state_;
    // The list never shrinks, so it is empty only before the page itself is asked for.
    if (requests_.empty())
        fetchPage();
    else if (!rendering_)
        render();
    else if (rendering_->hasEnded())
        takeAnswer();
    return state_;
}

void PageLoad::fetchPage() {
    const auto arrive = [this](HttpResponse response) {
        --awaited_;
        order_.html = std::move(response.body);
        redirect_ = response.redirect;
        if (!redirect_.empty())
            state_ = State::Redirected;
        else if (!response.ok() || response.contentType.find("html") == std::string::npos)
            state_ = State::Failed;
    };
    ++awaited_;
    requests_.push_back(http_.get(order_.url, arrive, kPageOptions));
}

void PageLoad::fetchResources(const std::vector<std::string>& urls) {
    for (const std::string& url : urls) {
        const auto arrive = [this, url](HttpResponse response) {
            --awaited_;
            resourceBytes_ += response.body.size();
            // The sum counts dropped bodies too: at 15 MiB, a reply of 2 MiB makes 17 and goes in
            // empty, as does all that follows.
            order_.resources.push_back({url, resourceBytes_ <= kMostResourceBytes ? std::move(response.body) : ""});
        };
        ++awaited_;
        requests_.push_back(http_.get(url, arrive, kResourceOptions));
    }
}

void PageLoad::render() {
    order_.lastRound = ++rounds_ == kMostRounds;
    rendering_ = std::make_unique<Rendering>(order_);
}

void PageLoad::takeAnswer() {
    const std::optional<Answer>& answer = rendering_->answer();
    if (!answer) {
        state_ = State::Failed;
    } else if (answer->wanted.empty()) {
        state_ = State::Done;
    } else {
        fetchResources(answer->wanted);
        // Without a rendering, the next step after the replies starts a new one.
        rendering_.reset();
    }
}

} // namespace engine::web
