/*
 * Leads the game through a whole day by handing each screen to its own player. `startDay` gets
 * past the menu, and `playDay` then runs the six activities in the order the game opens them,
 * through `inTurn`, so the first stall ends the day and is what the caller gets back.
 */
#include "tests/support/players/Day.h"

#include "tests/support/players/Bath.h"
#include "tests/support/players/Lunch.h"
#include "tests/support/players/Nap.h"
#include "tests/support/players/PlayRoom.h"
#include "tests/support/players/Reception.h"

namespace support {

Played startDay(TestGame& game) {
    constexpr auto kPlay = "SceneMenu/ButtonPlay1.png";
    if (const Played shown = inTurn([&] { return waitForScene(game, "SceneMenu"); },
                                    [&] { return waitFor(game, "the menu's Play", [&] { return game.sees(kPlay); }); });
        !shown)
        return shown.in("starting the day");
    game.tapOn(kPlay);
    return {};
}

Played playDay(TestGame& game, const std::function<void()>& lookAround) {
    const auto play = [&](const char* screen, Played (*player)(TestGame&)) {
        // `screen` and `player` are copied because this step runs only after `play` has returned;
        // `game` and `lookAround` outlive the `inTurn` call.
        return [&game, &lookAround, screen, player] {
            if (const Played opened = waitForScene(game, screen); !opened)
                return opened;
            if (lookAround)
                lookAround();
            return player(game);
        };
    };
    return inTurn(play("Scene01Resepsionis", playReception), play("Scene02Bermain", playPlayRoom),
                  play("Scene03Maksi", playLunch), play("Scene04Tidur", playNap), play("Scene06Mandi", playBath),
                  play("Scene07Pulang", playGoingHome));
}

} // namespace support
