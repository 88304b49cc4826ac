/*
 * Builds the side panel of the menu screen: a button for more games, an animated shop button and,
 * once the pictures of all icon ads are loaded, a strip with those icons. addSideAds makes the
 * buttons first and then places the icons, starting from the edge of the more-games button, as a
 * column or a row. Icons carry their ad's id as their tag, which is how a press knows what to
 * open. The exit dialog shares addScreenLayer and scaleToFit.
 */
#include "game/ads/AdMark.h"
#include "game/ads/KirwaInternalAds.h"
#include "game/core/PopIn.h"

#include <algorithm>

namespace game {
namespace {

using enum KirwaRes::PositionType;
using Mode = KirwaInternalAds::SideMode;

constexpr auto kFile = KirwaRes::Source::PlainFile;
constexpr const char* kPanelName = "LAYER_MORE";

constexpr float kTabletScale = 0.7F;
constexpr float kIconSide = 100;

// The dark strip behind the icon ads.
constexpr float kStripBreadth = 130;
constexpr float kColumnGap = 35;
constexpr float kRowGap = 20;
constexpr float kRowEndWidth = 40;
constexpr std::uint8_t kStripOpacity = 155;

constexpr Color stripColor(std::uint8_t alpha) {
    return {102, 51, 51, alpha};
}

// An item of the shop window is tagged with what it shows.
constexpr int kShirt = 1;
constexpr int kBook = 2;
constexpr const char* kShirtA = "internal/store/menu/ItemBajuA.png";
constexpr const char* kShirtB = "internal/store/menu/ItemBajuB.png";
constexpr const char* kBookA = "internal/store/menu/ItemBukuA.png";
constexpr const char* kBookB = "internal/store/menu/ItemBukuB.png";

// Both items start as shirts at scale 0, so they are unseen until showOff makes them grow. The
// anchor at the middle of the lower edge is the point they grow from and turn about.
Sprite& addShopItem(Button& shop, const char* picture, float rotation) {
    Sprite& item = *GlobalVar::addChildNodeToButton(KirwaRes::createSprite(picture, kFile), shop, false, 0, 0);
    GlobalVar::setAnchor(item, {0.5F, 0});
    item.setScale(0);
    item.setRotation(rotation);
    item.setTag(kShirt);
    return item;
}

void swapShopItem(Sprite& item, const char* shirt, const char* book) {
    const bool showsShirt = item.tag() == kShirt;
    // Kept across initSprite, so that the new picture still stands on its lower edge whatever the
    // call does to the anchor.
    const Vec2 anchor = item.anchor();
    KirwaRes::initSprite(item, showsShirt ? book : shirt, kFile);
    item.setAnchor(anchor);
    item.setTag(showsShirt ? kBook : kShirt);
}

/// An item springs up, waggles and shrinks away.
Action showOff(float waitBefore, float firstTurn, float waitAfter) {
    // Takes 3 seconds plus the two waits. The left item runs 3 + 1 + 1 and then pauses 0.5, the
    // right one pauses 0.5 and then runs 3 + 0.5 + 1.5, so both rounds last 5.5 seconds and the
    // two stay in step. The picture is swapped while the scale is 0, where the change cannot be
    // seen.
    return sequence(backOut(scaleTo(0.5F, 1)), delay(waitBefore),
                    repeat(sequence(rotateBy(0.25F, firstTurn), rotateBy(0.25F, -firstTurn)), 2), delay(waitAfter),
                    backIn(scaleTo(0.5F, 0)));
}

Node& addStrip(Node& panel, bool shown) {
    Node& strip = *panel.add(std::make_unique<GradientLayer>(kBlack, stripColor(255)));
    strip.setSize({kStripBreadth, GlobalVar::winSize.height});
    strip.setOpacity(0);
    // The strip is made even when the icons are not ready, and then simply stays at opacity 0.
    strip.run(sequence(delay(0.15F), fadeTo(0.26F, shown ? kStripOpacity : 0)));
    return strip;
}

void layOutColumn(const std::vector<Button*>& icons, const Button& moreGames) {
    // The top is the lower edge of what is already placed. If it is 500 and the icon is 100 high,
    // the icon's centre goes to 500 - 35 - 50 = 415 and the next top is 365. No scale is needed,
    // since a column is always laid out at scale 1.
    float top = moreGames.position().y - moreGames.size().height / 2;
    for (Button* icon : icons) {
        icon->setPosition({kStripBreadth / 2, top - kColumnGap - icon->size().height / 2});
        top -= kColumnGap + icon->size().height;
    }
}

/// Turns the strip into a row that is as long as its buttons, and fades out at its end.
void layOutRow(const std::vector<Button*>& icons, const Button& moreGames, Node& strip, Mode mode, float scale) {
    const float height = kStripBreadth * scale;
    const float bottom = mode == Mode::TopRow ? GlobalVar::winSize.height - height : 0;
    float right = moreGames.size().width * scale;
    for (Button* icon : icons) {
        // Sizes are those before scaling, so gap and width are both multiplied here. At scale 0.7
        // an icon 100 wide has its centre 49 beyond the last edge and moves that edge on by 84.
        icon->setPosition({right + (kRowGap + icon->size().width / 2) * scale, bottom + height / 2});
        right += (kRowGap + icon->size().width) * scale;
    }
    strip.setSize({right, height});
    strip.setPosition({0, bottom});

    // A child of the strip, so its position counts from the strip's corner. It begins at the
    // opacity the strip fades to, which hides the seam.
    Node& end = *strip.add(std::make_unique<GradientLayer>(stripColor(kStripOpacity), stripColor(0)));
    end.setSize({kRowEndWidth * scale, height});
    end.setPosition({right, 0});
}

} // namespace

void KirwaInternalAds::addSideAds(Layer& layer, Vec2 shopPosition, int zOrder, SideMode mode,
                                  const SideButtons& buttons) {
    // Every icon is asked for, even after a missing one, because the asking is what reports its view.
    std::vector<int> iconIds;
    // Without any units there is nothing to show, so this starts as false.
    bool allLoaded = !adsVector.empty();
    for (const AdsStruct& unit : adsVector) {
        if (unit.type == kIconUnit) {
            iconIds.push_back(unit.id);
            // The &= evaluates its right side even when the result is already false, where &&
            // would skip the call.
            allLoaded &= isAdLoaded(unit.id);
        }
    }
    const float scale = mode != Mode::Column && GlobalVar::jniIsTablet() ? kTabletScale : 1;

    Layer& panel = addScreenLayer(layer, kPanelName, zOrder);
    Node& strip = addStrip(panel, allLoaded);
    Menu& menu = *panel.add(std::make_unique<Menu>());
    // Comes before the icons, because both layouts measure from this button. It and the shop
    // button appear whether or not the icons are loaded.
    const Button& moreGames = addMoreGamesButton(menu, mode, scale, buttons.onMoreGamesButton);
    addShopButton(menu, shopPosition, buttons.onShopButton);
    if (!allLoaded)
        return;

    const std::vector<Button*> icons = addIconAds(menu, iconIds, scale);
    if (mode == Mode::Column)
        layOutColumn(icons, moreGames);
    else
        layOutRow(icons, moreGames, strip, mode, scale);
}

void KirwaInternalAds::setSideAdsVisible(Layer& layer, bool visible) {
    if (Node* panel = layer.childNamed(kPanelName))
        panel->setVisible(visible);
}

Layer& KirwaInternalAds::addScreenLayer(Layer& layer, const char* name, int zOrder) {
    Layer& added = *layer.add(std::make_unique<Layer>(), zOrder);
    added.setName(name);
    // Cancels the parent's sideways shift: under a layer at x = -200 the new one sits at 200,
    // which is 0 on the screen. This is worked out once, so if the parent moves later, the added
    // layer moves with it.
    added.setPosition({-layer.position().x, 0});
    return added;
}

Button& KirwaInternalAds::addMoreGamesButton(Menu& menu, SideMode mode, float scale, std::function<void()> onPress) {
    const bool atBottom = mode == Mode::BottomRow;
    Button& button = *menu.add(KirwaRes::createButton(
        atBottom ? "internal/PanelMoreGamesB.png" : "internal/PanelMoreGames.png",
        [onPress = std::move(onPress)](MenuItem&) { onPress(); }, atBottom ? BottomLeft : TopLeft, kFile));
    // Buttons are anchored at their centre, so half the scaled size puts the button flush with the
    // corner. One of 200 by 100 at scale 0.7 has its centre 70 and 35 from the edges.
    const Vec2 half = button.size().center() * scale;
    button.setPosition({half.x, atBottom ? half.y : GlobalVar::winSize.height - half.y});
    popIn(button, 0.15F, 0.5F, scale);

    auto picture = KirwaRes::createSprite("SceneMenu/Icon (1).png");
    // Only the first picture is measured; the other two are swapped in without working out a scale
    // for them.
    picture->setScale(kIconSide / picture->size().width);
    Sprite& icon = *GlobalVar::addChildNodeToButton(std::move(picture), button, false, -2, 23);
    const auto then = [&icon](void (*show)(Sprite&)) {
        return sequence(delay(1), call([&icon, show] { show(icon); }));
    };
    // Picture 1 is already showing, so the round goes on with 2 and 3 and returns to 1 after three
    // seconds.
    icon.run(forever(sequence(then(showMoreGamesIcon2), then(showMoreGamesIcon3), then(showMoreGamesIcon1))));
    addAdMark(button, {-50, 75});
    return button;
}

void KirwaInternalAds::showMoreGamesIcon(Sprite& icon, int number) {
    KirwaRes::initSprite(icon, "SceneMenu/Icon (" + std::to_string(number) + ").png");
}

void KirwaInternalAds::addShopButton(Menu& menu, Vec2 position, std::function<void()> onPress) {
    Button& shop = *menu.add(KirwaRes::createButton(
        "internal/store/menu/PanelToko.png", [onPress = std::move(onPress)](MenuItem&) { onPress(); }, Center, kFile));
    shop.setPosition(position);
    popIn(shop, 0.17F);
    addAdMark(shop, {0, 32});

    Sprite& left = addShopItem(shop, kShirtB, -15);
    // The item starts with shirt B but swaps within the A pair, so the pictures run shirt B, book
    // A, shirt A, book A and so on. The right item does the same with the letters exchanged.
    left.run(forever(sequence(showOff(1, -5, 1), delay(0.5F), call([&left] { swapShopItemA(left); }))));
    Sprite& right = addShopItem(shop, kShirtA, 15);
    right.run(forever(sequence(delay(0.5F), showOff(0.5F, 5, 1.5F), call([&right] { swapShopItemB(right); }))));

    const char* front = GlobalVar::language == LanguageId::English ? "internal/store/menu/EN_PanelTokoDepan.png"
                                                                   : "internal/store/menu/PanelTokoDepan.png";
    GlobalVar::addChildNodeToButton(KirwaRes::createSprite(front, kFile), shop, false, 0, -25)
        ->run(forever(sequence(scaleTo(0.35F, 1.05F), scaleTo(0.35F, 1))));
}

void KirwaInternalAds::swapShopItemA(Sprite& item) {
    swapShopItem(item, kShirtA, kBookA);
}

void KirwaInternalAds::swapShopItemB(Sprite& item) {
    swapShopItem(item, kShirtB, kBookB);
}

// Makes the icons but leaves placing them to the caller, which must lay them out afterwards. They
// pop in one after another, at 0.18, 0.28, 0.38 seconds and so on.
std::vector<Button*> KirwaInternalAds::addIconAds(Menu& menu, const std::vector<int>& ids, float scale) {
    std::vector<Button*> icons;
    float wait = 0.18F;
    for (const int id : ids) {
        Button& icon = *menu.add(KirwaRes::createButton("internal/PanelIconAds.png", onIconAdButton, Center, kFile));
        icon.setTag(id);
        auto picture = getAdSprite(id);
        // Fits the picture to the unscaled button. The scale for tablets is applied to the button
        // by popIn and must not be counted here too.
        picture->setScale(scaleToFit(*picture, {kIconSide, kIconSide}));
        GlobalVar::addChildNodeToButton(std::move(picture), icon, false, 0, 0);
        addAdMark(icon, {-50, 50});
        popIn(icon, wait, 0.5F, scale);
        wait += 0.1F;
        icons.push_back(&icon);
    }
    return icons;
}

float KirwaInternalAds::scaleToFit(const Node& picture, Size room) {
    // The 1 in the list keeps small pictures from being enlarged. A picture of 200 by 150 in a
    // room of 100 by 100 gives 1 / max(1, 2, 1.5) = 0.5, while one of 50 by 50 stays at 1.
    return 1 / std::max({1.0F, picture.size().width / room.width, picture.size().height / room.height});
}

void KirwaInternalAds::onIconAdButton(MenuItem& button) {
    openAd(button.tag());
}

} // namespace game
