/*
 * Builds all parts of the wheel's dialog once, parked above the visible area, and then shows an
 * offer, a warning or a result by sliding the parts that belong to it into place. The three share
 * one box, so withdrawOffer has to send it back up before a result can bring it down again. Title,
 * prize line and picture of a result are chosen when it is shown, from the prize and the current
 * language.
 */
#include "game/scenes/rewards/wheel/WheelDialog.h"

#include "game/scenes/common/Screen.h"

namespace game {
namespace {

struct Words {
    const char* won;
    const char* added;
    const char* lost;
    /// Where the prize's number ends. `added` follows it.
    Vec2 prizeEnd;
};
constexpr Words kIndonesian{
    .won = "SELAMAT!", .added = "KOIN BERHASIL DITAMBAHKAN!", .lost = "Oops! Ayo, coba lagi!", .prizeEnd = {329, 168}};
// The number ends 45 units further right than in Indonesian, 374 against 329, because the message
// that follows it is shorter.
constexpr Words kEnglish{
    .won = "CONGRATULATIONS!", .added = "COIN HAS BEEN ADDED!", .lost = "Oops! Try again", .prizeEnd = {374, 168}};

constexpr float kTextSize = 46;
/// Wide enough for the longest title on one line.
constexpr Size kTitleBox{420, 74};
constexpr Vec2 kTitlePlace{520, 209};
/// The font runs wide: at its full size the prize line would press against the title and the box's rim.
constexpr float kPrizeLineScale = 0.76F;
// With the Indonesian end at x 329 the message starts at 339, which is also where the constructor
// parks it.
constexpr Vec2 kGapAfterPrize{10, 0};
constexpr float kOpeningWait = 0.2F;

// One below the dialog, so the dimming darkens the wheel but not the box.
constexpr int kDimZ = 9;
constexpr int kDialogZ = 10;

// Any language other than English reads the Indonesian words.
const Words& words() {
    return GlobalVar::language == LanguageId::English ? kEnglish : kIndonesian;
}

Sprite* park(Layer& layer, const std::string& picture, Vec2 place) {
    return addPicture(layer, inLanguage(picture), centred(place), kDialogZ);
}

// Applies centred itself, so callers pass plain coordinates; a place already converted would be
// converted twice.
void drop(Node& part, Vec2 place, float wait = 0) {
    part.run(sequence(delay(wait), backOut(moveTo(WheelDialog::kSlideSeconds, centred(place)))));
}

} // namespace

WheelDialog::WheelDialog(Layer& layer, Menu& buttonMenu, std::function<void()> onFreeSpin)
    : dimLayer(addDimLayer(layer, 0, kDimZ)), dialogBox(park(layer, "BoxDialog.png", {512, 1084})),
      giftPicture(park(layer, "SceneWheelofFortune/Kado.png", {336, 1016})),
      freeCoinsText(park(layer, "SceneWheelofFortune/TeksGetFreeCoins_ID.png", {512, 1256})),
      warningPicture(park(layer, "SceneWheelofFortune/Warning_ID.png", {512, 984})),
      resultPicture(park(layer, "SceneWheelofFortune/CoinsAdded.png", {512, 1020})),
      resultTitle(addText(layer, "", kTextSize, kTitleBox, kBlack, centred({520, 859}), kDialogZ)),
      prizeLabel(addText(layer, "", kTextSize, {}, kBlack, centred({329, 818}), kDialogZ)),
      prizeMessage(addText(layer, "", kTextSize, {}, kBlack, centred({339, 818}), kDialogZ)),
      freeSpinButton(addButton(buttonMenu, inLanguage("SceneWheelofFortune/ButtonFreeSpin1_ID.png"),
                               centred({757, 1021}), std::move(onFreeSpin))) {
    // The number hangs by its right edge and the message by its left. A prize of 50 and one of
    // 1000 therefore end at the same x, and longer numbers grow away from the message.
    prizeLabel->setAnchor({1, 0.5F});
    prizeMessage->setAnchor({0, 0.5F});
    prizeLabel->setScale(kPrizeLineScale);
    prizeMessage->setScale(kPrizeLineScale);
    freeSpinButton->setEnabled(false);
}

void WheelDialog::showOffer() const {
    freeSpinButton->setEnabled(true);
    drop(*dialogBox, kMiddle, kOpeningWait);
    drop(*freeSpinButton, {757, 321}, kOpeningWait);
    drop(*freeCoinsText, {512, 556}, kOpeningWait);
    drop(*giftPicture, {336, 316}, kOpeningWait);
}

void WheelDialog::withdrawOffer() const {
    // Disabled before the parts move, so that no press arrives during the slide. The move is
    // relative: it restores the parked position only once the drop has ended, as with the gift,
    // which goes from y 316 back to 1016.
    freeSpinButton->setEnabled(false);
    for (Node* part : std::initializer_list<Node*>{dialogBox, freeSpinButton, freeCoinsText, giftPicture})
        part->run(backIn(moveBy(kSlideSeconds, {0, 700})));
}

void WheelDialog::showWarning() const {
    drop(*dialogBox, kMiddle, kOpeningWait);
    drop(*warningPicture, kMiddle, kOpeningWait);
}

// A prize of zero or less counts as a loss: the prize line stays parked and the picture is
// swapped. Expects a dialog that has shown no result yet, since nothing here swaps the picture
// back or lifts the parts again.
void WheelDialog::showResult(int prize) const {
    resultTitle->setText(prize > 0 ? words().won : words().lost);
    if (prize > 0)
        showPrizeLine(prize);
    else
        KirwaRes::initSprite(*resultPicture, "SceneWheelofFortune/CoinsZong.png");
    dimLayer->run(fadeTo(kSlideSeconds, 150));
    drop(*dialogBox, kMiddle);
    drop(*resultTitle, kTitlePlace);
    drop(*resultPicture, {512, 420});
}

void WheelDialog::showPrizeLine(int prize) const {
    prizeLabel->setText(std::to_string(prize));
    prizeMessage->setText(words().added);
    drop(*prizeLabel, words().prizeEnd);
    drop(*prizeMessage, words().prizeEnd + kGapAfterPrize);
}

} // namespace game
