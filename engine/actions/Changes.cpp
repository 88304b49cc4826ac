// The actions that change a node.

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// `begin(node)` looks at how the node starts and returns what to do with the progress, which ends on exactly 1.
template <class Begin>
Action tween(float seconds, Begin begin) {
    // `begin` runs each time the action starts, so a repeated action takes its bearings afresh.
    // Under way, the progress is time over seconds, 0.25 after half a second of two, and an easing
    // can push it below 0 or past 1. An action of no length skips that division and is applied
    // only when it is done.
    return {seconds, [=](Node& node, const bool&) -> Action::Playback {
                return [seconds, apply = begin(node)](double time, bool done) mutable {
                    if (done || seconds > 0)
                        apply(done ? 1.0F : static_cast<float>(time / seconds));
                };
            }};
}

Vec2 lerp(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

/// Leads a node along `path(start, progress)`. Whatever else moves the node meanwhile shifts the rest of the path.
template <class Path>
Action travel(float seconds, Path path) {
    return tween(seconds, [path](Node& node) {
        return [&node, path, start = node.position(), last = node.position(), shift = Vec2{}](float progress) mutable {
            // What the node has moved since the last call was someone else's doing. If its x grew
            // by 5 meanwhile, `shift` grows by 5 and the path's end moves with it; two moves by 10
            // and 20 played together thus end 30 away.
            shift += node.position() - last;
            node.setPosition(path(start, progress) + shift);
            // Read back from the node rather than taken from the sum, so that the next difference
            // holds only what others did.
            last = node.position();
        };
    });
}

// Each hop is a parabola: halfway through, 4 * 0.5 * 0.5 makes the full height. At the end, and
// with no hops, the remainder is 0 and so is the height.
Vec2 hop(float progress, float height, int hops) {
    const float part = std::fmod(progress * static_cast<float>(hops), 1.0F);
    return {0, 4 * height * part * (1 - part)};
}

} // namespace

Action moveBy(float seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0, 0);
}

Action moveTo(float seconds, Vec2 target) {
    return jumpTo(seconds, target, 0, 0);
}

Action jumpBy(float seconds, Vec2 offset, float height, int hops) {
    return travel(seconds, [=](Vec2 start, float t) { return start + offset * t + hop(t, height, hops); });
}

Action jumpTo(float seconds, Vec2 target, float height, int hops) {
    return travel(seconds, [=](Vec2 start, float t) { return lerp(start, target, t) + hop(t, height, hops); });
}

Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return travel(seconds, [=](Vec2 start, float t) {
        const float rest = 1 - t;
        // The start's own term is missing because the points are offsets from it. Halfway, the
        // controls weigh 0.375 each and the end 0.125.
        return start + control1 * (3 * t * rest * rest) + control2 * (3 * t * t * rest) + end * (t * t * t);
    });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        return [&node, degrees, start = node.rotation(), last = node.rotation()](float progress) mutable {
            start += node.rotation() - last;
            node.setRotation(start + degrees * progress);
            last = node.rotation();
        };
    });
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        // From 350 to 10 the remainder of -340 is 20, so halfway stands at 0 and the end at
        // exactly 10. Another turn running along is overwritten, not added.
        return [&node, degrees, turn = std::remainder(degrees - node.rotation(), 360.0F)](float progress) {
            node.setRotation(degrees - turn * (1 - progress));
        };
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node) {
        return [&node, from = Vec2{node.scaleX(), node.scaleY()}, to = Vec2{scaleX, scaleY}](float progress) {
            const Vec2 scale = lerp(from, to, progress);
            node.setScale(scale.x, scale.y);
        };
    });
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [=](Node& node) {
        return [&node, opacity, from = node.opacity()](float progress) {
            node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, progress))));
        };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action blink(float seconds, int blinks) {
    return tween(seconds, [=](Node& node) {
        return [&node, blinks, wasVisible = node.isVisible()](float progress) {
            // The test for 1 can be exact because `tween` passes 1 itself at the end. With two
            // blinks, progress 0.1 gives 0.2 and hides, 0.3 gives 0.6 and shows.
            node.setVisible(progress == 1 ? wasVisible
                                          : std::fmod(progress * static_cast<float>(blinks), 1.0F) >= 0.5F);
        };
    });
}

Action delay(float seconds) {
    return {seconds, [](Node&, const bool&) { return [](double, bool) {}; }};
}

Action animate(std::vector<FrameRef> frames, float secondsPerFrame) {
    const double duration = double{secondsPerFrame} * static_cast<double>(frames.size());
    return {duration, [frames = std::move(frames), secondsPerFrame](Node& node, const bool&) {
                // The playback only borrows the frames, so the action has to outlive it. On a node
                // that is not a `Sprite` it just lets the time pass.
                return [&frames, secondsPerFrame, sprite = dynamic_cast<Sprite*>(&node)](double time, bool) {
                    if (!sprite || frames.empty())
                        return;
                    // An eased time can be negative, which must not be converted to an unsigned
                    // index. At the far end, four frames of 0.25 seconds give index 4 at time 1,
                    // which is held to 3.
                    const auto index = static_cast<std::size_t>(std::max(time + kSameMoment, 0.0) / secondsPerFrame);
                    sprite->showFrame(frames[std::min(index, frames.size() - 1)]);
                };
            }};
}

Action progressTo(float seconds, float percent) {
    return tween(seconds, [=](Node& node) {
        auto* bar = dynamic_cast<ProgressBar*>(&node);
        return [bar, percent, from = bar ? bar->percent() : 0](float progress) {
            if (bar)
                bar->setPercent(std::lerp(from, percent, progress));
        };
    });
}

Action callWithNode(std::function<void(Node&)> callBack) {
    return {0, [callBack = std::move(callBack)](Node& node, const bool&) {
                return [&callBack, &node](double, bool done) {
                    // Waits for `done`, so that calls in between do not fire it.
                    if (done)
                        callBack(node);
                };
            }};
}

Action call(std::function<void()> callBack) {
    return callWithNode([callBack = std::move(callBack)](Node&) { callBack(); });
}

Action show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) {
    return callWithNode([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
    return callWithNode([](Node& node) { node.removeFromParent(); });
}

} // namespace engine
