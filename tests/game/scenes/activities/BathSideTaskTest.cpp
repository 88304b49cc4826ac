/*
 * Plays the side tasks of the bath, on teeth, ear and nails, by touch, and judges them by the
 * pictures, the sounds and the loops that are running. Each row of the task table goes through the
 * same shared tests, and what is special to one task has a test of its own. Reading the sounds
 * also empties the list, so a bare call to sounds() makes the next expectation hear just what
 * follows it. Tools answer to where the finger is and not to where their picture is, so many
 * places are given as an offset from the item.
 */
#include "game/scenes/activities/bath/Scene06Mandi.h"
#include "game/scenes/activities/bath/Scene06Mandi_GosokGigi.h"
#include "game/scenes/activities/bath/Scene06Mandi_Korek.h"
#include "game/scenes/activities/bath/Scene06mandi_PotongKuku.h"
#include "tests/support/players/Bath.h"
#include "tests/support/players/Coins.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace game;
using namespace support;
using namespace testing;

struct Task {
    const char* name;
    SceneMaker scene;
    const char* tool;
    /// From the stamp to the bath.
    double closesAfter;
    // Where the coin counter has to stand across the screen. Its height is 590 in each of the
    // tasks.
    float counterX;
    /// An item, and where a finger that holds the tool stands to work on it.
    const char* item;
    // Added to the place of the item. As y grows upwards, {25, -75} means 25 to the right of it
    // and 75 below it.
    Vec2 reach;
};

void PrintTo(const Task& task, std::ostream* stream) {
    *stream << task.name;
}

class BathSideTask : public Test, public TestGame {
protected:
    // Slot 1 is set before the scene opens, and the bath that follows shows it as Chara2Mandi. The
    // sounds of the opening are dropped at the end.
    void openTask(SceneMaker task) {
        CustomVar::idxCharaMandi = 1;
        CustomVar::jumlahCharaMandi = 1;
        open(task);
        step(1.1);
        sounds();
    }

    /// Each picture and text, where it is and how clear, in drawing order.
    std::vector<std::string> seen() {
        std::vector<std::string> seen;
        for (const Sight& sight : engine().stage().look())
            seen.push_back(fmt::format("{} at {},{} {}x{} opacity {}",
                                       sight.picture.empty() ? sight.text : sight.picture, sight.box.x, sight.box.y,
                                       sight.box.width, sight.box.height, sight.opacity));
        return seen;
    }

    /// A finger that comes down at `from`, slides across `over` and lifts there makes no sound and changes nothing on
    /// the screen.
    void expectNothingFrom(Vec2 from, Vec2 over) {
        const std::vector<std::string> before = seen();
        sounds();
        const Vec2 past = over + Vec2{30, 0};
        down(from);
        slide(from, over);
        slide(over, past);
        // Asked while the finger is still down, since a working tool is heard as a loop that ends
        // when it is let go.
        EXPECT_THAT(loops(), IsEmpty());
        up(past);
        // Gives a late sound or movement time to show before the two pictures of the screen are
        // compared.
        step(0.6);
        EXPECT_THAT(sounds(), IsEmpty());
        EXPECT_EQ(seen(), before);
    }

    /// The finger still takes the tool from `home`, so the screen was not just refusing touches.
    void expectTaken(const char* tool, Vec2 home) {
        down(home);
        move(home + Vec2{-100, -100});
        // Looks for a picture of the tool still at home, and not for the tool elsewhere: the ear
        // task has five sticks, and four of them rightly stay put.
        EXPECT_THAT(findAll(tool), Not(Contains(Truly([&](const Sight& sight) {
                        return Rect::around(home, {1, 1}).contains(sight.box.center());
                    }))));
    }
};

class EachBathSideTask : public BathSideTask, public WithParamInterface<Task> {
protected:
    EachBathSideTask() { openTask(GetParam().scene); }
};

