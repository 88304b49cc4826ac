/*
 * Shows four member pictures that move in endless idle loops, and answers a tap on one with stars.
 * One table drives it all: its index picks the image, the slot in `memberPicture`, the idle and
 * the burst point. The touch handler and the exits share the `frozen` flag; a tap sets it and a
 * timer clears it half a second later.
 */
#include "game/scenes/rewards/SceneMember.h"

#include "game/ads/NativeAds.h"
#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Screen.h"
#include "game/scenes/rewards/StarBurst.h"
#include "game/scenes/shell/menu/SceneMenu.h"

#include <fmt/core.h>

namespace game {
namespace {

Action bounce() {
    return sequence(scaleTo(0.6F, 1.03F, 0.97F), scaleTo(0.6F, 1, 1.04F));
}

Action drive() {
    return sequence(spawn(hop(0.9F, 15), rotateTo(0.9F, 4)), spawn(hop(0.9F, 8), rotateTo(0.9F, -4)));
}

// The turns add up to zero (5 - 5 - 5 + 5), so the endless loop comes back to its starting angle
// and does not drift.
Action swing() {
    return sequence(rotateBy(0.5F, 5), rotateBy(0.5F, -5), rotateBy(0.5F, -5), rotateBy(0.5F, 5));
}

Action sail() {
    return sequence(spawn(moveBy(1.2F, {20, 0}), rotateTo(1.2F, -4)), spawn(moveBy(1.2F, {-20, 0}), rotateTo(1.2F, 4)));
}

struct Member {
    Vec2 place;
    Vec2 anchor;
    /// The picture's visible middle, where the stars burst.
    Vec2 middle;
    Action (*idle)();
};

// Entry i goes with picture i + 1, and the table must not outgrow the four slots of
// `memberPicture`. `place` is where the anchor sits, so with an off-centre anchor it differs from
// `middle`: the second picture is pinned at (466, 233), yet its stars burst at (436, 173).
constexpr std::array kMembers{
    Member{.place = {163, 393}, .anchor = {0.5F, 0.5F}, .middle = {163, 393}, .idle = bounce},
    Member{.place = {466, 233}, .anchor = {0.6F, 0.8F}, .middle = {436, 173}, .idle = drive},
    Member{.place = {846, 571}, .anchor = {0.8F, 0.8F}, .middle = {758, 436}, .idle = swing},
    Member{.place = {866, 261}, .anchor = {0.5F, 0.98F}, .middle = {866, 118}, .idle = sail},
};

} // namespace

SceneMember::SceneMember() : exits(*this, frozen, {.ways = wayOut, .closing = NativeAds::removeAds}) {
    GlobalVar::language = CustomVar::getBahasa();
    addPicture(*this, "BG.png", centred(kMiddle));
    addMembers();
    addPicture(*this, inLanguage("SceneMember/TitleMember_ID.png"), centred({512, 636}));
    topBar.counter.coinLabel->setPosition(rightAnchored({946, 698}));
    topBar.applyBannerRule();
    listenToInput(*this);
    playOpening();
}

std::optional<Way> SceneMember::wayOut(Exit exit) {
    switch (exit) {
    case Exit::Menu:
        return Way{SceneMenu::scene};
    }
    return std::nullopt;
}

void SceneMember::addMembers() {
    for (std::size_t i = 0; i < kMembers.size(); ++i) {
        const std::string picture = inLanguage(fmt::format("SceneMember/Member{}_ID.png", i + 1));
        memberPicture[i] = addPicture(*this, picture, centred(kMembers[i].place));
        memberPicture[i]->setAnchor(kMembers[i].anchor);
    }
}

void SceneMember::playOpening() {
    KirwaAudio::playMainTheme();
    frozen = true;
    for (std::size_t i = 0; i < kMembers.size(); ++i)
        memberPicture[i]->run(forever(kMembers[i].idle()));
    afterOpening();
}

bool SceneMember::onTouchBegan(Vec2 point) {
    if (frozen)
        return false;
    // The first hit ends the search, so where pictures overlap the lower index wins and a tap
    // makes one burst.
    for (std::size_t i = 0; i < kMembers.size(); ++i) {
        if (isTouched(*memberPicture[i], point)) {
            frozen = true;
            burstStars(*this, centred(kMembers[i].middle));
            after(*this, 0.5F, [this] { unfreeze(); });
            break;
        }
    }
    return true;
}

} // namespace game
