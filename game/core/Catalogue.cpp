// The half of CustomVar that knows the names of the babies' pictures and how they are animated.

#include "game/core/CustomVar.h"
#include "game/core/FrameSet.h"

#include <fmt/format.h>

namespace game {
namespace {

using Orders = std::array<FrameSet::Order, kMostBabies>;

/// Four sets of pictures, one for each baby.
struct BabySets {
    /// The baby's number goes in the braces.
    const char* firstFrame;
    float secondsPerFrame;
    Orders orders;

    FrameRef still(CharaIndex baby, int number = 1) const { return exists(baby) ? of(baby).frame(number) : nullptr; }

    std::optional<Action> animation(CharaIndex baby) const {
        return exists(baby) ? std::optional(of(baby).animation(orders[baby], secondsPerFrame)) : std::nullopt;
    }

    static bool exists(CharaIndex baby) { return baby >= 0 && baby < kMostBabies; }
    FrameSet of(CharaIndex baby) const { return FrameSet(fmt::format(fmt::runtime(firstFrame), baby + 1)); }
};

Orders allAlike(const FrameSet::Order& order) {
    return {order, order, order, order};
}

// The rests differ so that babies who start together do not blink together.
const Orders kBlinking{
    {{{1, 7}, 2, 3, 4, 3, 2}, {{1, 14}, 2, 3, 4, 3, 2}, {{1, 7}, 2, 3, 4, 3, 2, {1, 7}}, {{1, 7}, 2, 3, 4, 3, 2}}};
const Orders kGiggling{
    {{1, 2, 3, 4, {1, 3}}, {{1, 3}, 2, 3, 4, {1, 3}}, {{1, 5}, 2, 3, 4, {1, 3}}, {{1, 4}, 2, 3, 4, {1, 3}}}};

const BabySets kIdle{"Chara{}Idle_01.png", 0.1F, kBlinking};
const BabySets kSulky{"Scene02Bermain/Chara{}Sebel_01.png", 0.1F, kBlinking};
const BabySets kMother{"CharaMomi{}_01.png", 0.1F, allAlike({1, 2, 3, {4, 5}, 3, 2, 1})};
const BabySets kCrying{"Chara{}Mewek_01.png", 0.3F, allAlike({1, 2, 3, 4, 3, 4})};
const BabySets kLaughing{"Chara{}Ngekek_01.png", 0.2F, kGiggling};
const BabySets kHeadIdle{"CharaKepala{}Idle_01.png", 0.1F, kBlinking};
const BabySets kHeadAngry{"Chara{}KepalaMarah_01.png", 0.2F, allAlike({1, 2, 3, 4})};

std::optional<FrameSet> dialogFigure(ActivityDialog dialog) {
    constexpr std::array kFirstFrames{"Scene02Bermain/Chara1Riang_01.png", "SceneDialogAktifitas/CharaHaveLunch_01.png",
                                      "SceneDialogAktifitas/CharaTakeANap_01.png",
                                      "SceneDialogAktifitas/CharaTakeABath_01.png",
                                      "SceneDialogAktifitas/CharaGoHome_01.png"};
    if (dialog < ActivityDialog::PlayTime || dialog > ActivityDialog::GoHome)
        return std::nullopt;
    return FrameSet(kFirstFrames[static_cast<int>(dialog) - 1]);
}

} // namespace

FrameRef CustomVar::getSpriteFrameChara(CharaIndex baby) {
    return kIdle.still(baby);
}

std::optional<Action> CustomVar::getAnimasiCharaIdle(CharaIndex baby) {
    return kIdle.animation(baby);
}

FrameRef CustomVar::getSpriteFrameCharaMomi(CharaIndex baby) {
    return kMother.still(baby);
}

std::optional<Action> CustomVar::getAnimasiCharaMomi(CharaIndex baby) {
    return kMother.animation(baby);
}

FrameRef CustomVar::getSpriteFrameCharaSebel(CharaIndex baby) {
    return kSulky.still(baby, 4);
}

std::optional<Action> CustomVar::getAnimasiCharaSebel(CharaIndex baby) {
    return kSulky.animation(baby);
}

FrameRef CustomVar::getSpriteFrameCharaMewek(CharaIndex baby) {
    return kCrying.still(baby);
}

std::optional<Action> CustomVar::getAnimateCharaMewek(CharaIndex baby) {
    return kCrying.animation(baby);
}

FrameRef CustomVar::getSpriteFrameCharaNgekek(CharaIndex baby) {
    return kLaughing.still(baby);
}

std::optional<Action> CustomVar::getAnimateCharaNgekek(CharaIndex baby) {
    return kLaughing.animation(baby);
}

FrameRef CustomVar::getSpriteFrameCharaKepalaIdle(CharaIndex baby) {
    return kHeadIdle.still(baby);
}

std::optional<Action> CustomVar::getAnimateCharaKepalaIdle(CharaIndex baby) {
    return kHeadIdle.animation(baby);
}

FrameRef CustomVar::getSpriteFrameCharaKepalaMarah(CharaIndex baby) {
    return kHeadAngry.still(baby);
}

std::optional<Action> CustomVar::getAnimateCharaKepalaMarah(CharaIndex baby) {
    return kHeadAngry.animation(baby);
}

FrameRef CustomVar::getDialogSpriteFrame(ActivityDialog dialog) {
    const auto figure = dialogFigure(dialog);
    return figure ? figure->frame(1) : nullptr;
}

std::optional<Action> CustomVar::getAnimateDialog(ActivityDialog dialog) {
    const auto figure = dialogFigure(dialog);
    return figure ? std::optional(figure->animation({1, 2, 3, 4, 3, 2}, 0.2F)) : std::nullopt;
}

} // namespace game
