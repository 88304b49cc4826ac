#pragma once

#include "game/core/Prelude.h"

namespace game {

/// The nappy on the baby: the dirty one that is opened, rolled up with the mess and thrown away, and the clean one that
/// is laid under the baby and closed. Each tab and the front are two pictures, open and closed, of which one is shown.
/// The powder patches on the baby are here too, as the clean nappy is laid over them.
class Nappy {
public:
    enum class Side { Left, Right };
    using Tabs = std::array<Sprite*, 2>;

    /// The dirty nappy is closed on the baby.
    explicit Nappy(Layer& layer);

    /// What the finger takes in the nappy's steps. Of the tabs, the left one comes first.
    struct Pieces {
        Tabs closedTabs;
        Sprite* closedFront;
        Sprite* mess;
        Sprite* dirtyNappy;
        Sprite* openFront;
        Tabs openTabs;
    };
    Pieces pieces() const {
        return {{closedLeftTab, closedRightTab}, closedFront, mess, dirtyNappy, openFront, {openLeftTab, openRightTab}};
    }
    /// A tab is small, so it can be caught a little beside, above and below its picture.
    static bool isOnTab(const Sprite& tab, Vec2 point);

    void openTab(Side side);
    void foldFrontDown();
    /// Rolls the open nappy up around the mess.
    void rollUp();
    /// The rolled nappy falls into the bin's opening.
    void throwInto(Vec2 opening);
    /// The middle patch, which the powder is shaken over.
    Vec2 middlePatch() const { return powderPatch[1]->position(); }
    /// The patches whiten slowly under the falling powder.
    void showPowder();
    bool meetsPowderPatch(const Rect& box) const;
    /// The clean nappy lies open under the baby.
    void layClean() { layOutOpenNappy(true); }
    void foldFrontUp();
    void closeTab(Side side);

private:
    /// Puts the tabs and the front of the open nappy in their places.
    void layOutOpenNappy(bool shown);
    /// Shows a tab or the front the other way round.
    static void fold(Sprite& from, Sprite& to);
    /// The sound of the nappy landing in the bin.
    static void situnya_masuk_sampah();

    Sprite* openLeftTab = nullptr;
    Sprite* openRightTab = nullptr;
    Sprite* openFront = nullptr;
    Sprite* closedFront = nullptr;
    Sprite* closedLeftTab = nullptr;
    Sprite* closedRightTab = nullptr;
    std::array<Sprite*, 3> powderPatch{};
    Sprite* mess = nullptr;
    Sprite* dirtyNappy = nullptr;
};

} // namespace game
