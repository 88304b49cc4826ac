#include "game/scenes/activities/bath/Towel.h"

#include "game/scenes/common/Screen.h"

namespace game {
namespace {

constexpr Vec2 kTowelRest{974, 324};
constexpr auto kFolded = "Scene06Mandi/Handuk1.png";

Sprite* addTowel(Layer& layer) {
    addPicture(layer, "Scene06Mandi/MandiWadahHanduk.png", rightAnchored({983, 324}));
    return addPicture(layer, kFolded, rightAnchored(kTowelRest));
}

} // namespace

Towel::Towel(Layer& layer, BathBaby& bather) : bather_(bather), towel(addTowel(layer), {}, kFolded) {}

void Towel::grab() {
    towel.take(rightAnchored(kTowelRest));
    KirwaRes::initSprite(towel.sprite(), "Scene06Mandi/Handuk2.png");
}

bool Towel::move(Vec2 point) {
    towel.rubAt(point, towelSoundId);
    const BathBaby::Stroke stroke = bather_.dry(towel.box());
    toolHit = toolHit || stroke != BathBaby::Stroke::Missed;
    if (stroke != BathBaby::Stroke::FinishedAll)
        return false;
    towelSoundId.stop();
    return true;
}

BathTool::LetGo Towel::letGo() {
    towelSoundId.stop();
    return toolHit ? LetGo::StaysWhereItIs : LetGo::GoesBack;
}

} // namespace game
