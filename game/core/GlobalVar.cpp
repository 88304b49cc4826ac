/*
 * Gives the screens shared static helpers for labels, node layout, random values and calls to the
 * device. The button helpers put two nodes in place, one on each image, so that a decoration shows
 * in both states of the button. Device calls mostly pass straight to `bridge`, while web links go
 * through one check that either opens the address or shows a message.
 */
#include "game/core/GlobalVar.h"

#include "engine/app/Engine.h"
#include "engine/net/Url.h"
#include "game/core/CustomVar.h"
#include "game/platform/Bridge.h"
#include "game/platform/Settings.h"

#include <algorithm>
#include <cstdlib>

namespace game {
namespace {

/// A negative number gets as many zeros as a number of one digit does.
std::string padded(int value, int digits) {
    // The `max` keeps a value longer than `digits` from asking for a negative count, which
    // `std::string` would take as a huge size. So 7 in three digits gives "007", and 1234 in two
    // stays "1234".
    const int length = value < 0 ? 1 : static_cast<int>(std::to_string(value).size());
    return std::string(std::max(digits - length, 0), '0') + std::to_string(value);
}

// Only scale, position and colour carry over to the copy. They are set before both are added,
// because ownership then moves away and `keepPlace` reads the position of each. The returned
// pointer stays good, since moving a `unique_ptr` does not move the object.
template <class T>
T* addWithCopy(std::unique_ptr<T> node, std::unique_ptr<T> copy, Button& button, bool keepPlace, float x, float y) {
    copy->setScale(node->scaleX(), node->scaleY());
    copy->setPosition(node->position());
    copy->setColor(node->color());
    T* added = node.get();
    GlobalVar::addChildNodeToButton(std::move(node), std::move(copy), button, keepPlace, x, y);
    return added;
}

} // namespace

void GlobalVar::setLabelWithValue(Label& label, int value, int digits) {
    if (digits >= 1 && digits <= 4)
        label.setText(padded(value, digits));
}

// Minutes are not split into hours: 3725 seconds give "62:05".
void GlobalVar::setLabelTimer(Label& label, int seconds) {
    label.setText(padded(seconds / 60, 2) + ':' + padded(seconds % 60, 2));
}

// The old anchor has to be read before it is replaced, as the shift is the difference times the
// size. On a 100 by 40 node, going from (0, 0) to (0.5, 0.5) shifts it by (50, 20).
void GlobalVar::setAnchor(Node& node, Vec2 anchor) {
    const Vec2 change = anchor - node.anchor();
    node.setAnchor(anchor);
    node.shift({change.x * node.size().width, change.y * node.size().height});
}

void GlobalVar::addChildNodeToButton(std::unique_ptr<Node> node, std::unique_ptr<Node> copy, Button& button,
                                     bool keepPlace, float x, float y) {
    button.pressedImage().passColorToChildren();
    // With `keepPlace`, a position beside the button becomes one inside it: for a 100 by 60 button
    // at (300, 200), a node at (310, 200) goes to (50, 30) + (10, 0) = (60, 30).
    for (Node* added : {button.normalImage().add(std::move(node)), button.pressedImage().add(std::move(copy))})
        added->setPosition(button.size().center() + (keepPlace ? added->position() - button.position() : Vec2{x, y}));
}

Sprite* GlobalVar::addChildNodeToButton(std::unique_ptr<Sprite> sprite, Button& button, bool keepPlace, float x,
                                        float y) {
    auto copy = std::make_unique<Sprite>(sprite->frame());
    return addWithCopy(std::move(sprite), std::move(copy), button, keepPlace, x, y);
}

Label* GlobalVar::addChildNodeToButton(std::unique_ptr<Label> label, Button& button, bool keepPlace, float x, float y) {
    auto copy = std::make_unique<Label>(label->text(), label->style());
    return addWithCopy(std::move(label), std::move(copy), button, keepPlace, x, y);
}

Rect GlobalVar::cloneBoundingBoxWithScale(const Node& node, float scale) {
    return cloneBoundingBoxWithScale(node, scale, scale, 0, 0);
}

Rect GlobalVar::cloneBoundingBoxWithScale(const Node& node, float scaleX, float scaleY, float dx, float dy) {
    return Rect::around(node.position() + Vec2{dx, dy}, {node.size().width * scaleX, node.size().height * scaleY});
}

void GlobalVar::layerCleanup(Node& layer) {
    layer.stopAllActions();
    layer.stopAllTimers();
    for (const auto& child : layer.children()) {
        child->stopAllActions();
        child->stopAllTimers();
    }
}

int GlobalVar::getRandom(int low, int high) {
    return Engine::get().random().between(low, high);
}

std::string GlobalVar::getRandomHuruf(int low, int high) {
    // Both ends are clamped, so -3 to 30 draws from the whole alphabet. The braces make a string
    // of one character.
    return {static_cast<char>('A' + getRandom(std::clamp(low, 0, 25), std::clamp(high, 0, 25)))};
}

void GlobalVar::shuffle(std::span<int> values) {
    // Each place swaps with itself or a later one. Dividing `rand()` by a bucket size keeps the
    // offset below the count left: with a RAND_MAX of 32767 and 5 left, the bucket is 6554 and the
    // largest offset 4. Adding 1 to `i`, rather than taking 1 from the size, keeps an empty span
    // from wrapping round.
    for (std::size_t i = 0; i + 1 < values.size(); ++i)
        std::swap(values[i], values[i + std::rand() / (RAND_MAX / (values.size() - i) + 1)]);
}

void GlobalVar::jniShowMail() {
    bridge::showMail();
}

void GlobalVar::jniShowRate() {
    bridge::showRate();
}

void GlobalVar::jniShowMore() {
    bridge::showMore();
}

void GlobalVar::jniExitApp() {
    Engine::get().audio().end();
    Engine::get().quit();
}

bool GlobalVar::jniIsTablet() {
    return bridge::isTablet();
}

void GlobalVar::jniCopyScreenshot(const std::string& name) {
    bridge::copyScreenshot((Engine::get().files().writablePath() + name).c_str(), name.c_str());
}

void GlobalVar::jniShowUrl(const std::string& url) {
    if (isWebAddress(url))
        Engine::get().openUrl(url);
    else
        sayLinkIsNotSet();
}

void GlobalVar::sayLinkIsNotSet(MessageCard::Dismissed then) {
    // Asks `CustomVar`, not the `language` copy. Any value but English gets the Indonesian text.
    const bool english = CustomVar::getBahasa() == LanguageId::English;
    Engine::get().showMessageBox("", english ? "This link is not set." : "Tautan ini belum diatur.", std::move(then));
}

void GlobalVar::jniShowFB() {
    jniShowUrl(settings().facebookPage);
}

void GlobalVar::jniShowInstagram() {
    jniShowUrl(settings().instagramPage);
}

void GlobalVar::jniShowTwitter() {
    jniShowUrl(settings().twitterPage);
}

void GlobalVar::jniShowGooglePlus() {
    jniShowUrl(settings().googlePlusPage);
}

void GlobalVar::jniOpenOtherApps(const std::string& package) {
    bridge::openOtherApps(package.c_str());
}

void GlobalVar::jniDisplayToast(const std::string& text, int duration) {
    bridge::displayToast(text.c_str(), duration);
}

bool GlobalVar::jniHasInternet() {
    return bridge::isInternetAvailable();
}

std::string GlobalVar::jniGetUUID() {
    return bridge::getUUID();
}

std::string GlobalVar::jniGetCountry() {
    return bridge::getCountry();
}

std::string GlobalVar::jniGetStringFromURL(const std::string& url) {
    return bridge::getStringFromURL(url.c_str());
}

std::string GlobalVar::jniGetPackageName() {
    return bridge::getPackageName();
}

std::string GlobalVar::jniGetVersion() {
    return Engine::version();
}

} // namespace game
