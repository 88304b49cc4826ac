#pragma once

#include "game/core/Prelude.h"

namespace game {

/// The box that drops over the wheel, with one of three things in it: the offer of the free spin, "come back tomorrow",
/// or the spin's result. Its parts wait above the screen.
class WheelDialog {
public:
    /// How long it takes to come and to go.
    static constexpr float kSlideSeconds = 0.5F;

    /// The free-spin button joins `buttonMenu`. It works only from `showOffer` to `withdrawOffer`.
    WheelDialog(Layer& layer, Menu& buttonMenu, std::function<void()> onFreeSpin);

    void showOffer() const;
    void withdrawOffer() const;
    void showWarning() const;
    void showResult(int prize) const;

private:
    void showPrizeLine(int prize) const;

    ColorLayer* dimLayer;
    Sprite* dialogBox;
    Sprite* giftPicture;
    Sprite* freeCoinsText;
    Sprite* warningPicture;
    Sprite* resultPicture;
    Label* resultTitle;
    Label* prizeLabel;
    Label* prizeMessage;
    Button* freeSpinButton;
};

} // namespace game
