#include "game/scenes/common/MessageDialog.h"

#include "engine/app/Engine.h"
#include "game/scenes/common/Screen.h"

namespace game {
namespace {

/// The dialogs' own box, with a badge at its top.
constexpr auto kBox = "BoxDialog.png";
constexpr auto kBadge = "MessageGlobe.png";
constexpr Color kDim{0, 0, 0, 150};
constexpr Color kInk{91, 58, 54};

/// A line of text on the card. Places are counted from the card's middle.
struct Line {
    Vec2 place;
    Size box;
    float size;
};
// The title may have two lines, below the badge at the box's top. Alone, it stands in the middle of the room below the
// badge. The OK button covers the middle of the box's lower edge.
constexpr Vec2 kBadgePlace{0, 150};
constexpr Line kTitle{.place = {0, 20}, .box = {700, 120}, .size = 40};
constexpr Line kMessage{.place = {0, -90}, .box = {700, 70}, .size = 32};
constexpr Line kTitleAlone{.place = {0, -30}, .box = {700, 200}, .size = 40};
constexpr Vec2 kOkButton{0, -255};
/// A little below the middle, so that the box stays clear of a web page's header.
constexpr Vec2 kBelowMiddle{0, -16};

} // namespace

MessageDialog::MessageDialog(const std::string& message, const std::string& title, Dismissed dismissed)
    : MessageCard(kDim, std::move(dismissed)) {
    const Vec2 middle = size().center() + kBelowMiddle;
    addPicture(*this, kBox, middle);
    addPicture(*this, kBadge, middle + kBadgePlace);
    for (const auto& [text, line] :
         {std::pair{title, message.empty() ? kTitleAlone : kTitle}, std::pair{message, kMessage}})
        if (!text.empty())
            addText(*this, text, line.size, line.box, kInk, middle + line.place);
    Menu* menu = add(std::make_unique<Menu>());
    addButton(*menu, "ButtonOk1.png", middle + kOkButton, [this] { takeAway(); });
    listenToKeys();
}

void MessageDialog::takeAway() {
    playTouchSound();
    dismiss();
}

std::unique_ptr<Node> MessageDialog::make(const std::string& message, const std::string& title, Dismissed dismissed) {
    if (!Engine::get().frames().find(kBox))
        return nullptr;
    return std::make_unique<MessageDialog>(message, title, std::move(dismissed));
}

} // namespace game
