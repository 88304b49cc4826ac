/*
 * Plays the day's two mother-and-baby activities by dragging between the desk and the chairs. Both
 * wait for a mother at the desk before each drag, and both take the number of trays on screen as
 * the number of babies to move and coins to collect. A step that cannot go on returns a stalled
 * Played, and the callers add where it happened.
 */
#include "tests/support/players/Reception.h"

#include "tests/support/players/Coins.h"

#include <fmt/core.h>

namespace support {
namespace {

// The waits, in seconds, where the game has no time of its own to name.
/// For a mother who has just been served to step away from the desk.
constexpr double kServedStepsAway = 0.1;
/// For a mother who has reached the desk to come to rest there.
constexpr double kMotherSettles = 0.6;
/// For the gift to come to rest before its button is pressed.
constexpr double kGiftSettles = 1;
/// For the last result to come to rest.
constexpr double kResultSettles = 0.5;

Vec2 desk() {
    return TestGame::at(513, 454);
}

// The index is zero-based but the picture names count from one, so index 0 looks for
// "CharaMomi1_". Being within half a unit of the desk point is what counts as having arrived, so a
// mother still walking up is passed over.
std::optional<game::CharaIndex> motherAtDesk(TestGame& game) {
    for (game::CharaIndex baby = 0; baby < game::kMostBabies; ++baby)
        if (const auto mother = game.find(fmt::format("CharaMomi{}_", baby + 1));
            mother && distance(mother->box.center(), desk()) < 0.5F)
            return baby;
    return std::nullopt;
}

std::vector<Sight> findTrays(TestGame& game) {
    return game.findAll("KursiTatakan");
}

} // namespace

std::optional<game::CharaIndex> waitForMother(TestGame& game) {
    // Without this step the mother served last could still be within range and be taken for the
    // next one.
    game.step(kServedStepsAway);
    if (!game.stepUntil([&] { return motherAtDesk(game).has_value(); }))
        return std::nullopt;
    game.step(kMotherSettles);
    // Looks again after the pause, so the answer is empty if she is no longer at the desk.
    return motherAtDesk(game);
}

Played seatBabies(TestGame& game) {
    int seated = 0;
    for (const Sight& tray : findTrays(game)) {
        if (!waitForMother(game))
            return Played::stalled(game, fmt::format("waited {:g} s for a mother at the desk, after seating {}",
                                                     kLongestWait, seated))
                .in("seating the babies");
        game.shot("reception-queue");
        game.drag(desk(), tray.box.center() + Vec2{0, 50});
        ++seated;
    }
    return {};
}

Played playReception(TestGame& game) {
    // The lambdas put off counting the trays until the coin step runs.
    return inTurn([&] { return waitForScene(game, "Scene01Resepsionis"); }, [&] { return seatBabies(game); },
                  [&] { return collectCoins(game, static_cast<int>(findTrays(game).size())); },
                  [&] { return pressResultPlay(game); })
        .in("reception");
}

std::optional<Sight> findSeatedBaby(TestGame& game, game::CharaIndex baby) {
    // A baby's idle picture may be found elsewhere too; only one to the right of x = 800 counts as
    // seated.
    for (const Sight& sight : game.findAll(fmt::format("Chara{}Idle", baby + 1)))
        if (sight.box.center().x > TestGame::at(800, 0).x)
            return sight;
    return std::nullopt;
}

Played handOverBabies(TestGame& game) {
    for (auto waiting = findTrays(game).size(); waiting > 0; --waiting) {
        const auto mother = waitForMother(game);
        const auto baby = mother ? findSeatedBaby(game, *mother) : std::nullopt;
        // Empty for two reasons, no mother or no seated baby; the message tells them apart by
        // testing mother.
        if (!baby)
            return Played::stalled(game, mother ? fmt::format("the baby of mother {} was not on a chair", *mother + 1)
                                                : fmt::format("waited {:g} s for a mother at the desk, with {} "
                                                              "still to go home",
                                                              kLongestWait, waiting))
                .in("handing over the babies");
        game.shot("going-home-queue");
        game.drag(baby->box.center(), desk());
    }
    return {};
}

Played playGoingHome(TestGame& game) {
    if (const Played paid =
            inTurn([&] { return waitForScene(game, "Scene07Pulang"); }, [&] { return handOverBabies(game); },
                   [&] { return collectCoins(game, static_cast<int>(findTrays(game).size())); });
        !paid)
        return paid.in("going home");
    // The result is not checked here: if neither button shows, the claim is skipped and the wait
    // for Restart below reports the failure.
    game.stepUntil([&] { return game.sees(kClaimButton) || game.sees(kRestartButton); });
    if (game.sees(kClaimButton)) {
        game.step(kGiftSettles);
        game.shot("going-home-gift");
        game.tapOn(kClaimButton);
    }
    if (const Played ended = waitFor(game, "Restart", [&] { return game.sees(kRestartButton); }); !ended)
        return ended.in("going home");
    game.step(kResultSettles);
    game.shot("going-home-result");
    return {};
}

} // namespace support
