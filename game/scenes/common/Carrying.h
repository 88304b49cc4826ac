#pragma once

#include "game/core/Prelude.h"

#include <functional>
#include <optional>
#include <utility>

namespace game {

/// A picture that the finger carries, and its way back to where it was taken from. The part whose picture it is holds
/// one, says at the start how the picture goes with the finger, and alone tests where it is let go: a miss sends it
/// back, and anywhere else the part does with it what its place calls for.
class Carrying {
public:
    /// How a picture goes with the finger. With none of these it goes as it is, right under the finger, and the finger
    /// stops whatever it was doing.
    struct Values {
        /// Where the picture stands for a finger at a point, such as a little below it or within the screen.
        std::function<Vec2(Vec2)> place;
        /// Its z-order and scale from the moment the finger takes it, and from the moment it first follows the finger.
        std::optional<int> takenZ;
        std::optional<int> carriedZ;
        std::optional<float> takenScale;
        std::optional<float> carriedScale;
        /// Its z-order from the moment it starts back, and the scale that it comes home at.
        std::optional<int> returningZ;
        std::optional<float> homeScale;
        /// Whatever the picture is doing as the finger takes it stops, such as a pulse or a flight back that the finger
        /// catches. A baby lifted from its chair keeps fidgeting.
        bool stopsWhatItDoes = true;
    };

    Carrying();
    explicit Carrying(Values values) : values_(std::move(values)) {}

    /// The finger takes the picture, which will go back to `home`.
    void take(Sprite& picture, Vec2 home);
    /// The same, back to where it stands now.
    void take(Sprite& picture) { take(picture, picture.position()); }
    /// The finger holds the picture: it has taken it and not yet let go.
    bool held() const { return held_; }
    /// The picture follows the finger. Answers the box that it fills there.
    Rect follow(Vec2 finger);
    /// The finger lifts. Answers whether it held the picture, which stays where it is until the holder moves it.
    bool letGo();

    /// A miss: it sounds, the picture flies back, and then `then` runs on it.
    void sendBack(const Action& then);
    /// The picture flies back without a sound, as a tool does once its work is done, and then `then` runs on it.
    void putBack(const Action& then);
    /// The flight back, for a holder that makes it one step of a longer way.
    Action flightHome() const;

private:
    void startBack(const Action& then);

    Values values_;
    Sprite* picture_ = nullptr;
    Vec2 home_;
    bool held_ = false;
};

} // namespace game
