/*
 * Builds the kitchen's ad pictures and sets them moving. The constructor places shelves, pot and
 * jar before the truck, which takes its place from the first shelf, and then labelJar adds icon
 * and title to the finished jar. applyBannerRule passes the pictures to the top bar and starts the
 * jar's two animations for Indonesia only.
 */
#include "game/scenes/activities/lunch/KitchenAds.h"

#include "engine/scene/Clip.h"
#include "game/ads/NativeAds.h"
#include "game/scenes/common/AdPieces.h"
#include "game/scenes/common/Screen.h"

namespace game {
namespace {

constexpr auto kShelf = "native_data/SceneMakanSiang/Rak.png";
constexpr auto kAdMark = "native_data/LabelAd3.png";
constexpr float kIconWidth = 0.55F * kAdIconWidth;
constexpr Size kJarTitleBox{65, 300};

} // namespace

KitchenAds::KitchenAds(Layer& layer)
    : shelfAds{addLoosePicture(layer, kShelf, centred({300, 650})),
               addLoosePicture(layer, kShelf, centred({800, 580}))},
      potAd(addLoosePicture(layer, "native_data/SceneMakanSiang/Pot.png", centred({872.413F, 650}))),
      jarAd(addLoosePicture(layer, "native_data/SceneMakanSiang/Toples.png", centred({706.019F, 665}))),
      truckAd(addTruckAd(layer, shelfAds[0]->position() + Vec2{0, 70}, NativeAds::getTitle(), 20)) {
    labelJar(layer);
}

void KitchenAds::labelJar(Layer& layer) {
    jarIcon = addAdIcon(*jarAd, jarAd->size().center() + Vec2{0, -12}, kIconWidth);
    addLoosePicture(*jarAd, kAdMark, jarIcon->position() - Vec2{20, 25});

    // The title waits just below the icon, and shows only where it passes over it.
    const Rect window = jarAd->toParent().boxAround(jarIcon->boundingBox());
    // The stencil copies the icon's picture and scale, so the title shows in exactly the icon's
    // shape. It is placed in the layer's coordinates because the clip hangs from the layer, not
    // from the jar.
    auto stencil = std::make_unique<Sprite>(jarIcon->frame());
    stencil->setPosition(window.center());
    stencil->setScale(jarIcon->scale());
    const TextStyle style{.font = kFont, .size = 15, .box = kJarTitleBox, .verticalAlign = VerticalAlign::Top};
    Node* clip = layer.add(std::make_unique<StencilClip>(std::move(stencil)));
    jarTitle = addHangingText(*clip, NativeAds::getTitle(), style, kRed, {window.center().x, window.y});
}

void KitchenAds::applyBannerRule(const TopBar& topBar) const {
    // The title is listed beside the jar because it is no child of it and would not follow it.
    topBar.applyBannerRule({shelfAds[0], shelfAds[1], potAd, jarAd, jarTitle, truckAd});
    if (!CustomVar::_isIndonesia)
        return;
    jarIcon->run(forever(blink(6, 1)));
    // The start position is read once, when the action is built. The title climbs 300 in 3
    // seconds, jumps back and waits 3 more, so a round takes 6 seconds.
    jarTitle->run(forever(sequence(moveBy(3, {0, kJarTitleBox.height}), place(jarTitle->position()), delay(3))));
}

void KitchenAds::touch(Vec2 point) const {
    openAdAt(point, {truckAd, jarAd});
}

} // namespace game
