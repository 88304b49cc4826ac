#include "game/core/FrameSet.h"

#include "game/core/KirwaRes.h"

#include <fmt/core.h>

namespace game {

FrameRef FrameSet::frame(int number) const {
    return KirwaRes::frame(fmt::format("{}_{:02}.png", stem_, number));
}

Action FrameSet::animation(const Order& order, float secondsPerFrame) const {
    std::vector<FrameRef> frames;
    for (const Hold hold : order)
        frames.insert(frames.end(), hold.times, frame(hold.number));
    return animate(std::move(frames), secondsPerFrame);
}

} // namespace game
