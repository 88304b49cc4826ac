#include "engine/graphics/Frame.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <pugixml.hpp>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// The rows of an atlas that are decoded, and put into its texture, at a time: two megabytes of the widest.
constexpr int kBandRows = 256;
/// How many bands of an atlas may be decoded before its texture has taken them. The texture of the next atlas takes
/// them every frame; the atlas after it may run further ahead, as it waits for its turn.
constexpr std::size_t kBandsAhead = 2;
constexpr std::size_t kBandsBeforeTexture = 3;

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
    while (advance(*found, true, true)) {
    }
    Prepared atlas = std::move(*found);
    prepared_.erase(found);
    if (atlas.broken) {
        log::error("cannot load the atlas {}", path);
        return;
    }
    auto& names = namesByAtlas_[path];
    for (Frame& frame : atlas.opened->frames) {
        names.push_back(frame.name);
        frame.texture = atlas.texture;
        auto loaded = std::make_shared<Frame>(std::move(frame));
        frames_[loaded->name] = std::move(loaded);
    }
}

void FrameCache::prepareAtlas(const std::string& path) {
    if (namesByAtlas_.contains(path) || std::ranges::count(prepared_, path, &Prepared::path) > 0)
        return;
    prepared_.push_back({.path = path,
                         .decoder = &decoders_[preparedCount_++ % decoders_.size()],
                         .reading = std::make_shared<Reading>(
                             Reading{files_.resolve(path + ".png"), files_.resolve(path + ".plist")})});
}

void FrameCache::workAhead() {
    auto atlas = prepared_.begin();
    if (atlas == prepared_.end())
        return;
    // A texture is made blank, which takes a frame's time, so only one is made a frame.
    const bool textured = atlas->texture != nullptr;
    while (advance(*atlas, false, true) && (textured || !atlas->texture)) {
    }
    // The one after is decoded a few bands ahead, on the other decoder, but gets its texture only once it is next: the
    // splash then makes only the loading screen's, and leaves the rest to the screen that loads them.
    if (++atlas != prepared_.end())
        advance(*atlas, false, false);
}

bool FrameCache::advance(Prepared& atlas, bool wait, bool mayMakeTexture) {
    const auto canTake = [wait](const auto& future) {
        return wait || future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    if (atlas.ready())
        return false;
    if (!atlas.opened) {
        if (!atlas.opening.valid())
            atlas.opening = onDecoder(atlas, open);
        if (!canTake(atlas.opening))
            return false;
        atlas.opened = atlas.opening.get();
        atlas.broken = !atlas.opened->listRead || atlas.opened->height == 0;
        if (atlas.broken)
            return false;
        askForBands(atlas);
        return true;
    }
    askForBands(atlas);
    if (atlas.bands.empty() || (!atlas.texture && !mayMakeTexture) || !canTake(atlas.bands.front()))
        return false;
    const std::optional<Image> band = atlas.bands.front().get();
    atlas.bands.pop_front();
    atlas.broken = !band;
    if (atlas.broken) {
        atlas.reading.reset();
        return false;
    }
    if (!atlas.texture)
        atlas.texture = display_.makeTextureFor(Image{atlas.opened->width, atlas.opened->height, {}});
    display_.fill(*atlas.texture, *band, atlas.filledRows);
    atlas.filledRows += band->height;
    askForBands(atlas);
    if (atlas.ready())
        atlas.reading.reset();
    return true;
}

void FrameCache::askForBands(Prepared& atlas) {
    const std::size_t ahead = atlas.texture ? kBandsAhead : kBandsBeforeTexture;
    for (; atlas.bands.size() < ahead && atlas.askedRows < atlas.opened->height; atlas.askedRows += kBandRows)
        atlas.bands.push_back(onDecoder(atlas, [](Reading& reading) { return reading.rows->read(kBandRows); }));
}

template <class Job>
auto FrameCache::onDecoder(const Prepared& atlas, Job job) -> std::future<decltype(job(std::declval<Reading&>()))> {
    using Result = decltype(job(std::declval<Reading&>()));
    const auto task = std::make_shared<std::packaged_task<Result(Reading&)>>(std::move(job));
    auto result = task->get_future();
    atlas.decoder->post([task, wanted = std::weak_ptr(atlas.reading)] {
        if (const auto reading = wanted.lock())
            (*task)(*reading);
    });
    return result;
}

FrameCache::Opened FrameCache::open(Reading& reading) {
    Opened atlas;
    pugi::xml_document document;
    atlas.listRead = static_cast<bool>(document.load_file(reading.list.c_str()));
    for (const pugi::xml_node key : valueOf(document.child("plist").child("dict"), "frames").children("key"))
        atlas.frames.push_back(readFrame(key));
    if (atlas.listRead)
        reading.rows = ImageRows::open(reading.picture);
    if (reading.rows) {
        atlas.width = reading.rows->width();
        atlas.height = reading.rows->height();
    }
    return atlas;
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
    display_.fill(*texture, image, 0);
    const Size size = texture->size;
    return std::make_shared<Frame>(Frame{std::move(name), texture, {0, 0, size.width, size.height}, size, {}});
}

} // namespace engine
