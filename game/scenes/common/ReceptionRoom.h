#pragma once

#include "game/scenes/common/ReceptionAds.h"
#include "game/scenes/common/ReceptionProps.h"
#include "game/scenes/common/TopBar.h"

namespace game {

/// The room where the day begins and ends: its doors, the babies' chairs, the desk with its props and the two ad
/// placements. Making one loads the number of babies and the purchases.
class ReceptionRoom {
public:
    /// What differs between the morning and the evening.
    struct Values {
        ReceptionAds::Monitor monitor;
        bool propsReactWhileHidden;
    };

    /// Where a seated baby's middle is, by chair, in the base layout.
    static constexpr std::array<Vec2, kMostBabies> seatSpots{{{844, 398}, {948, 398}, {844, 564}, {948, 558}}};
    static constexpr float kBabyScale = 0.58F;
    static constexpr int kSeatedZ = 3;
    static constexpr int kLiftedZ = 5;

    ReceptionRoom(Layer& layer, Values values);

    /// Shows the placements or the banner. The calendar has the desk to itself only when there is no monitor.
    void applyBannerRule(const TopBar& topBar) const;
    /// Slides the doors open and shut again.
    void animPintu() const;
    /// The chair is one of today's, and nobody sits on it.
    bool isFree(int chair) const;
    /// Puts the baby on the chair, behind its tray.
    void seat(Sprite& baby, int chair) const;

private:
    /// The doors' rumble.
    static Action sPintu();

    Sprite* const background;
    Sprite* const foreground;
    const std::array<Sprite*, 2> doorLeaves;
    const std::array<Sprite*, kMostBabies> chairs;
    const std::array<Sprite*, kMostBabies> chairTrays;

public:
    // These come last, because they stand in front of the doors and the chairs.
    ReceptionProps props;
    const ReceptionAds ads;
};

/// A whole baby of the catalogue, blinking for ever.
Sprite* addIdleBaby(Node& parent, CharaIndex baby, Vec2 position, float scale, int zOrder = 0);

} // namespace game
