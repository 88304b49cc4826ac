#include "tests/support/players/Bath.h"

#include "game/scenes/activities/bath/BathBaby.h"
#include "game/scenes/activities/bath/Spots.h"
#include "tests/support/players/Coins.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace support {
namespace {

using game::BathBaby;

constexpr auto kBath = "Scene06Mandi";
constexpr auto kStamp = "StempelOK.png";

// The waits, in seconds, where the game has no time of its own to name.
/// For the soap to go back to its dish, which takes half a second.
constexpr double kLatherSettles = 0.6;
/// From the shampoo's drop into its first squirt, for the picture.
constexpr double kIntoPouring = 1.5;
/// For the second squirt, the foam on the head and the bottle's way back.
constexpr double kRestOfPouring = 3;
/// For the balloon of a request to come to rest.
constexpr double kRequestSettles = 0.3;
/// For the scissors to be free again, which they are 0.6 s after a cut.
constexpr double kBetweenNails = 0.7;
/// For the next baby to be carried in.
constexpr double kNextBabyArrives = 1;
/// How long the soap is rubbed, in strokes across the baby.
constexpr int kSoapStrokes = 40;
/// A picture at this move of a long rubbing.
constexpr int kRubbingShotAt = 30;

/// Takes the tool and keeps bringing it to the first `spot` in sight, with the finger `offset` away, until none is
/// left. `what` names the spots in a message.
Played rubAway(TestGame& game, std::string_view what, Vec2 handle, std::string_view spot, Vec2 offset = {}) {
    const double end = game.now() + kLongestWait;
    Vec2 finger = handle;
    game.down(finger);
    for (int moves = 1; game.sees(spot) && game.now() < end; ++moves) {
        const Vec2 target = game.placeOf(spot) + offset;
        game.slide(std::exchange(finger, target), target, 1);
        if (moves == kRubbingShotAt)
            game.shot(game.scene() + "-rubbing-" + std::string(spot));
    }
    game.up(finger);
    return playedIf(game, !game.sees(spot),
                    fmt::format("{} {} still there after {:g} s", game.findAll(spot).size(), what, kLongestWait));
}

void cutNails(TestGame& game) {
    for (int nail = 1; nail <= 10; ++nail) {
        game.step(kBetweenNails);
        cutAt(game, game.placeOf("/PotongKuku" + std::to_string(nail) + ".png"));
    }
}

} // namespace

std::string babiesWaiting(TestGame& game) {
    const Rect panel = game.find("PanelButtonBayi").value_or(Sight{}).box;
    for (const Sight& sight : game.engine().stage().look())
        if (!sight.text.empty() && panel.contains(sight.box.center()))
            return sight.text;
    return {};
}

Played soapBaby(TestGame& game) {
    const auto soapedPatches = [&] {
        return std::ranges::count(game.findAll("Busa"), game::kSpotFull, &Sight::opacity);
    };
    const auto soaped = [&] { return soapedPatches() == BathBaby::kSoapFoams; };
    const Rect baby = game.find("Mandi_0").value_or(Sight{}).box;
    Vec2 finger = game.placeOf("MandiSabun.png");
    game.down(finger);
    for (int stroke = 0; stroke < kSoapStrokes && !soaped(); ++stroke) {
        const Vec2 target{stroke % 2 == 0 ? baby.x : baby.right(), baby.y + 40 * static_cast<float>(stroke % 10)};
        game.slide(std::exchange(finger, target), target);
    }
    game.up(finger);
    game.step(kLatherSettles);
    return playedIf(game, soaped(),
                    fmt::format("{} of {} patches of foam were full after {} strokes", soapedPatches(),
                                BathBaby::kSoapFoams, kSoapStrokes))
        .in("soaping");
}

Played shampooBaby(TestGame& game) {
    game.drag(game.placeOf("MandiShampooSprite"), game.placeOf("Mandi_0") + Vec2{0, 150});
    game.step(kIntoPouring);
    game.shot("Scene06Mandi-pouring");
    game.step(kRestOfPouring);
    const auto patches = game.findAll("Busa").size();
    return playedIf(game, patches == BathBaby::kFoams,
                    fmt::format("{} patches of foam instead of {} after pouring", patches, BathBaby::kFoams))
        .in("shampooing");
}

Played rinseBaby(TestGame& game) {
    const Rect shower = game.find("MandiShower.png").value_or(Sight{}).box;
    return rubAway(game, "patches of foam", {shower.center().x, shower.top() - 50}, "Busa", {90, 70}).in("rinsing");
}

Played answerRequest(TestGame& game) {
    if (const Played asked = waitFor(game, "the balloon of a request", [&] { return game.sees("MandiRequest"); });
        !asked)
        return asked.in("answering the request");
    game.step(kRequestSettles);
    game.shot("Scene06Mandi-request");
    const char* task = game.sees("RequestKorek")   ? "Scene06Mandi_Korek"
                       : game.sees("RequestSikat") ? "Scene06Mandi_GosokGigi"
                                                   : "Scene06mandi_PotongKuku";
    game.tapOn("MandiRequest");
    return waitForScene(game, task).in("answering the request");
}

void cutAt(TestGame& game, Vec2 point) {
    game.drag(game.placeOf("PotongGunting"), point + Vec2{0, 130});
}

Played playSideTask(TestGame& game) {
    Played rubbed;
    std::string_view task = "cutting the nails";
    if (game.sees("SikatGigi")) {
        task = "brushing the teeth";
        rubbed = rubAway(game, "bits of dirt", game.placeOf("SikatGigi"), "Kotoran", {25, -75});
    } else if (game.sees("CottonStick")) {
        task = "cleaning the ears";
        rubbed = rubAway(game, "bits of dirt", game.placeOf("CottonStick"), "Kotoran", {0, -125});
    } else {
        cutNails(game);
    }
    const Played stamped = waitFor(game, "the stamp", [&] { return game.sees(kStamp); });
    // Dirt that would not go is why a stamp does not come.
    return (stamped || rubbed ? stamped : rubbed).in(task);
}

Played dryBaby(TestGame& game) {
    return rubAway(game, "wet spots", game.placeOf("/Handuk"), "Basah").in("drying");
}

Played batheBaby(TestGame& game) {
    return inTurn([&] { return soapBaby(game); }, [&] { return shampooBaby(game); }, [&] { return rinseBaby(game); },
                  [&] { return answerRequest(game); }, [&] { return playSideTask(game); },
                  [&] { return waitForScene(game, kBath).in("back from the side task"); },
                  [&] { return dryBaby(game); }, [&] { return collectCoins(game, 1); });
}

Played playBath(TestGame& game) {
    for (int baby = 1;; ++baby) {
        const auto stalled = [&](const Played& played) { return played.in(fmt::format("baby {}", baby)).in("bath"); };
        if (const Played bathed = batheBaby(game); !bathed)
            return stalled(bathed);
        if (babiesWaiting(game) == "0")
            return pressResultPlay(game).in("bath");
        if (const Played next =
                waitFor(game, "the hand that points to the next baby", [&] { return game.sees("TanganPointer"); });
            !next)
            return stalled(next);
        game.shot("Scene06Mandi-next");
        game.tapOn("ButtonBayi1");
        game.step(kNextBabyArrives);
    }
}

} // namespace support
