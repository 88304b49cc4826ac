/*
 * Runs the bedroom's toys as sprites tied to bodies in a physics world. The constructor builds the
 * walls and ledges, addNewSpriteAtPosition then adds the toys, and step advances the world and
 * keeps each toy in bounds. While a toy is dragged, a plain sprite with the same picture follows
 * the finger, and dropAt shows the toy again where the finger lets go.
 */
#include "game/scenes/activities/nap/NapToys.h"

#include "game/core/VisibleRect.h"
#include "game/scenes/common/Screen.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace game {
namespace {

struct ToyKind {
    Vec2 start;
    /// The share of the picture's width and height that its body fills.
    float bodyShare;
};

// A soft toy's body is two thirds of its picture each way, so a picture of 90 by 60 gets a body of
// 60 by 40; a hard toy's body is as large as its picture.
constexpr float kSoft = 2.0F / 3;
constexpr float kHard = 1;

constexpr std::array kToyKinds{
    ToyKind{{82, 36}, kSoft},   // cloud cushion
    ToyKind{{72, 81}, kSoft},   // story book
    ToyKind{{91, 110}, kSoft},  // moon
    ToyKind{{111, 500}, kSoft}, // lamb
    ToyKind{{198, 33}, kSoft},  // rattle
    ToyKind{{914, 17}, kHard},  // music box
    ToyKind{{885, 50}, kSoft},  // whale
    ToyKind{{989, 86}, kHard},  // letter block
    ToyKind{{961, 500}, kSoft}, // owl
};

/// The top of a cradle, measured from the edges of the visible area.
struct Ledge {
    float fromLeft;
    float fromRight;
    float height;
};

// The lower pair comes first, because initPhysics takes as many from the front as there are
// babies: two babies get only the ledges at height 170. In a visible area 1024 wide, the first
// ledge runs from 180 to 424, counted from the left edge.
constexpr std::array kLedges{Ledge{180, 600, 170}, Ledge{600, 180, 170}, Ledge{180, 600, 490}, Ledge{600, 180, 490}};

constexpr Vec2 kLowerLeft{10, 10};
constexpr int kBehindCradlesZ = 0;
constexpr int kBeforeCradlesZ = 1;

} // namespace

void NapToys::initPhysics() {
    layer_.setUpdating(true);
    world_.addEdges();
    for (const float height : {475.0F, 10.0F, 0.0F})
        world_.addFloorLine(height);
    // The count of babies has to be loaded by now, and may not exceed the four ledges of the
    // table.
    for (const Ledge& ledge : std::span(kLedges).first(CustomVar::jumlahChara))
        world_.addWall({VisibleRect::leftBottom() + Vec2{ledge.fromLeft, ledge.height},
                        VisibleRect::rightBottom() + Vec2{-ledge.fromRight, ledge.height}});
}

void NapToys::addNewSpriteAtPosition(const Rect& panel) {
    toyDragCopy = layer_.add(std::make_unique<Sprite>(), kBeforeCradlesZ);
    for (int index = 0; index < std::ssize(kToyKinds); ++index) {
        const auto [start, bodyShare] = kToyKinds[index];
        // Loaded even for a toy not won yet, whose sprite gets no frame, because the picture's
        // size also sets the body's.
        const Sprite toyTemplate(KirwaRes::frame(fmt::format("Scene04Tidur/Toy{}.png", index + 1)));
        const bool won = CustomVar::getUnlockToy(ActivityNumber::Nap, index);
        auto toy = std::make_unique<PhysicsSprite>(won ? toyTemplate.frame() : nullptr);
        toy->setPosition(centred(start));
        if (Rect::around(toy->position(), toyTemplate.size()).intersects(panel))
            toy->setPosition(centred({kMiddle.x, start.y}));
        world_.addToy(*toy, {toyTemplate.size().width * bodyShare, toyTemplate.size().height * bodyShare});
        toySprite.push_back(layer_.add(std::move(toy), kBeforeCradlesZ));
    }
}

void NapToys::step(float cradleTop) {
    world_.advance(2);
    for (PhysicsSprite* toy : toySprite) {
        keepWithin(*toy, kLowerLeft, centred({1000, 700}));
        toy->setZOrder(toy->position().y > cradleTop ? kBehindCradlesZ : kBeforeCradlesZ);
    }
}

void NapToys::pickUpAt(Vec2 point) {
    const auto toy = std::ranges::find_if(toySprite, [point](const Node* each) { return isTouched(*each, point); });
    if (toy == toySprite.end())
        return;
    draggedToy = *toy;
    draggedToy->setVisible(false);
    toyDragCopy->setFrame(draggedToy->frame());
    toyDragCopy->setPosition(point);
    toyDragCopy->setVisible(true);
}

void NapToys::dragTo(Vec2 point) {
    toyDragCopy->setPosition(point);
    keepWithin(*toyDragCopy, kLowerLeft, centred({GlobalVar::winSize.width - 25, 750}));
}

// Call only while toyDragging() is true, since draggedToy is dereferenced here.
void NapToys::dropAt(Vec2 point) {
    toyDragCopy->setVisible(false);
    draggedToy->setVisible(true);
    draggedToy->setPosition(point);
    draggedToy = nullptr;
}

} // namespace game
