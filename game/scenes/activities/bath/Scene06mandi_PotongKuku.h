#pragma once

#include "game/scenes/activities/bath/SideTaskFrame.h"
#include "game/scenes/activities/bath/Spots.h"
#include "game/scenes/common/Screen.h"

namespace game {

/// Nail cutting, a side task of the bath. The scissors cut the nail that they are let go on, ten times over.
class Scene06mandi_PotongKuku final : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return makeScene<Scene06mandi_PotongKuku>("Scene06mandi_PotongKuku"); }
    Scene06mandi_PotongKuku();

private:
    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    void onKeyPressed(Key /*key*/) override { frame.onBackKey(); }

    Rect bladeArea() const;
    void cut(int index);
    /// A cut tip has fallen. Finishes the task when all the nails are cut.
    void cekBenar();

    SideTaskFrame frame{*this};
    Sprite* scissors = nullptr;
    std::vector<Spot> nails;
};

} // namespace game
