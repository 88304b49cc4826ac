/*
 * Finds pictures by name and builds sprites and buttons from them. Lookups go through `frame`,
 * which asks `lookUp` for the picture in the current mode and logs a miss. A button's pressed look
 * is the same frame, shrunk, greyed and moved so that one chosen point stays put. In atlas mode a
 * pack has to be loaded before its names can be found.
 */
#include "game/core/KirwaRes.h"

#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Particles.h"

#include <algorithm>

namespace game {
namespace {

FrameRef lookUp(const std::string& name, KirwaRes::Source source) {
    const FrameCache& frames = Engine::get().frames();
    if (source == KirwaRes::Source::PlainFile)
        return frames.fromFile(name);
    switch (KirwaRes::mode) {
    case KirwaRes::Mode::LooseFiles:
        return frames.fromFile("gfx/" + name);
    case KirwaRes::Mode::AtlasFrames:
        return frames.find(name);
    case KirwaRes::Mode::FixedPicture:
        return frames.fromFile(Engine::get().files().writablePath() + "SceneRead/BGScene.png");
    }
    // Reached only when `mode` holds a value outside its enumerators.
    return nullptr;
}

std::unique_ptr<Sprite> pressedImage(const FrameRef& frame, KirwaRes::PositionType type) {
    auto image = std::make_unique<Sprite>(frame);
    image->setScale(0.9F);
    image->setColor({166, 166, 166});
    image->setPosition(KirwaRes::getButtonPosition(*image, type));
    return image;
}

} // namespace

// Does nothing in the other modes, so screens can call it whatever the mode is.
void KirwaRes::loadTexturePack(const std::string& name) {
    if (mode == Mode::AtlasFrames)
        Engine::get().frames().loadAtlas("tpack/" + name);
}

void KirwaRes::prepareTexturePack(const std::string& name) {
    if (mode == Mode::AtlasFrames)
        Engine::get().frames().prepareAtlas("tpack/" + name);
}

void KirwaRes::unloadTexturePack(const std::string& name) {
    if (mode == Mode::AtlasFrames)
        Engine::get().frames().unloadAtlas("tpack/" + name);
}

FrameRef KirwaRes::frame(const std::string& name, Source source) {
    FrameRef found = lookUp(name, source);
    if (!found)
        log::error("there is no picture {}", name);
    return found;
}

std::unique_ptr<Sprite> KirwaRes::createSprite(const std::string& name, Source source) {
    return std::make_unique<Sprite>(frame(name, source));
}

void KirwaRes::initSprite(Sprite& sprite, const std::string& name, Source source) {
    if (FrameRef found = frame(name, source))
        sprite.setFrame(std::move(found));
}

std::unique_ptr<Button> KirwaRes::createButton(const std::string& name, PositionType type, Source source) {
    // `nullptr` makes an empty callback, and the four arguments pick the overload below.
    return createButton(name, nullptr, type, source);
}

std::unique_ptr<Button> KirwaRes::createButton(const std::string& name, MenuItem::Callback callback, PositionType type,
                                               Source source) {
    // One lookup serves both images, so a missing picture is logged once.
    const FrameRef picture = frame(name, source);
    return std::make_unique<Button>(std::make_unique<Sprite>(picture), pressedImage(picture, type),
                                    std::move(callback));
}

std::unique_ptr<Button> KirwaRes::createButton(const std::string& name, const std::string& disabledName,
                                               MenuItem::Callback callback, PositionType type, Source source) {
    // The empty sprites are placeholders, which `initButton` replaces at once.
    auto button = std::make_unique<Button>(std::make_unique<Sprite>(), std::make_unique<Sprite>());
    initButton(*button, name, disabledName, std::move(callback), type, source);
    return button;
}

void KirwaRes::initButton(Button& button, const std::string& name, MenuItem::Callback callback, PositionType type,
                          Source source) {
    // The normal picture also serves as the disabled one. It is looked up a second time for that,
    // so a missing name is logged twice.
    initButton(button, name, name, std::move(callback), type, source);
}

void KirwaRes::initButton(Button& button, const std::string& name, const std::string& disabledName,
                          MenuItem::Callback callback, PositionType type, Source source) {
    // Unlike `initSprite`, this replaces the images even when the name is not found.
    const FrameRef picture = frame(name, source);
    button.setImages(std::make_unique<Sprite>(picture), pressedImage(picture, type),
                     createSprite(disabledName, source));
    button.setCallback(std::move(callback));
}

Vec2 KirwaRes::getButtonPosition(const Sprite& sprite, PositionType type) {
    // The order must follow `PositionType`, and the shares belong to the 0.9 scale in
    // `pressedImage`, which leaves a tenth of the size free. For TopRight on a 200 by 100 picture
    // the corner goes to (20, 10), so the 180 by 90 image still ends at (200, 100).
    constexpr std::array<Vec2, 9> kShares{{{0.05F, 0.05F},
                                           {0.05F, 0.1F},
                                           {0.1F, 0.1F},
                                           {0.1F, 0.05F},
                                           {0.1F, 0},
                                           {0.05F, 0},
                                           {0, 0},
                                           {0, 0.05F},
                                           {0, 0.1F}}};
    // A type past the end of the table gets the last entry, TopLeft.
    const Vec2 share = kShares[std::min(static_cast<std::size_t>(type), kShares.size() - 1)];
    return {share.x * sprite.size().width, share.y * sprite.size().height};
}

void KirwaRes::setParticleTexture(Particles& particles, int kind, const std::string& name) {
    // In FixedPicture mode the particles keep the frame they have.
    if (kind >= 0 && kind <= 10 && (mode == Mode::LooseFiles || mode == Mode::AtlasFrames))
        particles.setFrame(frame(name));
}

} // namespace game
