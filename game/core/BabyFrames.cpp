#include "game/core/BabyFrames.h"

#include <fmt/format.h>

namespace game {
namespace {

FrameSet ofBaby(const char* firstFrame, CharaIndex baby) {
    return FrameSet(fmt::format(fmt::runtime(firstFrame), baby + 1));
}

} // namespace

FrameRef BabyFrames::still(CharaIndex baby, int number) const {
    return exists(baby) ? ofBaby(firstFrame, baby).frame(number) : nullptr;
}

std::optional<Action> BabyFrames::animation(CharaIndex baby) const {
    return exists(baby) ? std::optional(ofBaby(firstFrame, baby).animation(orders[baby], secondsPerFrame))
                        : std::nullopt;
}

} // namespace game
