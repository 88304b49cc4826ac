#include "engine/graphics/Frame.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <pugixml.hpp>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// In a property list's dictionary each value follows its key.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view name) {
    for (const pugi::xml_node key : dictionary.children("key"))
        if (name == key.child_value())
            return key.next_sibling();
    return {};
}

/// Without its texture.
Frame readFrame(pugi::xml_node key) {
    const auto number = [&](std::string_view name) { return valueOf(key.next_sibling(), name).text().as_float(); };
    return {.name = key.child_value(),
            .source = {number("x"), number("y"), number("width"), number("height")},
            .size = {number("sourceWidth"), number("sourceHeight")},
            .offset = {number("left"), number("sourceHeight") - number("top") - number("height")}};
}

} // namespace

Quad Frame::quad(const Transform& toScreen, Color color) const {
    Quad quad =
        Quad::of(Rect{offset.x, offset.y, source.width, source.height}.movedBy(-size.center()), toScreen, color);
    quad.texture = texture.get();
    quad.source = source;
    return quad;
}

void FrameCache::loadAtlas(const std::string& path) {
    if (namesByAtlas_.contains(path))
        return;
    prepareAtlas(path);
    const auto found = std::ranges::find(prepared_, path, &Prepared::path);
    Prepared atlas = std::move(*found);
    prepared_.erase(found);
    const Decoded& decoded = atlas.decoded.get();
    if (!decoded.image || !decoded.listRead) {
        log::error("cannot load the atlas {}", path);
        return;
    }
    makeTexture(atlas);
    fill(atlas);
    auto& names = namesByAtlas_[path];
    for (const Frame& frame : decoded.frames) {
        names.push_back(frame.name);
        auto loaded = std::make_shared<Frame>(frame);
        loaded->texture = atlas.texture;
        frames_[frame.name] = std::move(loaded);
    }
}

FrameCache::Decoded FrameCache::decode(const std::string& picture, const std::string& list) {
    Decoded atlas{.image = Image::load(picture)};
    pugi::xml_document document;
    atlas.listRead = static_cast<bool>(document.load_file(list.c_str()));
    for (const pugi::xml_node key : valueOf(document.child("plist").child("dict"), "frames").children("key"))
        atlas.frames.push_back(readFrame(key));
    return atlas;
}

void FrameCache::prepareAtlas(const std::string& path) {
    if (namesByAtlas_.contains(path) || std::ranges::count(prepared_, path, &Prepared::path) > 0)
        return;
    const auto decode = std::make_shared<std::packaged_task<Decoded()>>(
        [picture = files_.resolve(path + ".png"), list = files_.resolve(path + ".plist")] {
            return FrameCache::decode(picture, list);
        });
    prepared_.push_back({.path = path, .decode = decode, .decoded = decode->get_future()});
    decoder_.post([wanted = std::weak_ptr(decode)] {
        if (const auto task = wanted.lock())
            (*task)();
    });
}

void FrameCache::workAhead() {
    if (prepared_.empty() || prepared_.front().decoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    Prepared& atlas = prepared_.front();
    const std::optional<Image>& image = atlas.decoded.get().image;
    if (!image || atlas.filled)
        return;
    if (!atlas.texture)
        makeTexture(atlas);
    else
        fill(atlas);
}

void FrameCache::makeTexture(Prepared& atlas) {
    if (!atlas.texture)
        atlas.texture = display_.makeTextureFor(*atlas.decoded.get().image);
}

void FrameCache::fill(Prepared& atlas) {
    if (!std::exchange(atlas.filled, true))
        display_.fill(*atlas.texture, *atlas.decoded.get().image);
}

void FrameCache::unloadAtlas(const std::string& path) {
    if (const auto atlas = namesByAtlas_.extract(path))
        for (const std::string& name : atlas.mapped())
            frames_.erase(name);
}

FrameRef FrameCache::find(const std::string& name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second;
}

FrameRef FrameCache::fromFile(const std::string& path) const {
    const auto image = Image::load(files_.resolve(path));
    return image ? fromImage(*image, path) : nullptr;
}

FrameRef FrameCache::fromImage(const Image& image, std::string name) const {
    const auto texture = display_.makeTextureFor(image);
    display_.fill(*texture, image);
    const Size size = texture->size;
    return std::make_shared<Frame>(Frame{std::move(name), texture, {0, 0, size.width, size.height}, size, {}});
}

} // namespace engine
