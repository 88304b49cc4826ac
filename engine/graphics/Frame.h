#pragma once

#include "engine/base/Worker.h"
#include "engine/graphics/Display.h"

#include <array>
#include <deque>
#include <future>
#include <list>
#include <map>
#include <string>

namespace engine {

class Files;

/// One named picture: a piece of a texture. An atlas leaves transparent margins out, so the piece can be the smaller.
struct Frame {
    std::string name;
    std::shared_ptr<const Texture> texture;
    /// The piece's pixels in the texture, counted from its top left.
    Rect source;
    Size size;
    /// Where the piece's lower left corner lies in the whole picture.
    Vec2 offset;

    /// The picture with its middle on the origin of `toScreen`.
    Quad quad(const Transform& toScreen, Color color) const;
};

/// Null stands for no picture.
using FrameRef = std::shared_ptr<const Frame>;

/// The frames of the loaded atlases, by name. A frame that is in use outlives its atlas.
///
/// An atlas's picture is decoded a band of rows at a time, on another thread, and each band goes into the texture as
/// soon as it is decoded, so that beside the textures there are never more than a few bands in memory. The next atlas
/// to be loaded and the one after it are decoded at once, each on a thread of its own.
class FrameCache {
public:
    FrameCache(Display& display, const Files& files) : display_(display), files_(files) {}

    /// Loads `path`.plist and `path`.png, unless they are loaded already. Missing files are logged.
    void loadAtlas(const std::string& path);
    /// Has it readied ahead, in the order asked, so that a later `loadAtlas` has little left to do.
    void prepareAtlas(const std::string& path);
    /// Once a frame: takes the next prepared atlas on, which is most of the time of loading it: makes its texture, or
    /// puts in the bands that are decoded.
    void workAhead();
    void unloadAtlas(const std::string& path);

    FrameRef find(const std::string& name) const;
    /// A frame of a whole picture file, read afresh. Null when the file is no picture.
    FrameRef fromFile(const std::string& path) const;
    FrameRef fromImage(const Image& image, std::string name) const;

private:
    /// The files of an atlas, which only the decoder's jobs read, from the first job until the last band.
    struct Reading {
        std::string picture;
        std::string list;
        std::unique_ptr<ImageRows> rows;
    };
    /// What the decoder reads first: the frames, which have no texture yet, and the picture's size.
    struct Opened {
        std::vector<Frame> frames;
        bool listRead = false;
        /// Both 0 when the file is no picture.
        int width = 0;
        int height = 0;
    };
    /// An atlas on its way in. The decoder opens its files when it is first worked on, and then decodes only a few
    /// bands ahead of those that are in its texture.
    struct Prepared {
        std::string path;
        Worker* decoder = nullptr;
        std::shared_ptr<Reading> reading;
        std::future<Opened> opening;
        std::optional<Opened> opened;
        /// Asked for and not yet in the texture, top first.
        std::deque<std::future<std::optional<Image>>> bands;
        int askedRows = 0;
        std::shared_ptr<const Texture> texture;
        int filledRows = 0;
        bool broken = false;

        /// Broken, or wholly in its texture.
        bool ready() const { return broken || (opened && filledRows == opened->height); }
    };

    /// Takes the next step, if it can be taken without waiting, or else after waiting when `wait`. False when there was
    /// none to take, or when it would make the texture and `mayMakeTexture` is false.
    bool advance(Prepared& atlas, bool wait, bool mayMakeTexture);
    void askForBands(Prepared& atlas);
    static Opened open(Reading& reading);
    /// The job's result, which only a running decoder makes.
    template <class Job>
    auto onDecoder(const Prepared& atlas, Job job) -> std::future<decltype(job(std::declval<Reading&>()))>;

    Display& display_;
    const Files& files_;
    std::map<std::string, FrameRef> frames_;
    std::map<std::string, std::vector<std::string>> namesByAtlas_;
    std::array<Worker, 2> decoders_;
    std::size_t preparedCount_ = 0;
    /// Goes before the workers do, which then skip what they have not begun.
    std::list<Prepared> prepared_;
};

} // namespace engine
