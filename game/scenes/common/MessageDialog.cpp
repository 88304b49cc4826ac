#include "game/scenes/common/MessageDialog.h"

#include "engine/app/Engine.h"
#include "game/scenes/common/Screen.h"

namespace game {
namespace {

constexpr auto kBox = "BoxMessage.png";
constexpr Color kDim{0, 0, 0, 150};
constexpr Color kInk{91, 58, 54};

/// A line of text on the card. Places are counted from the card's middle.
struct Line {
    Vec2 place;
    Size box;
    float size;
};
// The title may have two lines, below the globe at the card's top. Alone, it stands in the middle of the room below the
// globe. The OK button covers the middle of the card's lower edge.
constexpr Line kTitle{.place = {0, 12}, .box = {570, 110}, .size = 38};
constexpr Line kMessage{.place = {0, -72}, .box = {570, 60}, .size = 30};
constexpr Line kTitleAlone{.place = {0, -24}, .box = {570, 170}, .size = 38};
constexpr Vec2 kOkButton{0, -196};

} // namespace

MessageDialog::MessageDialog(const std::string& message, const std::string& title) : ColorLayer(kDim) {
    const Vec2 middle = size().center();
    addPicture(*this, kBox, middle);
    for (const auto& [text, line] :
         {std::pair{title, message.empty() ? kTitleAlone : kTitle}, std::pair{message, kMessage}})
        if (!text.empty())
            addText(*this, text, line.size, line.box, kInk, middle + line.place);
    Menu* menu = add(std::make_unique<Menu>());
    addButton(*menu, "ButtonOk1.png", middle + kOkButton, [this] {
        playTouchSound();
        removeFromParent();
    });
    listenToKeys();
}

std::unique_ptr<Node> MessageDialog::make(const std::string& message, const std::string& title) {
    if (!Engine::get().frames().find(kBox))
        return nullptr;
    return std::make_unique<MessageDialog>(message, title);
}

} // namespace game
