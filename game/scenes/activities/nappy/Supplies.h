#pragma once

#include "game/core/Prelude.h"

namespace game {

/// What stands beside the mat: the bin by the left edge, and on the right the powder and the clean nappy on their
/// trays. Each of them pulses while it is needed.
class Supplies {
public:
    explicit Supplies(Layer& layer);

    /// What the finger takes in the steps of the powder and the clean nappy.
    struct Pieces {
        Sprite* powder;
        Sprite* cleanNappy;
    };
    Pieces pieces() const { return {powder, cleanNappy}; }

    void pulseBin();
    /// The lid opens while the box of a carried nappy meets the bin.
    void openBinFor(const Rect& box);
    bool binHolds(Vec2 point) const;
    /// Takes a nappy in, and closes a little later.
    void takeIntoBin();
    /// Where a nappy that is thrown in starts to fall.
    static Vec2 binOpening();

    void pulsePowder();
    /// Shakes the bottle out over the place, and puts it back at `home`.
    void shakePowder(Vec2 over, Vec2 home);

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
};

} // namespace game
