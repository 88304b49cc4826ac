/*
 * Draws and meets nap requests without a scene, straight from the lists that NapRequests keeps in
 * CustomVar. A draw picks a baby and one of its open requests, and meet() crosses that request
 * off. The lists are global, so each test fills in what it needs before drawing.
 */
#include "game/scenes/activities/nap/NapRequests.h"

#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace {

using namespace game;
using namespace testing;
using enum NapRequest;

// Tells draw() that no cradle is moving, so no request is held back.
bool noneSwings(CharaSlot /*slot*/) {
    return false;
}

class NapBooks : public Test {
    /// For its random numbers.
    support::TestEngine engine_;
};

TEST_F(NapBooks, EachBabyAsksEachRequestOnceAndNoPositionComesTwiceInARow) {
    for (int nap = 0; nap < 150; ++nap) {
        // Cycles through 2, 3 and 4 babies, which gives 50 naps of each size.
        CustomVar::jumlahChara = 2 + nap % 3;
        NapRequests::startOver();
        std::vector<std::vector<NapRequest>> asked(CustomVar::jumlahChara);
        while (!NapRequests::allMet()) {
            // Read before the draw, which overwrites both.
            const int lastBaby = CustomVar::lastRandomChara;
            const int lastRequest = CustomVar::lastRandomReq;
            ASSERT_TRUE(NapRequests::draw(noneSwings));
            // A repeat is allowed when a single entry is left, as there is nothing else to pick.
            EXPECT_TRUE(CustomVar::lastRandomChara != lastBaby || CustomVar::ArrayCharaRandom.size() == 1);
            EXPECT_TRUE(CustomVar::lastRandomReq != lastRequest ||
                        CustomVar::ArrayReqRandom[CustomVar::rChara].size() == 1);
            asked.at(CustomVar::rChara).push_back(CustomVar::hasilRandom);
            NapRequests::meet();
        }
        ASSERT_THAT(asked, Each(UnorderedElementsAre(Rock, Milk, MilkAgain, Diaper)));
    }
}

TEST_F(NapBooks, ABabyThatIsBeingRockedLeavesItsTurnToAnotherOrWaits) {
    const auto firstSwings = [](CharaSlot slot) { return slot == 0; };
    CustomVar::ArrayCharaRandom = {0, 1};
    CustomVar::ArrayReqRandom = {{{Rock}, {Diaper}}};
    // Neither of the positions 0 and 1, so the rule against repeats excludes no baby.
    CustomVar::lastRandomChara = 2;
    EXPECT_TRUE(NapRequests::draw(firstSwings));
    EXPECT_EQ(CustomVar::rChara, 1);
    EXPECT_EQ(CustomVar::hasilRandom, Diaper);
    EXPECT_EQ(CustomVar::lastRandomChara, 1) << "the first draw is the one remembered";

    CustomVar::ArrayCharaRandom = {0};
    // The one baby left still wants rocking while it swings, so nothing can be drawn. With milk
    // instead, the swinging is no obstacle.
    EXPECT_FALSE(NapRequests::draw(firstSwings));
    CustomVar::ArrayReqRandom[0] = {Milk};
    EXPECT_TRUE(NapRequests::draw(firstSwings));
}

} // namespace
