#include "tests/support/players/Bath.h"

#include "tests/support/players/Coins.h"

#include <algorithm>
#include <utility>

namespace support {
namespace {

constexpr auto kBath = "Scene06Mandi";
constexpr auto kStamp = "StempelOK.png";

/// Takes the tool and keeps bringing it to the first `spot` in sight, with the finger `offset` away, until none is
/// left.
bool rubAway(TestGame& game, Vec2 handle, std::string_view spot, Vec2 offset = {}) {
    const double end = game.now() + 30;
    Vec2 finger = handle;
    game.down(finger);
    for (int moves = 1; game.sees(spot) && game.now() < end; ++moves) {
        const Vec2 target = game.placeOf(spot) + offset;
        game.slide(std::exchange(finger, target), target, 1);
        if (moves == 30)
            game.shot(game.scene() + "-rubbing-" + std::string(spot));
    }
    game.up(finger);
    return !game.sees(spot);
}

void cutNails(TestGame& game) {
    for (int nail = 1; nail <= 10; ++nail) {
        game.step(0.7);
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

bool soapBaby(TestGame& game) {
    const auto soaped = [&] { return std::ranges::count(game.findAll("Busa"), 225, &Sight::opacity) == 17; };
    const Rect baby = game.find("Mandi_0").value_or(Sight{}).box;
    Vec2 finger = game.placeOf("MandiSabun.png");
    game.down(finger);
    for (int stroke = 0; stroke < 40 && !soaped(); ++stroke) {
        const Vec2 target{stroke % 2 == 0 ? baby.x : baby.right(), baby.y + 40 * static_cast<float>(stroke % 10)};
        game.slide(std::exchange(finger, target), target);
    }
    game.up(finger);
    game.step(0.6);
    return soaped();
}

bool shampooBaby(TestGame& game) {
    game.drag(game.placeOf("MandiShampooSprite"), game.placeOf("Mandi_0") + Vec2{0, 150});
    game.step(1.5);
    game.shot("Scene06Mandi-pouring");
    game.step(3);
    return game.findAll("Busa").size() == 19;
}

bool rinseBaby(TestGame& game) {
    const Rect shower = game.find("MandiShower.png").value_or(Sight{}).box;
    return rubAway(game, {shower.center().x, shower.top() - 50}, "Busa", {90, 70});
}

bool answerRequest(TestGame& game) {
    if (!game.stepUntil([&] { return game.sees("MandiRequest"); }))
        return false;
    game.step(0.3);
    game.shot("Scene06Mandi-request");
    const char* task = game.sees("RequestKorek")   ? "Scene06Mandi_Korek"
                       : game.sees("RequestSikat") ? "Scene06Mandi_GosokGigi"
                                                   : "Scene06mandi_PotongKuku";
    game.tapOn("MandiRequest");
    return game.stepUntilScene(task);
}

void cutAt(TestGame& game, Vec2 point) {
    game.drag(game.placeOf("PotongGunting"), point + Vec2{0, 130});
}

bool playSideTask(TestGame& game) {
    if (game.sees("SikatGigi"))
        rubAway(game, game.placeOf("SikatGigi"), "Kotoran", {25, -75});
    else if (game.sees("CottonStick"))
        rubAway(game, game.placeOf("CottonStick"), "Kotoran", {0, -125});
    else
        cutNails(game);
    return game.stepUntil([&] { return game.sees(kStamp); });
}

bool dryBaby(TestGame& game) {
    return rubAway(game, game.placeOf("/Handuk"), "Basah");
}

bool batheBaby(TestGame& game) {
    return soapBaby(game) && shampooBaby(game) && rinseBaby(game) && answerRequest(game) && playSideTask(game) &&
           game.stepUntilScene(kBath) && dryBaby(game) && collectCoins(game, 1);
}

bool playBath(TestGame& game) {
    while (batheBaby(game)) {
        if (babiesWaiting(game) == "0")
            return pressResultPlay(game);
        if (!game.stepUntil([&] { return game.sees("TanganPointer"); }))
            return false;
        game.shot("Scene06Mandi-next");
        game.tapOn("ButtonBayi1");
        game.step(1);
    }
    return false;
}

} // namespace support
