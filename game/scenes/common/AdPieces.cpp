/*
 * Shared builders for native-ad placements: each adds its piece as a child of the node it is
 * given, and openAdAt() turns a touch on a placement into an ad click.
 */
#include "game/scenes/common/AdPieces.h"

#include "game/ads/NativeAds.h"
#include "game/scenes/common/Screen.h"

namespace game {

Sprite* addAdIcon(Node& placement, Vec2 position, float width) {
    Sprite* icon = placement.add(NativeAds::getAdvertiserIcon());
    icon->setPosition(position);
    // One factor serves both directions, so the icon keeps its proportions. A 208 wide icon asked
    // to be 104 wide gets a scale of 0.5.
    icon->setScale(width / icon->size().width);
    return icon;
}

void addInstallButton(Node& placement, Vec2 position, float scale) {
    Sprite* install = addLoosePicture(placement, "native_data/ButtonInstall.png", position);
    install->setScale(scale);
    // The button is added in either mode, and only its visibility depends on the ad's source.
    install->setVisible(NativeAds::_offlineMode);
}

Label* addHangingText(Node& placement, std::string text, const TextStyle& style, Color color, Vec2 position) {
    Label* label = placement.add(std::make_unique<Label>(std::move(text), style, color));
    label->setAnchor({0.5F, 1});
    label->setPosition(position);
    return label;
}

Sprite* addTruckAd(Layer& layer, Vec2 position, std::string title, float titleHeight) {
    Sprite* truck = addLoosePicture(layer, "native_data/SceneTidur/TrukLewat.png", position);
    const Vec2 middle = truck->size().center();
    addText(*truck, std::move(title), 15, {140, 100}, kBlack, middle + Vec2{35, titleHeight});
    addLoosePicture(*truck, "native_data/LabelAd3.png", middle + Vec2{-80, 10});
    addInstallButton(*truck, middle + Vec2{-35, -20}, 0.5F);
    return truck;
}

void openAdAt(Vec2 point, std::initializer_list<Node*> placements) {
    // The loop does not stop at the first hit, so overlapping placements each get the click.
    for (Node* placement : placements)
        if (isTouched(*placement, point))
            NativeAds::TextAdsClickCallback(*placement);
}

} // namespace game
