#include "engine/graphics/Frame.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <pugixml.hpp>

#include <algorithm>

namespace engine {
namespace {

/// In a property list's dictionary each value follows its key.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view name) {
    for (const pugi::xml_node key : dictionary.children("key"))
        if (name == key.child_value())
            return key.next_sibling();
    return {};
}

Frame readFrame(pugi::xml_node key, std::shared_ptr<const Texture> texture) {
    const auto number = [&](std::string_view name) { return valueOf(key.next_sibling(), name).text().as_float(); };
    return {.name = key.child_value(),
            .texture = std::move(texture),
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
    const Prepared atlas = std::move(*found);
    prepared_.erase(found);
    const std::optional<Image>& image = atlas.image.get();
    pugi::xml_document list;
    if (!image || !list.load_file(files_.resolve(path + ".plist").c_str())) {
        log::error("cannot load the atlas {}", path);
        return;
    }
    const auto texture = atlas.texture ? atlas.texture : display_.makeTextureFor(*image);
    display_.fill(*texture, *image);
    auto& names = namesByAtlas_[path];
    for (const pugi::xml_node key : valueOf(list.child("plist").child("dict"), "frames").children("key")) {
        names.emplace_back(key.child_value());
        frames_[names.back()] = std::make_shared<Frame>(readFrame(key, texture));
    }
}

void FrameCache::prepareAtlas(const std::string& path) {
    if (namesByAtlas_.contains(path) || std::ranges::count(prepared_, path, &Prepared::path) > 0)
        return;
    const auto decode = std::make_shared<std::packaged_task<std::optional<Image>()>>(
        [file = files_.resolve(path + ".png")] { return Image::load(file); });
    prepared_.push_back({path, decode, decode->get_future()});
    decoder_.post([wanted = std::weak_ptr(decode)] {
        if (const auto task = wanted.lock())
            (*task)();
    });
}

void FrameCache::workAhead() {
    if (prepared_.empty())
        return;
    Prepared& next = prepared_.front();
    if (!next.texture && next.image.wait_for(std::chrono::seconds(0)) == std::future_status::ready && next.image.get())
        next.texture = display_.makeTextureFor(*next.image.get());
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
