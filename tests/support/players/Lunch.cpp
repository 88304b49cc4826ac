#include "tests/support/players/Lunch.h"

#include "tests/support/players/Coins.h"

#include <fmt/core.h>

namespace support {
namespace {

bool waitForHint(TestGame& game, const char* moment) {
    const auto handShows = [&] { return game.sees("TanganPointer"); };
    if (!game.stepUntil(handShows))
        return false;
    // The hand fades in, or blinks.
    game.step(0.35);
    game.shot(moment);
    return true;
}

int countBowls(TestGame& game) {
    return static_cast<int>(game.findAll("Mangkuk").size());
}

Vec2 bowlOf(TestGame& game, game::CharaSlot slot) {
    return game.placeOf(fmt::format("Mangkuk{}", slot + 1));
}

Vec2 spoonOf(TestGame& game, game::CharaSlot slot) {
    return game.placeOf(fmt::format("Sendok{}", slot + 1));
}

} // namespace

bool fillBlender(TestGame& game) {
    if (!waitForHint(game, "lunch-plates"))
        return false;
    for (const char* vegetable : {"BrokoliUtuh", "WortelUtuh", "KentangUtuh", "TomatUtuh"}) {
        if (!game.sees(vegetable))
            continue;
        const Rect glass = game.find("BlenderGelas.png").value().box;
        game.drag(game.placeOf(vegetable), {glass.center().x, glass.top()});
        game.step(0.4);
    }
    return !game.sees("Utuh");
}

bool runBlender(TestGame& game) {
    for (const char* moment : {"lunch-switch-on", "lunch-switch-off"}) {
        if (!waitForHint(game, moment))
            return false;
        game.tapOn("BlenderButton");
    }
    return game.stepUntil([&] { return game.sees("BlenderPenuh"); });
}

bool fillBowls(TestGame& game) {
    if (!waitForHint(game, "lunch-jar"))
        return false;
    for (int slot = 0; slot < countBowls(game); ++slot) {
        game.drag(game.placeOf(slot == 0 ? "BlenderPenuh" : "BlenderKalong"), bowlOf(game, slot));
        game.step(2);
        game.shot(fmt::format("lunch-pour-{}", slot));
        game.step(1.8);
    }
    return game.stepUntil([&] { return !game.sees("Blender"); });
}

void scoop(TestGame& game, game::CharaSlot slot) {
    game.drag(spoonOf(game, slot), bowlOf(game, slot));
}

void offerSpoon(TestGame& game, game::CharaSlot slot) {
    game.drag(spoonOf(game, slot), bowlOf(game, slot) + Vec2{0, 100});
}

bool feedBabies(TestGame& game) {
    for (int spoonful = 1; spoonful <= 3; ++spoonful)
        for (int slot = 0; slot < countBowls(game); ++slot) {
            game.step(0.8);
            scoop(game, slot);
            if (slot == 1)
                game.shot(fmt::format("lunch-scoop-{}", spoonful));
            offerSpoon(game, slot);
            if (slot == 1)
                game.shot(fmt::format("lunch-feed-{}", spoonful));
        }
    return !game.sees("SupJadi") && !game.sees("SendokIsi");
}

bool playLunch(TestGame& game) {
    return game.stepUntilScene("Scene03Maksi") && fillBlender(game) && runBlender(game) && fillBowls(game) &&
           feedBabies(game) && collectCoins(game, countBowls(game)) && pressResultPlay(game);
}

} // namespace support
