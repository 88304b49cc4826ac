#include "tests/support/players/Day.h"

#include "tests/support/players/Bath.h"
#include "tests/support/players/Lunch.h"
#include "tests/support/players/Nap.h"
#include "tests/support/players/PlayRoom.h"
#include "tests/support/players/Reception.h"

namespace support {

bool startDay(TestGame& game) {
    constexpr auto kPlay = "SceneMenu/ButtonPlay1.png";
    if (!game.stepUntilScene("SceneMenu") || !game.stepUntil([&] { return game.sees(kPlay); }))
        return false;
    game.tapOn(kPlay);
    return true;
}

bool playDay(TestGame& game, const std::function<void()>& lookAround) {
    const auto play = [&](const char* screen, bool (*player)(TestGame&)) {
        if (!game.stepUntilScene(screen))
            return false;
        if (lookAround)
            lookAround();
        return player(game);
    };
    return play("Scene01Resepsionis", playReception) && play("Scene02Bermain", playPlayRoom) &&
           play("Scene03Maksi", playLunch) && play("Scene04Tidur", playNap) && play("Scene06Mandi", playBath) &&
           play("Scene07Pulang", playGoingHome);
}

} // namespace support
