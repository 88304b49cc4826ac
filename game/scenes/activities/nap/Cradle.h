#pragma once

#include "game/core/CustomVar.h"

namespace game {

/// One baby's cradle with all that belongs to it: the head on the pillow, the sleep sign, and the signs that show what
/// the baby wants. It shows what it is told to; `NapRequests` decides what and when.
class Cradle {
public:
    Cradle(Layer& layer, CharaSlot slot);

    /// Starts the sleep sign, out of step with those of the other cradles.
    void animEffectTidur();
    /// Wakes the baby, crying, and shows the request in a balloon that pops up.
    void ask(NapRequest request);
    void hideRequest();
    /// Drinks the bottle up, with a gulp, and then calls `onEmpty`.
    void drink(std::function<void()> onEmpty);
    /// The eyes close.
    void doze();
    /// The request is met: the baby dozes off, and its sleep sign comes back.
    void fallAsleep();

    /// Swings until `settle`, first toward the finger. `onSwing` is called as each swing starts.
    void swingToward(Vec2 finger, const std::function<void()>& onSwing);
    void settle();
    /// Also while it settles.
    bool isSwinging() const { return cradle->isRunningActions(); }

    bool canBeRockedAt(Vec2 point) const;
    /// On the balloon, while it shows.
    bool balloonAt(Vec2 point) const;
    /// Whether a bottle there reaches the baby's head.
    bool isReachedBy(const Rect& bottle) const;
    /// The height of its upper edge.
    float top() const { return cradle->position().y + cradle->size().height; }

    /// Asleep.
    static FrameRef getSpriteFrameCharaTidur(CharaIndex baby);
    /// Drowsy.
    static FrameRef getSpriteFrameCharaNgantuk(CharaIndex baby);
    static Action getAnimateCharaNgantuk(CharaIndex baby);
    /// Drinking milk.
    static FrameRef getSpriteFrameCharaMikCucu(CharaIndex baby);
    static Action getAnimateCharaMikCucu(CharaIndex baby);

private:
    /// The baby is asleep again: starts its sleep sign at once.
    static void sudahTidur(Node& sign);
    void cry();

    CharaSlot slot_;
    CharaIndex chara_;
    Sprite* cradleShadow;
    Sprite* cradle;
    Sprite* baby;
    Sprite* zzz;
    Sprite* balloon;
    Sprite* arrowIcon;
    Sprite* bottleIcon;
    Sprite* diaperIcon;
    Vec2 babyRest;
    Vec2 zzzRest;
    bool drinking = false;
};

} // namespace game
