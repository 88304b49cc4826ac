#include "engine/app/Engine.h"

#include "engine/app/Console.h"
#include "engine/base/Memory.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"
#include "engine/widgets/MessageBox.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

Engine* instance = nullptr;

} // namespace

Engine::Engine(Config config, std::unique_ptr<Display> display, std::unique_ptr<Speaker> speaker)
    : config_(std::move(config)), display_(std::move(display)), files_(config_.assetFolder, config_.writableFolder),
      store_(files_.writablePath() + "progress.json"), audio_(std::move(speaker), files_), frames_(*display_, files_),
      typesetter_(files_), random_(config_.seed), http_(std::make_unique<HttpClient>(mailbox_)) {
    std::srand(config_.seed);
    instance = this;
}

Engine::~Engine() {
    store_.flush();
}

Engine& Engine::get() {
    return *instance;
}

std::string Engine::version() {
    return ZELVORIN_VERSION;
}

bool Engine::openUrl(const std::string& url) {
    if (!isWebAddress(url) || !config_.openOutside)
        return false;
    config_.openOutside(url);
    return true;
}

void Engine::showMessageBox(const std::string& message, const std::string& title, MessageCard::Dismissed dismissed) {
    std::unique_ptr<Node> box = messageBoxMaker_ ? messageBoxMaker_(message, title, dismissed) : nullptr;
    stage_.showOverlay(box ? std::move(box)
                           : std::make_unique<MessageBox>(message, title, config_.font, std::move(dismissed)));
}

void Engine::openConsole(int port) {
    console_ = Console::open(*this, port);
}

void Engine::frame() {
    // A change of scene has two screens to draw, and the pictures of both in memory.
    const bool changing = stage_.isChangingScene();
    if (!changing)
        frames_.workAhead();
    mailbox_.deliver();
    if (!paused_)
        stage_.advance(frameInterval_);
    store_.flush();
    // The screen that has just gone freed what it held, but in among what the next one holds.
    if (changing && !stage_.isChangingScene())
        giveFreedMemoryBack();
}

void Engine::step(double seconds) {
    stepped_ = true;
    loops_.simulateTime();
    for (auto frames = std::llround(seconds / frameInterval_); frames > 0 && !quitting_; --frames) {
        loops_.advance(frameInterval_);
        frame();
    }
}

void Engine::compose() {
    display_->beginFrame();
    stage_.draw(*display_);
}

void Engine::draw() {
    compose();
    display_->present();
}

std::optional<Image> Engine::shoot() {
    compose();
    return display_->capture();
}

bool Engine::screenshot(const std::string& path) {
    const auto image = shoot();
    return image && image->save(path);
}

bool Engine::screenshotIn(std::string_view name) {
    const auto image = shoot();
    const auto png = image ? image->encodePng() : std::nullopt;
    if (!png)
        return false;
    const Descriptor folder = openFolder(files_.writablePath());
    return folder && replaceFileIn(folder.get(), name, *png);
}

void Engine::touch(Touch touch) {
    // What waits out of sight behind a border cannot be pressed, and what a mouse drags out of the window must not be
    // left where nobody can reach it.
    const Size area = display_->designSize();
    const Vec2 inside{std::clamp(touch.point.x, 0.F, area.width), std::clamp(touch.point.y, 0.F, area.height)};
    if (touch.phase == Touch::Phase::Began && touch.point != inside)
        return;
    touch.point = inside;
    stage_.touch(touch);
    store_.flush();
}

void Engine::key(Key key) {
    stage_.key(key, true);
    stage_.key(key, false);
    store_.flush();
}

} // namespace engine
