#pragma once

#include "game/scenes/common/Carrying.h"

namespace game {

/// The nappy on the baby: the dirty one that is opened, rolled up with the mess and thrown away, and the clean one that
/// is laid under the baby and closed. Each tab and the front are two pictures, open and closed, of which one is shown.
/// The powder patches on the baby are here too, as the clean nappy is laid over them.
class Nappy {
public:
    enum class Side { Left, Right };
    /// What the finger takes in the nappy's steps, one a step: the closed tabs of the dirty nappy, its front, the mess,
    /// the rolled-up nappy that is carried to the bin, and the open front and tabs of the clean one.
    enum class Piece { ClosedTabs, ClosedFront, Mess, DirtyNappy, OpenFront, OpenTabs };

    /// The dirty nappy is closed on the baby.
    explicit Nappy(Layer& layer);

    /// Takes hold of the piece, if the point is on it. Of a pair of tabs the one under the point is taken, and the left
    /// one where the reach of both overlaps.
    bool take(Piece piece, Vec2 point);
    /// The finger has pulled the piece that it took further from the piece's middle than `pull`, along the pull's own
    /// axis. A right tab is pulled the mirror way of the left.
    bool isPulledPast(Vec2 pull, Vec2 point) const;
    /// The dirty nappy follows the finger. Answers the box that it fills there.
    Rect carry(Vec2 point) { return carrying.follow(point); }
    /// The dirty nappy flies back to where it was taken, with the sound of a miss, and then `then` runs.
    void sendBack(std::function<void()> then) { carrying.sendBack(call(std::move(then))); }

    /// Opens the tab that the finger took, and answers which one it was.
    Side openTab();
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
    /// Closes the tab that the finger took.
    void closeTab();

private:
    /// The left tab and the right one.
    using Tabs = std::array<Sprite*, 2>;
    static bool isTabs(Piece piece) { return piece == Piece::ClosedTabs || piece == Piece::OpenTabs; }
    const Tabs& pairOf(Piece tabs) const { return tabs == Piece::ClosedTabs ? closedTabs : openTabs; }
    static Sprite& tabOf(const Tabs& tabs, Side side) { return *tabs[static_cast<std::size_t>(side)]; }
    /// A tab is small, so it can be caught a little beside, above and below its picture.
    static bool isOnTab(const Sprite& tab, Vec2 point);
    /// The picture of a piece: of a pair of tabs, the one that was taken.
    Sprite& picture(Piece piece) const;
    /// Puts the tabs and the front of the open nappy in their places.
    void layOutOpenNappy(bool shown);
    /// Shows a tab or the front the other way round.
    static void fold(Sprite& from, Sprite& to);
    /// The sound of the nappy landing in the bin.
    static void situnya_masuk_sampah();

    Tabs openTabs{};
    Sprite* openFront = nullptr;
    Sprite* closedFront = nullptr;
    Tabs closedTabs{};
    std::array<Sprite*, 3> powderPatch{};
    Sprite* mess = nullptr;
    Sprite* dirtyNappy = nullptr;
    /// What the finger took last.
    Piece taken = Piece::ClosedTabs;
    Side takenTab = Side::Left;
    Carrying carrying;
};

} // namespace game
