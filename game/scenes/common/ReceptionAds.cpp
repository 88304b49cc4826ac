/*
 * Fills two pictures of the reception, a monitor and a pamphlet, with the native ad's icon, title
 * and advertiser name. The constructor adds both pictures, then fills them, with the monitor's
 * layout chosen by its caller. Where texts and icon share a space, looping actions of equal length
 * take turns showing them, so a change to one delay must be matched in the others. Touches are
 * checked against both pictures together.
 */
#include "game/scenes/common/ReceptionAds.h"

#include "game/ads/NativeAds.h"
#include "game/scenes/common/AdPieces.h"
#include "game/scenes/common/Screen.h"

namespace game {
namespace {

constexpr float kMonitorIconWidth = 0.75F * kAdIconWidth;

/// The mark that says this is an ad, and for the built-in ad its install button.
void addMarks(Node& placement, Vec2 mark, Vec2 button, float buttonScale) {
    addLoosePicture(placement, "native_data/LabelAd2.png", mark);
    addInstallButton(placement, button, buttonScale);
}

Action growTo(float scale) {
    return backOut(scaleTo(0.5F, scale));
}

Action vanish() {
    return backIn(scaleTo(0.5F, 0));
}

} // namespace

ReceptionAds::ReceptionAds(Layer& layer, const Node& calendar, Monitor monitor)
    : monitorAd(
          addLoosePicture(layer, "native_data/SceneResepsionis/Monitor.png", calendar.position() + Vec2{0, 40}, 1)),
      pamphletAd(addLoosePicture(layer, "native_data/SceneResepsionis/Pamflet.png", centred({815, 680}))) {
    if (monitor == Monitor::TakingTurns)
        fillMonitorTakingTurns();
    else
        fillMonitorSideBySide();
    addMarks(*monitorAd, {169.9F, 67.2F}, {96.7F, 47.2F}, 0.8F);
    fillPamphlet();
}

void ReceptionAds::fillMonitorTakingTurns() {
    constexpr Vec2 kIconPlace{56.8F, 83.8F};
    Sprite* icon = addAdIcon(*monitorAd, kIconPlace, kMonitorIconWidth);
    addText(*monitorAd, NativeAds::getAdvertiserName(), 17, {165, 100}, kBlack, {92.7F, 133.8F});
    Label* title = addHangingText(*monitorAd, NativeAds::getTitle(),
                                  {kFont, 17, {165, 250}, Align::Center, VerticalAlign::Top}, kBlue, {92.7F, 123.8F});
    title->setScale(0);

    // The icon's full scale is read here, before the loop shrinks it to 0, as `growTo` needs a
    // fixed target to come back to.
    const Action appear = sequence(growTo(icon->scale()), delay(0.5F));
    icon->run(forever(
        sequence(vanish(), place(kIconPlace + Vec2{75, 0}), appear, vanish(), place(kIconPlace), delay(2), appear)));
    // Both loops last 5 seconds. The icon is away from second 2 to 4, and in that gap the title
    // grows for 0.5, stays for 1 and shrinks for 0.5.
    title->run(forever(sequence(delay(2), growTo(1), delay(1), vanish(), delay(1))));
}

void ReceptionAds::fillMonitorSideBySide() {
    addAdIcon(*monitorAd, {56.75F, 93.82F}, kMonitorIconWidth);
    addText(*monitorAd, NativeAds::getAdvertiserName(), 13, {300, 100}, kBlack, {92.69F, 142});
    const std::string title = NativeAds::getTitle();
    // The size counts bytes, not letters: a title of 80 is still set at 10, one of 81 at 9.
    const float size = title.size() > 80 ? 9 : 10;
    addHangingText(*monitorAd, title, {kFont, size, {80, 250}, Align::Left, VerticalAlign::Top}, kBlack,
                   {137.95F, 133.75F});
}

void ReceptionAds::fillPamphlet() {
    Sprite* icon = addAdIcon(*pamphletAd, {69.9F, 82.2F}, kAdIconWidth);
    addMarks(*pamphletAd, {107.1F, 130.8F}, {69.9F, 15.6F}, 0.5F);
    const Vec2 middle = pamphletAd->size().center() + Vec2{0, 10};
    Label* title = addText(*pamphletAd, NativeAds::getTitle(), 15, {120, 100}, kOrange, middle);
    Label* name = addText(*pamphletAd, NativeAds::getAdvertiserName(), 20, {120, 100}, kBlue, middle);
    icon->setVisible(false);
    title->setVisible(false);

    // Three loops of 6 seconds share the middle: the name shows from 0 to 2, the icon from 2 to 4
    // and the title from 4 to 6. The icon and title start hidden to fit this.
    name->run(forever(sequence(delay(2), hide(), delay(4), show())));
    icon->run(forever(sequence(delay(2), show(), delay(2), hide(), delay(2))));
    title->run(forever(sequence(delay(4), show(), delay(2), hide())));
}

void ReceptionAds::touch(Vec2 point) const {
    openAdAt(point, {monitorAd, pamphletAd});
}

} // namespace game
