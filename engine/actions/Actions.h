#pragma once

#include "engine/base/Geometry.h"
#include "engine/graphics/Frame.h"
#include "engine/scene/Action.h"

#include <concepts>
#include <vector>

// Times are seconds and angles are degrees clockwise. Moves, jumps, curves and relative turns that run together on one
// node add up.
namespace engine {

Action moveBy(float seconds, Vec2 offset);
Action moveTo(float seconds, Vec2 target);
/// With no hops, a straight line.
Action jumpBy(float seconds, Vec2 offset, float height, int hops);
Action jumpTo(float seconds, Vec2 target, float height, int hops);
/// A cubic curve whose points count from where the node starts.
Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action rotateBy(float seconds, float degrees);
/// Turns the shorter way round.
Action rotateTo(float seconds, float degrees);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// Hides for the first half of each blink, and ends as the node was. Stopped early, it leaves the node as it is.
Action blink(float seconds, int blinks);
Action delay(float seconds);

/// For a `Sprite`: shows the frames in turn and stays on the last. The sprite's size and anchor do not change.
Action animate(std::vector<FrameRef> frames, float secondsPerFrame);
/// For a `ProgressBar`.
Action progressTo(float seconds, float percent);

Action call(std::function<void()> callBack);
/// A call-back that is handed the node it runs on.
Action callWithNode(std::function<void(Node&)> callBack);
Action show();
Action hide();
Action place(Vec2 position);
Action removeSelf();

/// One after the other. Time left over from one step carries into the next.
Action sequence(std::vector<Action> steps);
/// All at once, for as long as the longest takes.
Action spawn(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);

Action sequence(const std::same_as<Action> auto&... steps) {
    return sequence(std::vector<Action>{steps...});
}

Action spawn(const std::same_as<Action> auto&... parts) {
    return spawn(std::vector<Action>{parts...});
}

Action sineIn(Action action);
Action sineOut(Action action);
Action backIn(Action action);
Action backOut(Action action);
Action bounceOut(Action action);

} // namespace engine
