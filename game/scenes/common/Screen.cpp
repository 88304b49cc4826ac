/*
 * Places, creates and animates the pieces that screens share. A layout position goes through an
 * anchoring function, which adds the margin from GlobalVar::relativeSize, and then into an add
 * function, which gives the new node to its parent and returns a plain pointer. The parent owns
 * the node, so the pointer must not outlive it there. squeeze, hop and playSound only describe a
 * step, which takes effect when a node runs it.
 */
#include "game/scenes/common/Screen.h"

#include <algorithm>

namespace game {

void listenToInput(Layer& layer) {
    layer.listenToTouches();
    layer.listenToKeys();
}

Vec2 centred(Vec2 place) {
    return place + GlobalVar::relativeSize;
}

Rect centredArea(const Rect& area) {
    return area.movedBy(GlobalVar::relativeSize);
}

Vec2 rightAnchored(Vec2 place) {
    // The margin is that of one side, so the right edge lies two margins further out. With a
    // margin of 100, 950 becomes 1150 of 1224, still 74 from the edge. The height is left alone.
    return place + Vec2{2 * GlobalVar::relativeSize.x, 0};
}

std::string inLanguage(std::string name) {
    // The dot in the search ties the mark to the extension, and only three characters are
    // replaced: "Panel1_ID.png" becomes "Panel1_EN.png". A name without the mark comes back
    // unchanged.
    if (const auto suffix = name.rfind("_ID.");
        suffix != std::string::npos && CustomVar::getBahasa() == LanguageId::English)
        name.replace(suffix, 3, "_EN");
    return name;
}

Sprite* addPicture(Node& parent, FrameRef frame, Vec2 position, int zOrder) {
    Sprite* picture = parent.add(std::make_unique<Sprite>(std::move(frame)), zOrder);
    picture->setPosition(position);
    return picture;
}

Sprite* addPicture(Node& parent, const std::string& name, Vec2 position, int zOrder) {
    return addPicture(parent, KirwaRes::frame(name), position, zOrder);
}

Sprite* addLoosePicture(Node& parent, const std::string& file, Vec2 position, int zOrder) {
    return addPicture(parent, KirwaRes::frame(file, KirwaRes::Source::PlainFile), position, zOrder);
}

Label* addText(Node& parent, std::string text, float size, Size box, Color color, Vec2 position, int zOrder) {
    Label* label = parent.add(std::make_unique<Label>(std::move(text), TextStyle{kFont, size, box}, color), zOrder);
    label->setPosition(position);
    return label;
}

ColorLayer* addDimLayer(Node& parent, int opacity, int zOrder) {
    ColorLayer* layer = parent.add(std::make_unique<ColorLayer>(kBlack), zOrder);
    layer->setOpacity(opacity);
    return layer;
}

std::unique_ptr<Button> makeButton(const std::string& normal, std::function<void()> onPress) {
    std::string pressed = normal;
    // Only the last 1 changes, as in "ButtonHome1.png" to "ButtonHome2.png". A name without a 1
    // shows the same picture in both states.
    if (const auto digit = pressed.rfind('1'); digit != std::string::npos)
        pressed[digit] = '2';
    auto button = std::make_unique<Button>(KirwaRes::createSprite(normal), KirwaRes::createSprite(pressed));
    // Calling an empty std::function throws, so a button made without an action gets no callback
    // at all.
    if (onPress)
        button->setCallback([onPress = std::move(onPress)](MenuItem&) { onPress(); });
    return button;
}

Button* addButton(Menu& menu, const std::string& normal, Vec2 position, std::function<void()> onPress) {
    Button* button = menu.add(makeButton(normal, std::move(onPress)));
    button->setPosition(position);
    return button;
}

void playTouchSound() {
    KirwaAudio::playEffect("sfx/touch");
}

void playMissSound() {
    KirwaAudio::playEffect("sfx/bendabalik");
}

bool isTouched(const Node& node, Vec2 point) {
    return node.isVisible() && node.boundingBox().contains(point);
}

void keepWithin(Node& node, Vec2 lowerLeft, Vec2 upperRight) {
    const Vec2 place = node.position();
    // The corners must be in order on both axes, because std::clamp is undefined when the lower
    // bound exceeds the upper.
    const Vec2 kept{std::clamp(place.x, lowerLeft.x, upperRight.x), std::clamp(place.y, lowerLeft.y, upperRight.y)};
    if (kept != place)
        node.setPosition(kept);
}

Action squeeze(float scale) {
    // The scales are absolute, so a squeeze that starts in the middle of another still ends at
    // `scale`. The low point is 0.5 whatever `scale` is.
    return sequence(scaleTo(0.15F, scale), scaleTo(0.1F, 0.5F), scaleTo(0.075F, scale));
}

Action hop(float seconds, float height) {
    return jumpBy(seconds, {}, height, 1);
}

Action playSound(std::string name) {
    return call([name = std::move(name)] { KirwaAudio::playEffect(name); });
}

void after(Node& node, float seconds, std::function<void()> step) {
    node.run(sequence(delay(seconds), call(std::move(step))));
}

} // namespace game
