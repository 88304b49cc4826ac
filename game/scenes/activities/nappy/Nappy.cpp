/*
 * Holds the pictures for both the dirty and the clean nappy and swaps, moves or fades them as the
 * change goes on. The open tabs and front serve twice: rollUp() hides them with the dirty nappy,
 * and layClean() brings the same pictures back as the clean one. take() has to come before
 * isPulledPast(), openTab() and closeTab(), because these work on the piece and side that it
 * recorded. The order of the steps is left to the caller.
 */
#include "game/scenes/activities/nappy/Nappy.h"

#include "game/scenes/activities/nappy/BabyOnMat.h"
#include "game/scenes/common/Screen.h"

#include <fmt/core.h>

#include <algorithm>

namespace game {
namespace {

constexpr std::array kPowderPatches{Vec2{495, 236}, Vec2{538, 259}, Vec2{540, 223}};
constexpr std::array kPatchFadeSeconds{2.0F, 2.1F, 2.2F};

} // namespace

Nappy::Nappy(Layer& layer) {
    openTabs = {layer.add(KirwaRes::createSprite("Scene05GantiPopok/PopokBuka1.png")),
                layer.add(KirwaRes::createSprite("Scene05GantiPopok/PopokBuka2.png"))};
    openFront = layer.add(KirwaRes::createSprite("Scene05GantiPopok/PopokBuka3.png"));
    layOutOpenNappy(false);

    closedFront = addPicture(layer, "Scene05GantiPopok/PopokTutup1.png", centred({517, 235}), kOverBabyZ);
    closedTabs = {addPicture(layer, "Scene05GantiPopok/PopokTutup2.png", centred({482, 259}), kOverBabyZ),
                  addPicture(layer, "Scene05GantiPopok/PopokTutup3.png", centred({553, 258}), kOverBabyZ)};

    for (std::size_t index = 0; index < powderPatch.size(); ++index) {
        powderPatch[index] = addPicture(layer, fmt::format("Scene05GantiPopok/BedakEfek{}.png", index + 1),
                                        centred(kPowderPatches[index]), kOverBabyZ);
        // Transparent but not hidden, so showPowder() needs only a fade. meetsPowderPatch() goes
        // by the boxes alone and so finds the patches before they can be seen.
        powderPatch[index]->setOpacity(0);
        powderPatch[index]->setScale(0.8F);
    }

    mess = addPicture(layer, "Scene05GantiPopok/Itunya.png", centred({520, 175}), kBabyZ);
    mess->setVisible(false);
    dirtyNappy = addPicture(layer, "Scene05GantiPopok/PopokKotor.png", centred({523, 127}), kBabyZ);
    dirtyNappy->setScale(0);
}

bool Nappy::take(Piece piece, Vec2 point) {
    taken = piece;
    if (isTabs(piece)) {
        // A hidden tab fails isOnTab(), so a tab that was already turned over cannot be taken
        // again and counted twice.
        takenTab = isOnTab(tabOf(pairOf(piece), Side::Left), point) ? Side::Left : Side::Right;
        return takenTab == Side::Left || isOnTab(tabOf(pairOf(piece), Side::Right), point);
    }
    if (!isTouched(picture(piece), point))
        return false;
    // Only this piece travels with the finger. The others stay put, so isPulledPast() can measure
    // from a middle that does not move.
    if (piece == Piece::DirtyNappy)
        carrying.take(*dirtyNappy);
    return true;
}

bool Nappy::isPulledPast(Vec2 pull, Vec2 point) const {
    const Vec2 middle = picture(taken).position();
    // With a pull of -10, a left tab whose middle is at x 482 needs the finger below 472. For a
    // right tab at 553 the sign turns, and the finger must get above 563.
    if (isTabs(taken) && takenTab == Side::Right)
        pull.x = -pull.x;
    if (pull.x != 0)
        return pull.x < 0 ? point.x < middle.x + pull.x : point.x > middle.x + pull.x;
    return pull.y < 0 ? point.y < middle.y + pull.y : point.y > middle.y + pull.y;
}

Nappy::Side Nappy::openTab() {
    fold(tabOf(closedTabs, takenTab), tabOf(openTabs, takenTab));
    return takenTab;
}

void Nappy::foldFrontDown() {
    fold(*closedFront, *openFront);
    mess->setVisible(true);
    // Depth 3 lifts the mess over what lies at kOverBabyZ.
    mess->setZOrder(3);
}

void Nappy::rollUp() {
    KirwaAudio::playEffect("sfx/ambil_itunya_popok");
    const auto intoRoll = [this](float seconds) { return sequence(moveTo(seconds, dirtyNappy->position()), hide()); };
    for (Sprite* tab : openTabs)
        tab->run(intoRoll(0.03F));
    openFront->run(intoRoll(0.04F));
    mess->run(intoRoll(0.04F));
    popIn(*dirtyNappy, 0.04F, 0.2F);
}

void Nappy::throwInto(Vec2 opening) {
    dirtyNappy->setZOrder(0);
    dirtyNappy->setPosition(opening);
    dirtyNappy->run(sequence(spawn(moveBy(0.3F, {0, -70}), scaleTo(0.3F, 0)), call(situnya_masuk_sampah), hide()));
}

void Nappy::situnya_masuk_sampah() {
    KirwaAudio::playEffect("sfx/itunya_masuk_sampah");
}

void Nappy::showPowder() {
    for (std::size_t index = 0; index < powderPatch.size(); ++index)
        powderPatch[index]->run(sequence(delay(1.5F), fadeIn(kPatchFadeSeconds[index])));
}

bool Nappy::meetsPowderPatch(const Rect& box) const {
    return std::ranges::any_of(powderPatch, [&](const Sprite* patch) { return patch->boundingBox().intersects(box); });
}

void Nappy::foldFrontUp() {
    fold(*openFront, *closedFront);
    // The patches share the closed front's depth and were added after it, so they would be drawn
    // over it if they stayed visible.
    for (Sprite* patch : powderPatch)
        patch->setVisible(false);
}

void Nappy::closeTab() {
    fold(tabOf(openTabs, takenTab), tabOf(closedTabs, takenTab));
}

bool Nappy::isOnTab(const Sprite& tab, Vec2 point) {
    // The reach goes 20 past the left edge and half a height past the top and bottom. A tab of 40
    // by 30 at (100, 100) is caught from x 60 to 120 and from y 70 to 130.
    const auto [x, y] = tab.position();
    const auto [width, height] = tab.size();
    return tab.isVisible() && Rect{x - 20 - width / 2, y - height, width + 20, 2 * height}.contains(point);
}

Sprite& Nappy::picture(Piece piece) const {
    switch (piece) {
    case Piece::ClosedFront:
        return *closedFront;
    case Piece::Mess:
        return *mess;
    case Piece::DirtyNappy:
        return *dirtyNappy;
    case Piece::OpenFront:
        return *openFront;
    case Piece::ClosedTabs:
    case Piece::OpenTabs:
        break;
    }
    // For a pair, takenTab decides, so take() settles the side before anything asks for the
    // picture.
    return tabOf(pairOf(piece), takenTab);
}

void Nappy::layOutOpenNappy(bool shown) {
    // The places are set on every call, not just once, because rollUp() has moved these pictures
    // onto the rolled nappy.
    tabOf(openTabs, Side::Left).setPosition(centred({431, 256}));
    tabOf(openTabs, Side::Right).setPosition(centred({601, 256}));
    openFront->setPosition(centred({518, 184}));
    for (Sprite* piece : {openTabs[0], openTabs[1], openFront})
        piece->setVisible(shown);
}

void Nappy::fold(Sprite& from, Sprite& to) {
    KirwaAudio::playEffect("sfx/popokBuka");
    from.setVisible(false);
    to.setVisible(true);
}

} // namespace game
