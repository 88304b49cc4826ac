#pragma once

#include "engine/base/Worker.h"
#include "engine/graphics/Display.h"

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
class FrameCache {
public:
    FrameCache(Display& display, const Files& files) : display_(display), files_(files) {}

    /// Loads `path`.plist and `path`.png, unless they are loaded already. Missing files are logged.
    void loadAtlas(const std::string& path);
    /// Has it decoded on another thread, in the order asked, so that a later `loadAtlas` has little left to do.
    void prepareAtlas(const std::string& path);
    /// Once a frame: takes the next prepared atlas a step on towards its texture, which is most of the time of loading
    /// it.
    void workAhead();
    void unloadAtlas(const std::string& path);

    FrameRef find(const std::string& name) const;
    /// A frame of a whole picture file, read afresh. Null when the file is no picture.
    FrameRef fromFile(const std::string& path) const;
    FrameRef fromImage(const Image& image, std::string name) const;

private:
    /// What the decoder makes of an atlas's two files. The frames have no texture yet.
    struct Decoded {
        std::optional<Image> image;
        std::vector<Frame> frames;
        bool listRead = false;
    };
    /// An atlas on its way in. Each frame `workAhead` takes it one step on: a texture, then its pixels.
    struct Prepared {
        std::string path;
        std::shared_ptr<std::packaged_task<Decoded()>> decode;
        std::shared_future<Decoded> decoded;
        std::shared_ptr<const Texture> texture;
        bool filled = false;
    };

    static Decoded decode(const std::string& picture, const std::string& list);
    /// Once.
    void makeTexture(Prepared& atlas);
    /// Once.
    void fill(Prepared& atlas);

    Display& display_;
    const Files& files_;
    std::map<std::string, FrameRef> frames_;
    std::map<std::string, std::vector<std::string>> namesByAtlas_;
    Worker decoder_;
    /// Goes before the workers do, which then skip what they have not begun.
    std::list<Prepared> prepared_;
};

} // namespace engine
