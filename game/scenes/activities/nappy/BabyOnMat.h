#pragma once

#include "game/core/CustomVar.h"

namespace game {

// The baby lies at this depth: the open nappy under it, the closed one and the powder over it.
inline constexpr int kBabyZ = 1;
inline constexpr int kOverBabyZ = 2;

/// The baby on the changing mat, who cries, calms down once a clean nappy lies under it, and laughs at the end.
class BabyOnMat {
public:
    /// The head stays empty until a face is shown.
    explicit BabyOnMat(Layer& layer);

    void cry(CharaIndex baby);
    void calmDown(CharaIndex baby);
    /// Laughs out loud.
    void laugh(CharaIndex baby);

private:
    void showFace(FrameRef still, const Action& animation);

    Sprite* babyHead = nullptr;
};

} // namespace game