TEST_P(EachBathSideTask, IsStampedAndReturnsToTheSameBabyAtItsTowel) {
    shot("start");
    EXPECT_EQ(placeOf("PanelAddCoin"), (Vec2{GetParam().counterX, 590}));
    ASSERT_TRUE(playSideTask(*this));
    const double stamped = now();
    EXPECT_THAT(sounds(), Contains("sfx/cap.ogg").Times(1));
    EXPECT_THAT(loops(), IsEmpty());
    step(0.45);
    shot("stamp");

    ASSERT_TRUE(stepUntilScene("Scene06Mandi"));
    // The teeth may take from 1.6 to 1.8 seconds to close and the nails from 0.6 to 0.8, counted
    // from the stamp. The 0.45 seconds above fall within that time.
    EXPECT_NEAR(now() - stamped, GetParam().closesAfter + 0.2, 0.1);
    EXPECT_TRUE(sees("Chara2Mandi"));
    // The baby can be dried at once, with no soap before it, which shows that the bath went on at
    // its towel.
    EXPECT_TRUE(inTurn([&] { return dryBaby(*this); }, [&] { return collectCoins(*this, 1); }));
}

TEST_P(EachBathSideTask, SendsAnUnusedToolBackAndStartsTheBathOverOnTheBackKey) {
    const Vec2 home = placeOf(GetParam().tool);
    // Lets go far from the work, before the tool has done anything, which is what sends it home.
    drag(home, at(900, 760), 1);
    EXPECT_THAT(sounds(), ElementsAre("sfx/bendabalik.ogg"));
    step(0.6);
    EXPECT_THAT(findAll(GetParam().tool), Contains(Truly([&](const Sight& tool) {
                    return Rect::around(home, {1, 1}).contains(tool.box.center());
                })));

    back();
    ASSERT_TRUE(stepUntilScene("Scene06Mandi"));
    EXPECT_TRUE(sees("Chara2Mandi"));
    // Unlike after a stamp, the bath is back at its beginning here, so soap has to work again.
    EXPECT_TRUE(soapBaby(*this));
}

TEST_P(EachBathSideTask, ADragWhereTheSentBackToolWasMakesNoSoundAndMovesNothing) {
    const Vec2 home = placeOf(GetParam().tool);
    const Vec2 letGo = at(900, 760);
    drag(home, letGo, 1);
    step(0.6);

    // The finger comes down where the tool was let go, though the tool is home again by now, and
    // then crosses the very spot from which a held tool would work.
    expectNothingFrom(letGo, placeOf(GetParam().item) + GetParam().reach);
    expectTaken(GetParam().tool, home);
}

TEST_P(EachBathSideTask, LeftByHomeAfterItsStampDoesNotCostTheNextDaysBabyItsBath) {
    ASSERT_TRUE(playSideTask(*this));
    tapOn("ButtonHome1");
    ASSERT_TRUE(stepUntilScene("SceneMenu"));

    // A stamp makes the next bath open at the towel, and Home leaves before that bath has come.
    // The bath opened here for slot 0 must show no drops and take soap.
    CustomVar::idxCharaMandi = 0;
    open(Scene06Mandi::scene);
    step(0.1);
    EXPECT_FALSE(sees("Basah"));
    EXPECT_TRUE(soapBaby(*this));
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, EachBathSideTask,
    Values(Task{"Teeth", Scene06Mandi_GosokGigi::scene, "SikatGigi", 1.5, 1121, "KotoranGigi1", {25, -75}},
           Task{"Ear", Scene06Mandi_Korek::scene, "CottonStick", 1.5, 1292, "KorekKotoran1", {0, -125}},
           Task{"Nails", Scene06mandi_PotongKuku::scene, "PotongGunting", 0.5, 1292, "/PotongKuku3.png", {0, 130}}));

TEST_F(BathSideTask, OnlyTheBristlesCleanAndAUsedBrushStaysWhereItIsLeft) {
    openTask(Scene06Mandi_GosokGigi::scene);
    const Vec2 dirt = placeOf("KotoranGigi1");
    down(placeOf("SikatGigi"));
    // The middle of the brush hangs 100 below the finger, so this lays it exactly on the dirt.
    // Still nothing is cleaned, as the bristles are not there.
    move(dirt + Vec2{0, 100});
    EXPECT_THAT(findAll("Kotoran"), Each(Field(&Sight::opacity, 225)));
    EXPECT_THAT(loops(), IsEmpty());

    const Vec2 finger = dirt + Vec2{25, -75};
    // Each move of the finger takes 75 from the dirt: 225, 150, 75. The third one, below, removes
    // it and leaves five pieces.
    for (const int left : {150, 75}) {
        move(finger);
        EXPECT_EQ(find("KotoranGigi1")->opacity, left);
    }
    shot("brushing");
    move(finger);
    EXPECT_THAT(findAll("Kotoran"), SizeIs(5));
    EXPECT_THAT(loops(), ElementsAre("sfx/gosokSikat.ogg"));

    up(finger);
    step(1);
    EXPECT_THAT(loops(), IsEmpty());
    EXPECT_EQ(placeOf("SikatGigi"), (finger - Vec2{0, 100}));
}

