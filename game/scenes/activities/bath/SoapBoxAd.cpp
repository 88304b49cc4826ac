#include "game/scenes/activities/bath/SoapBoxAd.h"

#include "game/ads/NativeAds.h"
#include "game/scenes/common/AdPieces.h"
#include "game/scenes/common/Screen.h"

namespace game {

SoapBoxAd::SoapBoxAd(Sprite& wall)
    : wall_(wall), nativeAdBox(addLoosePicture(wall, "native_data/SceneMandi/SabunRinso.png", {346, 650})) {
    const Size box = nativeAdBox->size();
    addAdIcon(*nativeAdBox, box.center() + Vec2{2.5F, -2.5F}, kAdIconWidth)->run(forever(blink(8, 1)));

    Label* title = addText(*nativeAdBox, NativeAds::getTitle(), 15, {100, 100}, kBlue, box.center() + Vec2{5, 0});
    title->setScale(0);
    title->run(forever(sequence(backOut(scaleTo(0.5F, 1)), delay(0.5F), jumpBy(2, {}, 10, 3), delay(0.5F),
                                backIn(scaleTo(0.5F, 0)), delay(4))));

    addLoosePicture(*nativeAdBox, "native_data/LabelAd3.png", {box.width - 25, box.height - 27});
    for (const auto& piece : nativeAdBox->children())
        piece->setRotation(15);
}

void SoapBoxAd::touch(Vec2 point) const {
    openAdAt(wall_.toScreen().undo(point), {nativeAdBox});
}

} // namespace game
