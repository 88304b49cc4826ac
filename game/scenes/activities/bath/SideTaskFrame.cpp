#include "game/scenes/activities/bath/SideTaskFrame.h"

#include "game/scenes/activities/bath/Scene06Mandi.h"
#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Screen.h"
#include "game/scenes/shell/menu/SceneMenu.h"

#include <utility>

namespace game {

SideTaskFrame::SideTaskFrame(Layer& layer)
    : layer_(layer), exits(layer, frozen, {.ways = wayOut, .closing = closeActivity}),
      topBar(layer, [this] { ButtonHomeCallback(); }) {}

std::optional<Way> SideTaskFrame::wayOut(Exit exit) {
    switch (exit) {
    case Exit::Bath:
        return Way{Scene06Mandi::scene};
    case Exit::Home:
        // The day is over, so no bath is waiting to go on with its towel.
        return Way{SceneMenu::scene, leaveWithMainTheme, [] { CustomVar::habisReqMandi = false; }};
    }
    return std::nullopt;
}

void SideTaskFrame::open(const Values& values) {
    items_ = values.items;
    stamp = addPicture(layer_, "StempelOK.png", values.stampPosition, values.stampZ);
    stamp->setScale(values.stampScale);
    stamp->setVisible(false);
    if (values.counterCentred)
        topBar.counter.shift(-GlobalVar::relativeSize);
    topBar.applyBannerRule();
    listenToInput(layer_);
    playOpening(values.popInDelay);
}

void SideTaskFrame::playOpening(float popInDelay) {
    KirwaAudio::playGameTheme(3);
    frozen = true;
    topBar.popIn(popInDelay);
    afterOpening();
}

void SideTaskFrame::useTool(Sprite& tool, Carrying::Values carrying) {
    tool_ = &tool;
    toolHome = tool.position();
    carrying_ = Carrying(std::move(carrying));
}

bool SideTaskFrame::grab(Vec2 point) {
    if (!isTouched(*tool_, point)) {
        carrying_.letGo();
        return false;
    }
    carrying_.take(*tool_, toolHome);
    return true;
}

void SideTaskFrame::sendBack(std::function<void()> onArrival) {
    frozen = true;
    carrying_.sendBack(sequence(call(std::move(onArrival)), call([this] { unfreeze(); })));
}

void SideTaskFrame::workTool(Action work) {
    frozen = true;
    tool_->run(sequence(std::move(work), call([this] { unfreeze(); })));
}

void SideTaskFrame::finish() {
    showStamp();
    carrying_.putBack(fadeOut(0.5F));
    layer_.run(sequence(delay(1), call([this] { unfreeze(); }), delay(0.5F), call([this] { playClosing(); })));
}

void SideTaskFrame::finishAtOnce() {
    // Everything under way stops where it is, so that none of its later steps finishes the task again or lets a touch
    // in before the closing.
    GlobalVar::layerCleanup(layer_);
    showStamp();
    after(layer_, 0.5F, [this] { playClosing(); });
}

void SideTaskFrame::showStamp() {
    CustomVar::habisReqMandi = true;
    frozen = true;
    carrying_.letGo();
    KirwaAudio::playEffect("sfx/cap");
    stamp->setVisible(true);
    stamp->run(sequence(scaleTo(0.1F, 1.5F), scaleTo(0.1F, 0.5F), scaleTo(0.1F, 1), scaleTo(0.075F, 0.7F),
                        scaleTo(0.075F, 1)));
}

} // namespace game
