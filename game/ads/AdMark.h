#pragma once

#include "game/core/GlobalVar.h"
#include "game/core/KirwaRes.h"

namespace game {

/// Marks a button as an advertisement. The offset counts from the button's centre.
inline void addAdMark(Button& button, Vec2 offset, float scale = 1) {
    auto mark = KirwaRes::createSprite("native_data/LabelAd2.png", KirwaRes::Source::PlainFile);
    mark->setScale(scale);
    GlobalVar::addChildNodeToButton(std::move(mark), button, false, offset.x, offset.y);
}

} // namespace game
