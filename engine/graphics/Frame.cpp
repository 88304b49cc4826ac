#include "engine/graphics/Frame.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <pugixml.hpp>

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
    pugi::xml_document list;
    const auto prepared = prepared_.extract(path);
    auto image = prepared ? prepared.mapped().image.get() : Image::load(files_.resolve(path + ".png"));
    if (!image || !list.load_file(files_.resolve(path + ".plist").c_str())) {
        log::error("cannot load the atlas {}", path);
        return;
    }
    const auto texture = display_.makeTexture(*image);
    // Even giving so much memory back takes milliseconds.
    decoder_.post([spent = std::move(image)] {});
    auto& names = namesByAtlas_[path];
    for (const pugi::xml_node key : valueOf(list.child("plist").child("dict"), "frames").children("key")) {
        names.emplace_back(key.child_value());
        frames_[names.back()] = std::make_shared<Frame>(readFrame(key, texture));
    }
}

void FrameCache::prepareAtlas(const std::string& path) {
    if (namesByAtlas_.contains(path) || prepared_.contains(path))
        return;
    const auto task = std::make_shared<std::packaged_task<std::optional<Image>()>>(
        [file = files_.resolve(path + ".png")] { return Image::load(file); });
    prepared_[path] = {task, task->get_future()};
    decoder_.post([wanted = std::weak_ptr(task)] {
        if (const auto decode = wanted.lock())
            (*decode)();
    });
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
    const auto texture = display_.makeTexture(image);
    const Size size = texture->size;
    return std::make_shared<Frame>(Frame{std::move(name), texture, {0, 0, size.width, size.height}, size, {}});
}

} // namespace engine
