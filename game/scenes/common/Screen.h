#pragma once

#include "game/core/CustomVar.h"
#include "game/core/GlobalVar.h"
#include "game/core/KirwaAudio.h"
#include "game/core/KirwaRes.h"
#include "game/core/PopIn.h"
#include "game/platform/KirwaAnalytics.h"

// The small steps that every screen is built from.
namespace game {

/// The body of a screen's `scene()`: reports the screen, sets it up by constructing it, and puts it in a scene.
template <class Screen>
std::unique_ptr<Scene> makeScene(const char* name, int tag = 1) {
    KirwaAnalytics::logScreen(name);
    auto scene = std::make_unique<Scene>(name);
    scene->add(std::make_unique<Screen>())->setTag(tag);
    return scene;
}

/// Turns the layer's touch and key handlers on. The only key is the back key.
void listenToInput(Layer& layer);

// Screens are laid out in 1024 x 768. A place follows the middle, the right edge or the left edge of a wider screen.
Vec2 centred(Vec2 place);
Rect centredArea(const Rect& area);
Vec2 rightAnchored(Vec2 place);
constexpr Vec2 leftAnchored(Vec2 place) {
    return place;
}
inline constexpr Vec2 kMiddle{512, 384};

/// Takes the name of a picture with Indonesian words, and gives that of its "_EN" twin when the language is English.
std::string inLanguage(std::string name);

Sprite* addPicture(Node& parent, const std::string& name, Vec2 position, int zOrder = 0);
Sprite* addPicture(Node& parent, FrameRef frame, Vec2 position, int zOrder = 0);
/// A picture from a file of its own, such as those under "native_data/".
Sprite* addLoosePicture(Node& parent, const std::string& file, Vec2 position, int zOrder = 0);
/// A text in the game's font, centred in its box.
Label* addText(Node& parent, std::string text, float size, Size box, Color color, Vec2 position, int zOrder = 0);
/// Black over the whole screen.
ColorLayer* addDimLayer(Node& parent, int opacity, int zOrder);

/// Takes the name of the normal picture. That of the pressed picture has a 2 in place of its last 1.
std::unique_ptr<Button> makeButton(const std::string& normal, std::function<void()> onPress = {});
Button* addButton(Menu& menu, const std::string& normal, Vec2 position, std::function<void()> onPress);
/// What every button press sounds like. A button that leaves plays it last, after the closing has stopped all effects.
void playTouchSound();
/// What it sounds like when something is let go in the wrong place and goes back.
void playMissSound();

/// The node is shown and its box holds the point.
bool isTouched(const Node& node, Vec2 point);
/// Moves the node to the nearest place between two corners.
void keepWithin(Node& node, Vec2 lowerLeft, Vec2 upperRight);

/// How a picture that is no menu button answers a tap: it shrinks and springs back to `scale`.
Action squeeze(float scale = 1);
/// One jump on the spot.
Action hop(float seconds, float height);
/// A step that plays an effect once.
Action playSound(std::string name);
/// Does `step` after a wait, unless the node's actions are stopped first.
void after(Node& node, float seconds, std::function<void()> step);

} // namespace game
