#pragma once

#include "game/scenes/activities/nap/Cradle.h"

#include <optional>

namespace game {

/// The cradles of the day, one for every baby, and the rocking of one of them by the finger. Making them loads the
/// number of babies in the day and the shop's cradle in use. Each swing creaks; what the swings are good for is
/// `NapRequests`' business, which the screen tells as each one starts.
class Cradles {
public:
    Cradles(Layer& layer, std::function<void()> onSwing);

    /// Where each baby's coin pops up, over its cradle, in the base layout.
    static std::vector<Vec2> coinPlaces();

    CharaSlot count() const { return static_cast<CharaSlot>(cradles_.size()); }
    Cradle& operator[](CharaSlot slot) { return cradles_[slot]; }
    bool isSwinging(CharaSlot slot) const { return cradles_[slot].isSwinging(); }
    /// The height of the front row's upper edge.
    float frontTop() const { return cradles_[1].top(); }

    /// The sleepers snore, until a baby wakes.
    static void snore();
    /// Starts every sleep sign, each out of step with the others.
    void animEffectTidur();

    /// Readies the slot's cradle, when the point is on it and it may be rocked, to swing with the finger's first move.
    bool armAt(CharaSlot slot, Vec2 point);
    /// The finger's first move after `armAt` starts the swing, toward it.
    void moveFinger(Vec2 point);
    /// The finger leaves: a swinging cradle settles.
    void letGo();
    /// The rocked cradle settles, whether or not the finger is still on it.
    void settle();

private:
    /// A swing starts: the cradle creaks.
    void sKeranjang();

    std::vector<Cradle> cradles_;
    std::function<void()> onSwing_;
    /// A finger is on the rocked cradle, and its first move will start the swing.
    bool rockArmed = false;
    /// The slot of the cradle that the finger took last, until it lets go.
    std::optional<CharaSlot> rockedCradle;
};

} // namespace game
