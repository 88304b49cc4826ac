#pragma once

#include "game/core/CustomVar.h"

namespace game {

/// The present at the end of the first day and of every third day after it: a new toy for the play room or the nap.
/// The toy is saved as the panel opens, so it stays given even if the game ends before Claim.
class GiftPanel {
public:
    /// `onDone` comes a second after Claim or, on a day without a gift, a second after `showGift`.
    GiftPanel(Layer& layer, std::function<void()> onDone);

    /// Counts the day, and gives a toy when one is due.
    void showGift();
    void ButtonClaimCallback();

    /// The panel is open and waits for Claim.
    bool giftWaiting = false;

private:
    /// Unlocks the next toy of a room drawn at random and names its picture. Nothing when all have been given.
    static std::optional<std::string> unlockNextToy();
    void open(const std::string& toy);

    Layer& layer_;
    std::function<void()> onDone_;
    ColorLayer* giftLayer;
    Sprite* giftToy;
    Label* giftText;
};

} // namespace game
