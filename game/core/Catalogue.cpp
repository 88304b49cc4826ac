// The half of CustomVar that knows the names of the babies' pictures and how they are animated.

#include "game/core/BabyFrames.h"

namespace game {
namespace {

using Orders = BabyFrames::Orders;
constexpr auto allAlike = BabyFrames::allAlike;

// The rests differ so that babies who start together do not blink together.
const Orders kBlinking{
    {{{1, 7}, 2, 3, 4, 3, 2}, {{1, 14}, 2, 3, 4, 3, 2}, {{1, 7}, 2, 3, 4, 3, 2, {1, 7}}, {{1, 7}, 2, 3, 4, 3, 2}}};
const Orders kGiggling{
    {{1, 2, 3, 4, {1, 3}}, {{1, 3}, 2, 3, 4, {1, 3}}, {{1, 5}, 2, 3, 4, {1, 3}}, {{1, 4}, 2, 3, 4, {1, 3}}}};

const BabyFrames kIdle{"Chara{}Idle_01.png", 0.1F, kBlinking};
const BabyFrames kSulky{"Scene02Bermain/Chara{}Sebel_01.png", 0.1F, kBlinking};
const BabyFrames kMother{"CharaMomi{}_01.png", 0.1F, allAlike({1, 2, 3, {4, 5}, 3, 2, 1})};
const BabyFrames kCrying{"Chara{}Mewek_01.png", 0.3F, allAlike({1, 2, 3, 4, 3, 4})};
const BabyFrames kLaughing{"Chara{}Ngekek_01.png", 0.2F, kGiggling};
const BabyFrames kHeadIdle{"CharaKepala{}Idle_01.png", 0.1F, kBlinking};
const BabyFrames kHeadAngry{"Chara{}KepalaMarah_01.png", 0.2F, allAlike({1, 2, 3, 4})};
/// In the order of `CustomVar::Pose`.
const std::array kPoses{&kIdle, &kSulky, &kMother, &kCrying, &kLaughing, &kHeadIdle, &kHeadAngry};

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

FrameRef CustomVar::still(Pose pose, CharaIndex baby, int number) {
    return kPoses[static_cast<int>(pose)]->still(baby, number);
}

std::optional<Action> CustomVar::animation(Pose pose, CharaIndex baby) {
    return kPoses[static_cast<int>(pose)]->animation(baby);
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
