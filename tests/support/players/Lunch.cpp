#include "tests/support/players/Lunch.h"

#include "tests/support/players/Coins.h"

#include <fmt/core.h>

namespace support {
namespace {

Played waitForHint(TestGame& game, const char* moment) {
    if (const Played shown = waitFor(game, "the hand of the hint", [&] { return game.sees("TanganPointer"); }); !shown)
        return shown;
    // The hand fades in, or blinks.
    game.step(0.35);
    game.shot(moment);
    return {};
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

Played fillBlender(TestGame& game) {
    if (const Played hinted = waitForHint(game, "lunch-plates"); !hinted)
        return hinted.in("filling the blender");
    for (const char* vegetable : {"BrokoliUtuh", "WortelUtuh", "KentangUtuh", "TomatUtuh"}) {
        if (!game.sees(vegetable))
            continue;
        const Rect glass = game.find("BlenderGelas.png").value().box;
        game.drag(game.placeOf(vegetable), {glass.center().x, glass.top()});
        game.step(0.4);
    }
    return playedIf(game, !game.sees("Utuh"), "a whole vegetable was left on its plate").in("filling the blender");
}

Played runBlender(TestGame& game) {
    for (const auto& [moment, step] : {std::pair{"lunch-switch-on", "switching the blender on"},
                                       {"lunch-switch-off", "switching the blender off"}}) {
        if (const Played hinted = waitForHint(game, moment); !hinted)
            return hinted.in(step);
        game.tapOn("BlenderButton");
    }
    return waitFor(game, "the full jar", [&] { return game.sees("BlenderPenuh"); }).in("running the blender");
}

Played fillBowls(TestGame& game) {
    if (const Played hinted = waitForHint(game, "lunch-jar"); !hinted)
        return hinted.in("filling the bowls");
    for (int slot = 0; slot < countBowls(game); ++slot) {
        game.drag(game.placeOf(slot == 0 ? "BlenderPenuh" : "BlenderKalong"), bowlOf(game, slot));
        game.step(2);
        game.shot(fmt::format("lunch-pour-{}", slot));
        game.step(1.8);
    }
    return waitFor(game, "the blender to leave the table", [&] { return !game.sees("Blender"); })
        .in("filling the bowls");
}

void scoop(TestGame& game, game::CharaSlot slot) {
    game.drag(spoonOf(game, slot), bowlOf(game, slot));
}

void offerSpoon(TestGame& game, game::CharaSlot slot) {
    game.drag(spoonOf(game, slot), bowlOf(game, slot) + Vec2{0, 100});
}

Played feedBabies(TestGame& game) {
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
    return playedIf(game, !game.sees("SupJadi") && !game.sees("SendokIsi"),
                    fmt::format("{} bowls and {} spoons still held porridge after three spoonfuls each",
                                game.findAll("SupJadi").size(), game.findAll("SendokIsi").size()))
        .in("feeding");
}

Played playLunch(TestGame& game) {
    return inTurn([&] { return waitForScene(game, "Scene03Maksi"); }, [&] { return fillBlender(game); },
                  [&] { return runBlender(game); }, [&] { return fillBowls(game); }, [&] { return feedBabies(game); },
                  [&] { return collectCoins(game, countBowls(game)); }, [&] { return pressResultPlay(game); })
        .in("lunch");
}

} // namespace support
