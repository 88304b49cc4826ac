#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Dims the main menu for a few seconds to say that today's free spin is waiting. It takes the touches on its box
/// itself, because the Play and List buttons lie hidden beneath the box and would get them first.
class DailyBonusNotice final : public ColorLayer {
public:
    explicit DailyBonusNotice(std::function<void()> onTap);

    void showIfDue();

private:
    bool onTouchBegan(Vec2 point) override;

    Sprite* box_;
    std::function<void()> onTap_;
};

} // namespace game
