/*
 * Checks actions and timers by running them on a sprite for a set time, then comparing its state
 * or the letters they noted. The sprite starts at (100, 100) with a 20 by 10 picture, and the
 * expected numbers follow from that. Steps within a test build on each other, so their order
 * counts.
 */
#include "tests/support/TestStage.h"

#include <gtest/gtest.h>

namespace support {
namespace {

struct Actions : testing::Test, TestStage {
    // Appends its letter when the action runs, not when it is built, so the string shows both what
    // ran and in which order.
    Action note(char letter) {
        return call([this, letter] { notes += letter; });
    }

    Sprite* node = add(*layer, plain("a", 20, 10), {100, 100});
    std::string notes;
};

// Each share is the easing's value at half time. With sineIn the scale is 0.7 * 0.293, about
// 0.205, after 0.1 s, while backIn first goes below zero. The end is compared exactly, so a
// rounding error left from adding up steps would fail.
TEST_F(Actions, EveryEasingBendsTheWayAndEndsExactlyOnTheTarget) {
    const std::vector<std::pair<Action (*)(Action), float>> halfway{
        {sineIn, 0.293F}, {sineOut, 0.707F}, {backIn, -0.088F}, {backOut, 1.088F}, {bounceOut, 0.766F}};
    for (const auto& [easing, share] : halfway) {
        node->setScale(0);
        node->setPosition({0.1F, 0.2F});
        node->run(easing(spawn(scaleTo(0.2F, 0.7F), moveTo(0.2F, {333.3F, 7}), fadeTo(0.2F, 150))));
        step(0.1);
        EXPECT_NEAR(node->scale(), 0.7F * share, 0.001);
        step(0.1);
        EXPECT_EQ(node->scale(), 0.7F);
        EXPECT_EQ(node->position(), (Vec2{333.3F, 7}));
        EXPECT_EQ(node->opacity(), 150);
        EXPECT_FALSE(node->isRunningActions());
    }
}

// At half time x is 100 + 50 from the move + 1 from the curve, as 8 * 0.5 cubed is 1. y is 100 +
// 30 + 40, the top of the hop. At the end the hop is back to 0, which leaves 208 and 130.
TEST_F(Actions, MovesJumpsAndTurnsThatRunTogetherAddUp) {
    node->run(moveTo(1, {200, 100}));
    node->run(spawn(moveBy(0.5F, {0, 30}), jumpBy(1, {}, 40, 1), bezierBy(1, {}, {}, {8, 0})));
    node->run(rotateBy(1, 90));
    node->run(rotateBy(0.5F, 10));
    step(0.5);
    EXPECT_NEAR(node->position().x, 151, 0.01);
    EXPECT_NEAR(node->position().y, 170, 0.01);
    step(0.5);
    EXPECT_NEAR(node->position().x, 208, 0.01);
    EXPECT_NEAR(node->position().y, 130, 0.01);
    EXPECT_NEAR(node->rotation(), 100, 0.01);

    node->run(sequence(spawn(delay(1), note('a')), note('b')));
    step(0.5);
    EXPECT_EQ(notes, "a") << "a spawn lasts as long as its longest part, wherever that stands";
    step(0.5);
    EXPECT_EQ(notes, "ab");
}

// From 350 to 30 the short way is 40 degrees forward, so halfway is 370, which reads as 10. The
// long way back would give 190.
TEST_F(Actions, AJumpWithoutHopsIsStraightAndATurnTakesTheShortWay) {
    node->setRotation(350);
    node->run(spawn(jumpTo(1, {200, 100}, 100, 0), rotateTo(1, 30)));
    step(0.5);
    EXPECT_EQ(node->position(), (Vec2{150, 100}));
    EXPECT_NEAR(node->rotation(), 10, 0.01);
}

TEST_F(Actions, LeftOverTimeCarriesThroughSequencesRepeatsAndTimers) {
    // 0.025 s is a frame and a half, so losing the half would make this a third slower.
    node->run(forever(sequence(repeat(delay(0.025F), 2), note('a'))));
    // A round is two delays of 0.025 s, so 5 s hold 100 rounds.
    step(5);
    EXPECT_EQ(notes.size(), 100);
    notes.clear();
    node->stopAllActions();
    node->run(forever(note('b')));
    step(1.0 / 60);
    EXPECT_LE(notes.size(), 2) << "a round that takes no time runs once a frame";

    // At 0.1 s frames every tick overshoots, and dropping the overshoot would make this timer a fifth slower.
    node->stopAllActions();
    notes.clear();
    engine().setFrameInterval(0.1);
    node->startTimer(0.25F, [this] { notes += 't'; });
    // 10 s hold 40 periods of 0.25 s. Firing only at every third frame would give 33.
    step(10);
    EXPECT_EQ(notes.size(), 40);
}

// Each picture shows for 0.7 s, so "b" is still there at 0.6 s, when the first blink is over. The
// animation's 50 by 50 pictures leave the box at 20 by 10. setFrame takes the new size and centres
// the box on the position again, despite the anchor set at the start.
TEST_F(Actions, ABlinkHidesFirstAndAnAnimationKeepsTheBox) {
    node->setAnchor({0, 0});
    node->run(spawn(blink(2, 2), animate({plain("b", 50, 50), plain("c", 50, 50)}, 0.7F)));
    step(0.25);
    EXPECT_FALSE(node->isVisible());
    step(0.35);
    EXPECT_TRUE(sees("b"));
    step(2);
    EXPECT_EQ(find("c").value().box, (Rect{100, 100, 20, 10}));
    node->setFrame(plain("d", 50, 50));
    EXPECT_EQ(node->boundingBox(), (Rect{75, 75, 50, 50}));
}

// No 'x' may be noted: each stands behind a stop, a removal or a change of scene, in the same
// sequence or in another that is due at the same moment.
TEST_F(Actions, ACallBackMayStopItsActionRemoveItsNodeOrReplaceTheScene) {
    node->run(sequence(note('a'), call([this] { node->stopAction(7); }), note('x')), 7);
    node->run(sequence(delay(0.1F), note('b'), removeSelf(), note('x')));
    node->add(std::make_unique<Node>())->run(sequence(delay(0.1F), note('x')));
    const Action leave = call([this] { engine().stage().replaceScene(std::make_unique<Scene>("Second")); });
    layer->run(sequence(delay(0.2F), note('c'), leave, note('x')));
    layer->run(sequence(delay(0.2F), note('x')));
    const Watch<Sprite> watch(node);
    step(1);
    EXPECT_EQ(notes, "abc");
    EXPECT_FALSE(watch);
    EXPECT_EQ(scene(), "Second");
}

// At 1 s all three are due and fire as "abc", although the second belongs to another node. With
// the 'b' from 0.5 s that makes "babc", and the next second adds "ac".
TEST_F(Actions, TimersDueTogetherFireInTheOrderTheyWereStarted) {
    node->startTimer(1, [this] { notes += 'a'; });
    const auto second = layer->startTimer(0.5F, [this] { notes += 'b'; });
    node->startTimer(1, [this] { notes += 'c'; });
    step(1);
    layer->stopTimer(second);
    step(1);
    EXPECT_EQ(notes, "babcac");

    node->stopAllTimers();
    layer->startTimer(1, [this] { node->removeFromParent(); });
    node->startTimer(1, [this] { notes += 'x'; });
    step(1);
    EXPECT_EQ(notes, "babcac") << "a timer that is stopped while it is due";
}

} // namespace
} // namespace support
