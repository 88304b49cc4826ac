#include "tests/support/players/Lunch.h"

#include "tests/support/players/Coins.h"

#include <fmt/core.h>

namespace support {
namespace {

// The waits, in seconds, where the game has no time of its own to name.
/// For the hand of a hint, which fades in or blinks.
constexpr double kHintSettles = 0.35;
/// For a vegetable to drop into the blender.
constexpr double kVegetableDrops = 0.4;
/// From letting go of the jar over a bowl to the middle of the pour, for the picture.
constexpr double kIntoPouring = 2;
/// For the rest of the pour and the jar to come upright again.
constexpr double kRestOfPouring = 1.8;
/// Before each spoonful, for the baby to swallow the last.
constexpr double kBetweenSpoonfuls = 0.8;
/// The spoonfuls that empty a bowl.
constexpr int kSpoonfuls = 3;

Played waitForHint(TestGame& game, const char* moment) {
    if (const Played shown = waitFor(game, "the hand of the hint", [&] { return game.sees("TanganPointer"); }); !shown)
        return shown;
    game.step(kHintSettles);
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
        game.step(kVegetableDrops);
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
        game.step(kIntoPouring);
        game.shot(fmt::format("lunch-pour-{}", slot));
        game.step(kRestOfPouring);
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
    for (int spoonful = 1; spoonful <= kSpoonfuls; ++spoonful)
        for (int slot = 0; slot < countBowls(game); ++slot) {
            game.step(kBetweenSpoonfuls);
            scoop(game, slot);
            if (slot == 1)
                game.shot(fmt::format("lunch-scoop-{}", spoonful));
            offerSpoon(game, slot);
            if (slot == 1)
                game.shot(fmt::format("lunch-feed-{}", spoonful));
        }
    return playedIf(game, !game.sees("SupJadi") && !game.sees("SendokIsi"),
                    fmt::format("{} bowls and {} spoons still held porridge after {} spoonfuls each",
                                game.findAll("SupJadi").size(), game.findAll("SendokIsi").size(), kSpoonfuls))
        .in("feeding");
}

Played playLunch(TestGame& game) {
    return inTurn([&] { return waitForScene(game, "Scene03Maksi"); }, [&] { return fillBlender(game); },
                  [&] { return runBlender(game); }, [&] { return fillBowls(game); }, [&] { return feedBabies(game); },
                  [&] { return collectCoins(game, countBowls(game)); }, [&] { return pressResultPlay(game); })
        .in("lunch");
}

} // namespace support
