/*
 * Changes a nappy in eight fixed steps, each begun only once the hint's hand is in sight. Gestures
 * are built from two helpers: `pull` drags a picture by an offset, and `bring` works out the
 * offset that takes it to another picture. The first step that stalls ends the change.
 */
#include "tests/support/players/NappyChange.h"

#include <fmt/core.h>

namespace support {
namespace {

// The waits, in seconds, where the game has no time of its own to name.
/// For the hand of a step's hint to show its gesture.
constexpr double kHintSettles = 0.8;
/// After the last step, for the picture of the laughing baby.
constexpr double kDoneSettles = 0.5;

Played pull(TestGame& game, const char* picture, Vec2 way) {
    const auto thing = game.find(picture);
    if (thing)
        game.drag(thing->box.center(), thing->box.center() + way);
    // Tells only that the picture was there to drag. Whether the game accepted the gesture shows
    // later, when the next hint or the nap fails to come.
    return playedIf(game, thing.has_value(), fmt::format("found no {} to pull", picture));
}

Played bring(TestGame& game, const char* picture, const char* target) {
    if (!game.sees(picture))
        return Played::stalled(game, fmt::format("found no {} to bring to {}", picture, target));
    // The offset is target minus picture: from (100, 200) to (400, 260) it is (300, 60).
    return pull(game, picture, game.placeOf(target) - game.placeOf(picture));
}

Played playStep(TestGame& game, int step) {
    if (const Played hinted = waitFor(game, "the hand of the hint", [&] { return game.sees("TanganPointer"); });
        !hinted)
        return hinted;
    game.step(kHintSettles);
    game.shot(fmt::format("nappy-{}", step));
    const auto pullBoth = [&](const char* first, Vec2 firstWay, const char* second, Vec2 secondWay) {
        const Played pulled = pull(game, first, firstWay);
        // The second pull is skipped when the first found nothing, so the message names the first
        // missing picture.
        return pulled ? pull(game, second, secondWay) : pulled;
    };
    switch (step) {
    case 1:
        return pullBoth("PopokTutup2", {-70, 0}, "PopokTutup3", {70, 0});
    case 2:
        // y grows upwards, so this pulls down, and step 7 pulls up.
        return pull(game, "PopokTutup1", {0, -100});
    case 3:
        return pull(game, "Itunya", {0, -100});
    case 4:
        return bring(game, "PopokKotor", "TempatSampah");
    case 5:
        return bring(game, "Bedak.png", "BayiKakiBadan");
    case 6:
        return bring(game, "IconPopok", "BayiKakiBadan");
    case 7:
        return pull(game, "PopokBuka3", {0, 100});
    // Step 8, but any number outside 1 to 7 lands here too.
    default:
        return pullBoth("PopokBuka1", {70, 0}, "PopokBuka2", {-70, 0});
    }
}

} // namespace

Played playNappyStep(TestGame& game, int step) {
    return playStep(game, step).in(fmt::format("nappy, step {}", step));
}

Played playNappyChange(TestGame& game) {
    if (const Played opened = waitForScene(game, "Scene05GantiPopok"); !opened)
        return opened.in("nappy");
    for (int step = 1; step <= kNappySteps; ++step)
        if (const Played played = playNappyStep(game, step); !played)
            return played;
    game.step(kDoneSettles);
    game.shot("nappy-done");
    return waitForScene(game, "Scene04Tidur").in("nappy, done");
}

} // namespace support
