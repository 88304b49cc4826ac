/*
 * Decides at the end of a day whether a present is due, saves the next toy and shows it on a panel
 * that grows over a dimmed screen. The panel is built once at scale 0, and opening it only swaps
 * the picture and text. With or without a present, control leaves through the same callback, which
 * lets the scene go on to its result.
 */
#include "game/scenes/activities/going_home/GiftPanel.h"

#include "engine/base/Log.h"
#include "game/scenes/common/Screen.h"

#include <utility>

namespace game {
namespace {

/// A room's gifts come in a fixed order. These are the numbers of its first one.
struct GiftRoom {
    ActivityNumber activity;
    int firstToy;
    const char* folder;
    int firstPicture;
};
constexpr std::array kGiftRooms{GiftRoom{ActivityNumber::PlayRoom, 11, "Scene02Bermain", 5},
                                GiftRoom{ActivityNumber::Nap, 0, "Scene04Tidur", 1}};

constexpr int kDaysBetweenGifts = 3;
constexpr int kGiftZ = 20;
constexpr int kDimmed = 150;

} // namespace

GiftPanel::GiftPanel(Layer& layer, std::function<void()> onDone)
    : layer_(layer), onDone_(std::move(onDone)), giftLayer(addDimLayer(layer, kDimmed, kGiftZ)) {
    giftLayer->setScale(0);
    addPicture(*giftLayer, "Scene07Pulang/PanelResult.png", centred(kMiddle));
    giftToy = addPicture(*giftLayer, "Scene02Bermain/Toy5.png", centred(kMiddle));
    giftToy->run(forever(sequence(scaleTo(0.5F, 1.1F), scaleTo(0.5F, 0.9F), scaleTo(0.5F, 1), delay(1),
                                  jumpBy(1, {}, 10, 3), delay(1))));
    // The box is wide enough for the second line in our font, which would otherwise wrap and be cut off.
    giftText = addText(*giftLayer, "Selamat!\nKamu mendapatkan sebuah mainan baru!", 30, {540, 100}, kWhite,
                       centred({512, 484}));
    addButton(*giftLayer->add(std::make_unique<Menu>(), 1), "Scene07Pulang/ButtonClaim1.png", centred({512, 275}),
              [this] { ButtonClaimCallback(); });
}

void GiftPanel::showGift() {
    const int day = CustomVar::getGiftCycle();
    const bool due = day == 0 || day == kDaysBetweenGifts;
    // The stored number runs 0, 1, 2, 3, 1, 2, 3: a gift falls on 0 and 3, and both restart the
    // count at 1. It restarts even when no toy is left to give.
    CustomVar::setGiftCycle(due ? 1 : day + 1);
    if (const auto toy = due ? unlockNextToy() : std::nullopt)
        open(*toy);
    else
        after(layer_, 1, onDone_);
}

std::optional<std::string> GiftPanel::unlockNextToy() {
    const int drawn = GlobalVar::getRandom(1, 2);
    log::debug("{}", drawn);
    // The drawn room comes first and the other is the fallback: 1 tries indices 0 then 1, and 2
    // tries 1 then 0.
    for (const GiftRoom& room : {kGiftRooms[drawn - 1], kGiftRooms[2 - drawn]}) {
        const int given = CustomVar::getJumlahUnlock(room.activity);
        if (given < CustomVar::giftToysFor(room.activity)) {
            // Toy and picture numbers advance together. With two play room toys given, this
            // unlocks 13 and names Toy7.png.
            CustomVar::setUnlockToy(room.activity, room.firstToy + given);
            CustomVar::setJumlahUnlock(room.activity, given + 1);
            return fmt::format("{}/Toy{}.png", room.folder, room.firstPicture + given);
        }
    }
    return std::nullopt;
}

void GiftPanel::open(const std::string& toy) {
    giftWaiting = true;
    KirwaRes::initSprite(*giftToy, toy);
    if (GlobalVar::language == LanguageId::English)
        giftText->setText("Yeay!\nYou get a new toy!");
    // The panel grows first and the dimming follows, so the screen darkens only in the second half
    // second.
    giftLayer->setOpacity(0);
    giftLayer->run(sequence(backOut(scaleTo(0.5F, 1)), fadeTo(0.5F, kDimmed)));
    KirwaAudio::playEffect("sfx/cringresult");
}

void GiftPanel::ButtonClaimCallback() {
    // Clearing the flag here makes a second press during the one-second shrinking do nothing, so
    // `onDone_` is not queued twice.
    if (!std::exchange(giftWaiting, false))
        return;
    playTouchSound();
    giftLayer->stopAllActions();
    // What follows stops every action, so it must wait until the panel has shrunk to nothing.
    giftLayer->run(sequence(fadeTo(0.5F, 0), backIn(scaleTo(0.5F, 0)), call(onDone_)));
}

} // namespace game
