#include "tests/support/players/NappyChange.h"

#include <fmt/core.h>

namespace support {
namespace {

bool pull(TestGame& game, const char* picture, Vec2 way) {
    const auto thing = game.find(picture);
    if (thing)
        game.drag(thing->box.center(), thing->box.center() + way);
    return thing.has_value();
}

bool bring(TestGame& game, const char* picture, const char* target) {
    return game.sees(picture) && pull(game, picture, game.placeOf(target) - game.placeOf(picture));
}

} // namespace

bool playNappyStep(TestGame& game, int step) {
    if (!game.stepUntil([&] { return game.sees("TanganPointer"); }))
        return false;
    game.step(0.8);
    game.shot(fmt::format("nappy-{}", step));
    switch (step) {
    case 1:
        return pull(game, "PopokTutup2", {-70, 0}) && pull(game, "PopokTutup3", {70, 0});
    case 2:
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
    default:
        return pull(game, "PopokBuka1", {70, 0}) && pull(game, "PopokBuka2", {-70, 0});
    }
}

bool playNappyChange(TestGame& game) {
    if (!game.stepUntilScene("Scene05GantiPopok"))
        return false;
    for (int step = 1; step <= kNappySteps; ++step)
        if (!playNappyStep(game, step))
            return false;
    game.step(0.5);
    game.shot("nappy-done");
    return game.stepUntilScene("Scene04Tidur");
}

} // namespace support
