#pragma once

#include "game/core/Prelude.h"

namespace engine {
class Particles;
}

namespace game {

/// Turns names into pictures and buttons, and loads the atlases. A picture that cannot be found is logged by name and
/// comes out empty, so no screen has to check.
class KirwaRes {
public:
    enum class Mode {
        /// Each name is a file under "gfx/".
        LooseFiles,
        /// Each name is a frame of a loaded atlas. The game runs in this mode.
        AtlasFrames,
        /// Every name gives one file of the writable folder.
        FixedPicture,
    };
    static inline Mode mode = Mode::AtlasFrames;

    /// The point of a generated button that its shrunken, pressed image keeps.
    enum class PositionType { Center, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, TopLeft };
    /// Whether a name goes through the mode, or is the path of a loose file.
    enum class Source { Named, PlainFile };

    static void loadTexturePack(const std::string& name);
    /// Gets the pack ready beside the frames, so that loading it later holds none of them up.
    static void prepareTexturePack(const std::string& name);
    static void unloadTexturePack(const std::string& name);

    static FrameRef frame(const std::string& name, Source source = Source::Named);
    static std::unique_ptr<Sprite> createSprite(const std::string& name, Source source = Source::Named);
    /// Gives a picture another image. A name that cannot be found leaves it as it is.
    static void initSprite(Sprite& sprite, const std::string& name, Source source = Source::Named);

    /// A button from one picture, which is smaller and grey while it is pressed.
    static std::unique_ptr<Button> createButton(const std::string& name, PositionType type, Source source);
    static std::unique_ptr<Button> createButton(const std::string& name, MenuItem::Callback callback, PositionType type,
                                                Source source);
    static std::unique_ptr<Button> createButton(const std::string& name, const std::string& disabledName,
                                                MenuItem::Callback callback, PositionType type, Source source);
    static void initButton(Button& button, const std::string& name, MenuItem::Callback callback, PositionType type,
                           Source source);
    static void initButton(Button& button, const std::string& name, const std::string& disabledName,
                           MenuItem::Callback callback, PositionType type, Source source);
    /// Where the pressed image's lower left corner lies in the button.
    static Vec2 getButtonPosition(const Sprite& sprite, PositionType type);

    /// Kinds of effect from 0 to 10 are all alike; any other leaves the particles as they are.
    static void setParticleTexture(Particles& particles, int kind, const std::string& name);
};

} // namespace game
