#pragma once

#include "game/scenes/common/Carrying.h"

namespace game {

/// What stands beside the mat: the bin by the left edge, and on the right the powder and the clean nappy on their
/// trays. Each of them pulses while it is needed.
class Supplies {
public:
    /// What the finger takes from the trays, one a step.
    enum class Piece { Powder, CleanNappy };

    explicit Supplies(Layer& layer);

    /// Takes hold of the piece, if the point is on it. It stops pulsing, and is carried from where it stands.
    bool take(Piece piece, Vec2 point);
    /// The piece that the finger took follows it. Answers the box that it fills there.
    Rect carry(Vec2 point) { return carrying.follow(point); }
    /// The piece that the finger took flies back to where it was taken, with the sound of a miss, and then `then` runs.
    void sendBack(std::function<void()> then) { carrying.sendBack(call(std::move(then))); }

    void pulseBin();
    /// The lid opens while the box of a carried nappy meets the bin.
    void openBinFor(const Rect& box);
    bool binHolds(Vec2 point) const;
    /// Takes a nappy in, and closes a little later.
    void takeIntoBin();
    /// Where a nappy that is thrown in starts to fall.
    static Vec2 binOpening();

    void pulsePowder();
    /// Shakes the bottle out over the place, and puts it back where it was taken.
    void shakePowder(Vec2 over);

    void pulseCleanNappy();
    /// The clean nappy leaves its tray for the baby.
    void takeCleanNappy();

private:
    /// Closes the bin.
    void TempatSampahGantiFrame() { bin->setFrame(binClosed); }
    /// The powder that falls from the bottle.
    void partikel();

    Layer& layer;
    const FrameRef binClosed;
    const FrameRef binOpen;
    Sprite* bin = nullptr;
    Sprite* cleanNappy = nullptr;
    Sprite* powder = nullptr;
    Carrying carrying;
};

} // namespace game