TEST_F(BathSideTask, AnyStickMayBePickedUntilOneHasWipedOrFlickedWithEitherTip) {
    // Slot 1 holds 3 here, and pictures are numbered from 1, hence KorekKepalaChara4.
    CustomVar::randomChara = {0, 3, 1, 2};
    openTask(Scene06Mandi_Korek::scene);
    EXPECT_TRUE(sees("KorekKepalaChara4"));
    tap(at(734, 265));
    step(0.6);
    EXPECT_THAT(findAll("CottonStick"), SizeIs(5));
    // The wall and the five sticks take the indexes 0 to 5 in drawing order, so the cup must come
    // at 6.
    EXPECT_THAT(findAll("Korek/").at(6).picture, HasSubstr("Wadah")) << "the wall and all five are behind the cup";

    down(at(934, 342));
    // The finger stands 160 above the dirt this time and wipes with the lower tip. The task table
    // stands 125 below it and uses the upper one.
    move({283, 526 + 160});
    EXPECT_EQ(find("KorekKotoran1")->opacity, 150);
    EXPECT_THAT(loops(), ElementsAre("sfx/korek_telinga.ogg"));
    shot("wiping");
    const Vec2 underAHardBit{170, 282 - 125};
    move(underAHardBit);
    EXPECT_THAT(loops(), IsEmpty());
    EXPECT_THAT(sounds(), Contains("sfx/jump.ogg").Times(1));
    up(underAHardBit);
    step(1);
    EXPECT_THAT(findAll("KorekKotoran2"), SizeIs(3));

    // One stick has worked by now, so dragging another must leave it in the cup. The used one goes
    // by the name CottonBud, which is why four of the five are still found as CottonStick.
    drag(at(784, 265), at(784, 600));
    EXPECT_EQ(placeOf("CottonBud"), underAHardBit);
    EXPECT_THAT(findAll("CottonStick"), SizeIs(4));
}

TEST_F(BathSideTask, BeforeAStickIsPickedATouchAwayFromTheSticksDoesNothing) {
    openTask(Scene06Mandi_Korek::scene);
    const Rect firstStick = find("CottonStick")->box;
    // On the dirt, on the cup just under the first stick, and on the wall just over it. A frame asked about a stick
    // before one is picked would have none to look at, and the game would stop there.
    for (const Vec2 away : {placeOf("KorekKotoran1"), Vec2{firstStick.center().x, firstStick.y - 8},
                            Vec2{firstStick.center().x, firstStick.top() + 8}}) {
        expectNothingFrom(away, placeOf("KorekKotoran1") + Vec2{0, -125});
        EXPECT_THAT(findAll("CottonStick"), SizeIs(5));
    }
    expectTaken("CottonStick", firstStick.center());
}

TEST_F(BathSideTask, OnlyLettingGoCutsAndANailIsCutOnce) {
    openTask(Scene06mandi_PotongKuku::scene);
    // A tap that cuts nothing sends the scissors home, and the wait lets them arrive before they
    // are taken again.
    tapOn("PotongGunting");
    step(0.6);
    const Vec2 nail = placeOf("/PotongKuku3.png");
    down(placeOf("PotongGunting"));
    move(placeOf("/PotongKuku8.png") + Vec2{0, 130});
    move(nail + Vec2{0, 130});
    EXPECT_THAT(sounds(), Not(Contains("sfx/potongKuku.ogg")));

    up(nail + Vec2{0, 130});
    // Tries a second nail while the first cut is still running. One sound in the list means that
    // this try was ignored.
    cutAt(*this, placeOf("/PotongKuku4.png"));
    EXPECT_THAT(sounds(), ElementsAre("sfx/potongKuku.ogg")) << "the scissors are busy";
    shot("cutting");
    step(0.6);
    // The nail at this place is gone, so the scissors just fly back, without the sound of a cut.
    cutAt(*this, nail);
    EXPECT_THAT(sounds(), ElementsAre("sfx/bendabalik.ogg"));
    step(2);
    EXPECT_THAT(findAll("/PotongKuku"), SizeIs(9));
}

} // namespace
