/*
 * Builds a toy-truck ad as a small tree: the title, the ad label and the install picture hang on
 * the truck, so moving the returned sprite moves the whole ad.
 */
#include "game/scenes/common/TruckAd.h"

#include "game/ads/NativeAds.h"
#include "game/scenes/common/Screen.h"

namespace game {

Sprite* addTruckAd(Node& parent, Vec2 position, std::string title, float titleHeight) {
    Sprite* truck = addLoosePicture(parent, "native_data/SceneTidur/TrukLewat.png", position);
    const Vec2 middle = truck->size().center();
    addText(*truck, std::move(title), 15, {140, 100}, kBlack, middle + Vec2{35, titleHeight});
    addLoosePicture(*truck, "native_data/LabelAd3.png", middle + Vec2{-80, 10});
    Sprite* install = addLoosePicture(*truck, "native_data/ButtonInstall.png", middle + Vec2{-35, -20});
    install->setScale(0.5F);
    // Read once here, so a later change of the flag does not reach a truck already built.
    install->setVisible(NativeAds::_offlineMode);
    return truck;
}

} // namespace game
