#pragma once

namespace engine {

class Display;
class FrameCache;
class Typesetter;

/// What a node is made with before it joins a scene: the display, whose size a layer takes, and the frames and the
/// typesetter that a text is set with. The engine lends them for as long as it lives, so that nodes need not know the
/// engine. The stage is not here: a node reaches it through its scene.
class Workshop {
public:
    /// Lends these until it is destroyed. There is one at a time.
    Workshop(Display& display, FrameCache& frames, Typesetter& typesetter);
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;
    ~Workshop();

    /// The one that is lent. There must be one.
    static const Workshop& current();

    Display& display() const { return display_; }
    FrameCache& frames() const { return frames_; }
    Typesetter& typesetter() const { return typesetter_; }

private:
    Display& display_;
    FrameCache& frames_;
    Typesetter& typesetter_;
};

} // namespace engine
