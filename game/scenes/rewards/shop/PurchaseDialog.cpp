/*
 * Slides the parts of the shop's dialog down into view and up again, each along a fixed road of
 * its own. Every part is created once, above the screen, and is reused for both kinds of dialog.
 * Sliding and enabling are separate calls: the caller turns the buttons on when the slide in has
 * ended, and off before the slide out. The answers themselves are callbacks that the buttons run.
 */
#include "game/scenes/rewards/shop/PurchaseDialog.h"

#include "game/scenes/common/Screen.h"

namespace game {
namespace {

/// Where a part comes from, where it stands, and where it goes afterwards.
struct Road {
    Vec2 start;
    Vec2 shown;
    // Parts that name no other place go back to where they came from; only the box and the item do
    // name one.
    Vec2 gone = start;
};
constexpr Road kBox{.start = {512, 1823}, .shown = {512, 323}, .gone = {508, 1823}};
// All the parts take the same time over different distances, so their speeds differ: the item
// falls 1530, the box 1500 and the answers 1600.
constexpr Road kItem{.start = {512, 1823}, .shown = {512, 293}, .gone = {508, 1813}};
constexpr Road kNotEnough{.start = {511, 1823}, .shown = {511, 323}};
constexpr Road kConfirm{.start = {512, 1887}, .shown = {512, 487}};
constexpr Road kClose{.start = {935, 2083}, .shown = {935, 583}};
constexpr Road kYes{.start = {349, 1744}, .shown = {349, 144}};
constexpr Road kNo{.start = {674, 1744}, .shown = {674, 144}};

// Over the shelves, whose highest layer is 6, and under the dialog. The top bar's menu is lifted
// to 11, so the buttons here are drawn over the box.
constexpr int kDimZ = 8;
constexpr int kDialogZ = 10;

// The start is set anew each time, because a part may have left for another place: the box goes
// out to x 508 but comes in from x 512.
void bringIn(Node& part, const Road& road) {
    part.setPosition(centred(road.start));
    part.run(backOut(moveTo(PurchaseDialog::kSlideSeconds, centred(road.shown))));
}

// Moves from wherever the part stands, so Close leaves properly from either of the places that it
// can be shown at.
void sendAway(Node& part, const Road& road) {
    part.run(backIn(moveTo(PurchaseDialog::kSlideSeconds, centred(road.gone))));
}

/// The English buttons look pressed for as long as they are off.
Button* addAnswer(Menu& menu, const std::string& word, const Road& road, std::function<void()> onPress) {
    const auto picture = [&](const char* number) {
        return inLanguage("SceneStore/Button" + word + number + "_ID.png");
    };
    Button* button = addButton(menu, picture("1"), centred(road.start), std::move(onPress));
    // The language is read once, while the dialog is built, and the pictures are not chosen again
    // later.
    if (CustomVar::getBahasa() == LanguageId::English)
        button->setImages(KirwaRes::createSprite(picture("1")), KirwaRes::createSprite(picture("2")),
                          KirwaRes::createSprite(picture("2")));
    return button;
}

} // namespace

// The top bar must exist first and outlive the dialog, which keeps a reference to its counter and
// puts three buttons into its menu.
PurchaseDialog::PurchaseDialog(Layer& layer, const TopBar& topBar, Answers answers)
    : counter_(topBar.counter), dimLayer(addDimLayer(layer, 0, kDimZ)),
      dialogBox(addPicture(layer, "BoxDialog.png", centred(kBox.start), kDialogZ)),
      notEnoughText(addPicture(layer, inLanguage("SceneStore/TeksBokek_ID.png"), centred(kNotEnough.start), kDialogZ)),
      confirmText(addPicture(layer, inLanguage("SceneStore/TeksYakin_ID.png"), centred(kConfirm.start), kDialogZ)),
      dialogItemPanel(layer.add(std::make_unique<ItemPanel>(0), kDialogZ)),
      closeButton(addButton(*topBar.buttonMenu, "ButtonClose1.png", centred(kClose.start), std::move(answers.close))),
      yesButton(addAnswer(*topBar.buttonMenu, "Yes", kYes, std::move(answers.yes))),
      noButton(addAnswer(*topBar.buttonMenu, "No", kNo, std::move(answers.no))) {
    dialogItemPanel->setPosition(centred(kItem.start));
    enableButtons(false);
}

// A NotEnough dialog brings in only the box, Close and its text, and returns before the item and
// the answers are touched. The item's panel never gets a status after its construction, so it
// shows the price whichever item is set.
void PurchaseDialog::slideIn(ShopDialogKind kind, int item) const {
    dimLayer->run(fadeTo(0.5F, 150));
    bringIn(*dialogBox, kBox);
    bringIn(*closeButton, {kClose.start, closeButtonPlace()});
    if (kind == ShopDialogKind::NotEnough) {
        bringIn(*notEnoughText, kNotEnough);
        return;
    }
    dialogItemPanel->setItem(item);
    bringIn(*confirmText, kConfirm);
    bringIn(*dialogItemPanel, kItem);
    bringIn(*yesButton, kYes);
    bringIn(*noButton, kNo);
}

// On a narrow screen the banner pushes the coin counter onto the box's corner, and Close then stands below it.
Vec2 PurchaseDialog::closeButtonPlace() const {
    // Compared with the place where Close is going to stand, because the button itself is still
    // above the screen at this moment.
    const Rect counter = Rect::around(counter_.coinPanel->position(), counter_.coinPanel->size());
    if (!counter.intersects(Rect::around(centred(kClose.shown), closeButton->size())))
        return kClose.shown;
    return {kClose.shown.x, counter.y - closeButton->size().height / 2};
}

// The parts that never came down stay out of sight.
void PurchaseDialog::slideOut() const {
    dimLayer->run(fadeTo(kSlideSeconds, 0));
    sendAway(*dialogBox, kBox);
    sendAway(*closeButton, kClose);
    sendAway(*notEnoughText, kNotEnough);
    sendAway(*confirmText, kConfirm);
    sendAway(*dialogItemPanel, kItem);
    sendAway(*yesButton, kYes);
    sendAway(*noButton, kNo);
}

// The three switch together, even when Yes and No have stayed above the screen. That lets
// isInPlace() ask Close alone.
void PurchaseDialog::enableButtons(bool enabled) const {
    for (Button* button : {closeButton, yesButton, noButton})
        button->setEnabled(enabled);
}

} // namespace game
