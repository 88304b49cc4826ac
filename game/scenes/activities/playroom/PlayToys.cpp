/*
 * Lays out the toys that the player owns, moves them by physics, and lets them be dragged, held
 * and played with. Each toy is a transparent carrier, which has the body and takes the touches,
 * and a picture inside it, which is seen and animated. While a toy is dragged, its carrier is
 * hidden and one shared picture follows the finger. A toy that is not owned has no carrier, so
 * methods that take a slot expect one that pickUpAt returned.
 */
#include "game/scenes/activities/playroom/PlayToys.h"

#include "game/core/FrameSet.h"
#include "game/core/VisibleRect.h"
#include "game/scenes/common/Screen.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace game {
namespace {

struct ToyKind {
    Vec2 toySpawn;
    const char* toySoundName;
};

// The place in this table is the ToySlot: the shop toys come first, as in shopToy, and the gifts
// follow in the order of `Gift`, from 7 on.
constexpr std::array<ToyKind, PlayToys::toyCount> kToyKinds{{
    {{525, 91}, "sfx/mainan_sepur"},         // train
    {{528, 234}, "sfx/mainan_kuda"},         // rocking horse
    {{895, 87}, "sfx/mainan_lego"},          // bricks
    {{910, 224}, "sfx/mainan_munyet"},       // monkey
    {{198, 78}, "sfx/mainan_piano"},         // piano
    {{61, 229}, "sfx/mainan_robot"},         // robot
    {{220, 215}, "sfx/mainan_xylophone"},    // xylophone
    {{368, 477}, "sfx/mainan_bebek"},        // duck
    {{647, 474}, "sfx/mainan_boneka_salju"}, // snowman
    {{529, 445}, "sfx/mainan_bintang"},      // star
    {{476, 441}, "sfx/mainan_jeruk"},        // orange
    {{462, 598}, "sfx/mainan_boneka"},       // teddy bear
    {{812, 422}, "sfx/mainan_skate"},        // skateboard
    {{369, 585}, "sfx/mainan_boneka"},       // bunny
    {{689, 587}, "sfx/mainan_boneka"},       // rag doll
    {{221, 425}, "sfx/mainan_bola"},         // ball
    {{585, 585}, "sfx/mainan_boneka_salju"}, // penguin
    {{821, 475}, "sfx/mainan_kapal"},        // boat
}};

/// The first four gifts are every player's from the start.
enum Gift : ToySlot { Duck = 7, Snowman, Star, Orange, Teddy, Skateboard, Bunny, RagDoll, Ball, Penguin, Boat };

// A toy from the shop, animated by changing its frames; the gifts keep one picture that is moved,
// turned or scaled.
struct ShopToy {
    const char* name;
    float secondsPerFrame;
    FrameSet::Order order;

    FrameSet frames() const { return FrameSet(fmt::format("Scene02Bermain/ToyPurchased{}_01.png", name)); }
};

// The table is built at the first call and then kept, so the reference stays valid. The slot has
// to be a shop toy's, as it is not checked.
const ShopToy& shopToy(ToySlot slot) {
    static const std::array<ShopToy, kToys.count> kShopToys{{
        {"Kereta", 0.2F, {1, 2, 3, 4, 5, 6, 7, 8, {1, 2}}},
        {"Kuda", 0.2F, {1, {2, 3}, 3, {4, 4}}},
        {"Lego", 0.2F, {{1, 4}, {2, 4}, {3, 3}, {4, 8}}},
        {"Munyet", 0.2F, {1, 2, {1, 4}, 2, {1, 5}, 2, {1, 14}}},
        {"Piano", 1.9F / 13, {1, 2, 1, 3, 4, 3, 2, 1, {3, 2}, {1, 8}}},
        {"Robot", 0.2F, {1, 2, 3, 4}},
        {"Xylophone", 0.1F, {1, 4, 1, 2, 1, 3, 1, 4, 1, 2, {1, 7}}},
    }};
    return kShopToys[slot];
}

// The body is smaller than the picture: one of 100 by 50 gets a body of 80 by 40.
constexpr float kBodyShare = 0.8F;
// Higher than the 700 that step allows, so a toy dropped at the very top is brought down at the
// next step.
constexpr float kHighestDragged = 750;
// Babies have depths 1 and 2, so 0 lies behind them all and 6 before them; the dragged toy is
// above both.
constexpr int kBehindBabiesZ = 0;
constexpr int kBeforeBabiesZ = 6;
constexpr int kDraggedZ = 7;

bool isShopToy(ToySlot slot) {
    return slot < kToys.count;
}

bool isOwned(ToySlot slot) {
    if (isShopToy(slot))
        return CustomVar::statusPurchase[kToys.first + slot] == PurchaseStatus::InUse;
    return slot <= Orange || CustomVar::getUnlockToy(ActivityNumber::PlayRoom, slot);
}

void keepInRoom(Node& toy, float top) {
    keepWithin(toy, {10, 50}, {GlobalVar::winSize.width - 25, top});
}

// Only the first baby that the toy overlaps decides; with none, the depth stays as it was. The lap
// lies a quarter of the baby's height below its position: for a baby at 268 that is 200 high it is
// at 218, so a toy at 200 comes in front and one at 240 goes behind.
void sortAgainst(std::span<Sprite* const> babies, Node& toy) {
    for (const Sprite* baby : babies)
        if (baby->boundingBox().intersects(toy.boundingBox())) {
            const float lap = baby->position().y - baby->size().height / 4;
            return toy.setZOrder(toy.position().y <= lap ? kBeforeBabiesZ : kBehindBabiesZ);
        }
}

} // namespace

PlayToys::PlayToys(Layer& layer, std::function<void(ToySlot)> onPass)
    : layer_(layer), onPass_(std::move(onPass)), toyDragImage(layer.add(std::make_unique<Sprite>(), kDraggedZ)) {
    // Has no picture until pickUpAt gives it the frame of the toy taken.
    toyDragImage->setVisible(false);
    initPhysics();
}

void PlayToys::initPhysics() {
    // `right` measures from the right edge inwards, so the two sides of the shelf share the
    // distance 299.
    const auto left = [](float x, float y) { return VisibleRect::leftBottom() + centred({x, y}); };
    const auto right = [](float x, float y) { return VisibleRect::rightBottom() + Vec2{-centred({x, 0}).x, y}; };
    layer_.setUpdating(true);
    world_.addEdges();
    world_.addFloorLine(180);
    world_.addFloorLine(10);
    world_.addWall({left(314, 570), right(314, 570)}); // the shelf's top
    world_.addFloorLine(410);
    world_.addFloorLine(50);
    world_.addFloorLine(0);
    world_.addWall({left(299, 550), left(299, 410)}); // the shelf's sides
    world_.addWall({right(299, 550), right(299, 410)});
}

void PlayToys::addNewSpriteAtPosition() {
    for (ToySlot slot = 0; slot < toyCount; ++slot) {
        if (!isOwned(slot))
            continue;
        // Gift pictures count from 1: the duck in slot 7 is Toy1.png, the boat in slot 17 is
        // Toy11.png.
        const FrameRef frame = isShopToy(slot)
                                   ? getSpriteFrameToys(slot)
                                   : KirwaRes::frame(fmt::format("Scene02Bermain/Toy{}.png", slot - Duck + 1));
        PhysicsSprite* carrier = layer_.add(std::make_unique<PhysicsSprite>(frame), kBehindBabiesZ);
        // Only the picture inside is to be seen. It can hop or rock while the body stays put.
        carrier->setOpacity(0);
        carrier->setPosition(centred(kToyKinds[slot].toySpawn));
        const Size size = carrier->size();
        world_.addToy(*carrier, {size.width * kBodyShare, size.height * kBodyShare});
        // Slots that were skipped keep an empty carrier, which step, pickUpAt and tidyUp test for.
        toys_[slot] = {carrier, addPicture(*carrier, frame, size.center(), 2)};
    }
}

void PlayToys::step(std::span<Sprite* const> babies) {
    world_.advance(10);
    for (ToySlot slot = 0; slot < toyCount; ++slot) {
        const Toy& toy = toys_[slot];
        if (!toy.toyCarrier)
            continue;
        keepInRoom(*toy.toyCarrier, 700);
        // stop may cut a movement off halfway and does not reset the position, so a picture at
        // rest is centred again here.
        if (!toy.toyPicture->isRunningActions())
            toy.toyPicture->setPosition(toy.toyCarrier->size().center());
        // The dragged toy's carrier is hidden, so its depth does not matter until it is dropped.
        if (slot != draggedToy)
            sortAgainst(babies, *toy.toyCarrier);
    }
}

std::optional<ToySlot> PlayToys::pickUpAt(Vec2 point) {
    // Where toys overlap, the one with the lowest slot is taken, whichever is drawn in front.
    const auto toy = std::ranges::find_if(
        toys_, [point](const Toy& each) { return each.toyCarrier && isTouched(*each.toyCarrier, point); });
    if (toy == toys_.end())
        return std::nullopt;
    draggedToy = static_cast<ToySlot>(toy - toys_.begin());
    // Back to the resting picture and silent before the carrier is hidden, or its sound would go
    // on under the finger.
    release(*draggedToy);
    toy->toyCarrier->setVisible(false);
    toyDragImage->setFrame(toy->toyCarrier->frame());
    toyDragImage->setPosition(point);
    toyDragImage->setVisible(true);
    return draggedToy;
}

void PlayToys::dragTo(Vec2 point) {
    toyDragImage->setPosition(point);
    keepInRoom(*toyDragImage, kHighestDragged);
}

ToySlot PlayToys::dropAt(Vec2 point) {
    // Needs a toy in the finger's hold, as the empty case is not tested; callers ask draggingToy
    // first. Clearing it lets step sort the toy by depth again.
    const ToySlot slot = *std::exchange(draggedToy, std::nullopt);
    toyDragImage->setVisible(false);
    PhysicsSprite& carrier = *toys_[slot].toyCarrier;
    carrier.setVisible(true);
    carrier.setPosition(point);
    // Once play is over, no step follows to fetch it back from the window's edge.
    keepInRoom(carrier, kHighestDragged);
    return slot;
}

void PlayToys::hold(ToySlot slot, const Node& baby, int zOrder) {
    PhysicsSprite& carrier = *toys_[slot].toyCarrier;
    // Gravity would otherwise pile up speed for as long as the toy is held, and shoot it off when it is let go.
    carrier.halt();
    carrier.setRotation(0);
    // The lap is 100 below the baby's position. Physics goes on moving the carrier, so this has to
    // be repeated after each step.
    carrier.setPosition(baby.position() + Vec2{0, -100});
    carrier.setZOrder(zOrder);
}

void PlayToys::play(ToySlot slot) {
    const Action pass = isShopToy(slot) ? getAnimateToys(slot) : getSequenceToys(slot);
    // Each round starts with the sound and the report to `onPass_`, then runs the movement. It
    // repeats until stop or release.
    toys_[slot].toyPicture->run(forever(sequence(call([this, slot] { sSound(slot); }), pass)));
}

void PlayToys::stop(ToySlot slot) {
    const Toy& toy = toys_[slot];
    KirwaAudio::stop(toy.toySoundId);
    toy.toyPicture->stopAllActions();
    // A pass can be cut off at any point, so size and angle are put back by hand.
    toy.toyPicture->setScale(1);
    toy.toyPicture->setRotation(0);
}

void PlayToys::release(ToySlot slot) {
    stop(slot);
    // A shop toy may have stopped on any frame of its animation; the carrier still has the first
    // one.
    toys_[slot].toyPicture->setFrame(toys_[slot].toyCarrier->frame());
}

void PlayToys::tidyUp() {
    for (ToySlot slot = 0; slot < toyCount; ++slot)
        if (PhysicsSprite* carrier = toys_[slot].toyCarrier) {
            release(slot);
            // Centred here as well, without waiting for step, which may not run again once play is
            // over.
            toys_[slot].toyPicture->setPosition(carrier->size().center());
            carrier->setRotation(0);
            carrier->setPosition(centred(kToyKinds[slot].toySpawn));
            carrier->setZOrder(kBehindBabiesZ);
        }
}

FrameRef PlayToys::getSpriteFrameToys(ToySlot slot) {
    return shopToy(slot).frames().frame(1);
}

Action PlayToys::getAnimateToys(ToySlot slot) {
    const ShopToy& toy = shopToy(slot);
    return toy.frames().animation(toy.order, toy.secondsPerFrame);
}

Action PlayToys::getSequenceToys(ToySlot slot) {
    toys_[slot].toySoundId = KirwaAudio::playEffect(kToyKinds[slot].toySoundName);
    // The call only starts the rocking and takes no time itself. In `liftAndRock` the toy
    // therefore rises for a second, then rocks while it sinks.
    const Action rock = callWithNode(animasiBoneka);
    const Action liftAndRock = sequence(moveBy(1, {0, 15}), rock, moveBy(1, {0, -15}));
    switch (slot) {
    case Duck:
        // Swells to 1.3 and returns to 1, so the next pass starts from the same size.
        return sequence(bounceOut(scaleTo(0.8F, 1.3F)), sineOut(scaleTo(0.7F, 1)));
    case Snowman:
    case RagDoll:
        return sequence(rock, rock, delay(1.5F));
    case Star:
    case Orange:
        return sequence(hop(0.8F, 40), hop(0.25F, 7), delay(1.5F));
    case Teddy:
    case Bunny:
        return sequence(liftAndRock, delay(1.5F));
    case Penguin:
        return sequence(liftAndRock, delay(0.5F));
    case Ball:
        // The two turns make 470 degrees, so the ball ends each pass at a new angle; stop sets it
        // upright.
        return sequence(spawn(hop(0.9F, 40), rotateBy(0.9F, 320)), spawn(hop(0.4F, 30), rotateBy(0.4F, 150)),
                        delay(0.5F));
    case Skateboard:
    case Boat:
    default:
        // The moves add up to nothing: 50 left, 100 right, 50 left. Otherwise the toy would creep
        // further from its carrier with each pass.
        return sequence(moveBy(0.5F, {-50, 0}), moveBy(1, {100, 0}), moveBy(0.5F, {-50, 0}));
    }
}

void PlayToys::animasiBoneka(Node& doll) {
    // The turns of 5, -10 and 5 degrees cancel out, so after one second the doll is back at its
    // former angle.
    doll.run(sequence(rotateBy(0.25F, 5), rotateBy(0.5F, -10), rotateBy(0.25F, 5)));
}

void PlayToys::sSound(ToySlot slot) {
    // The new id replaces the last pass's, so stop silences the sound of the current one.
    toys_[slot].toySoundId = KirwaAudio::playEffect(kToyKinds[slot].toySoundName);
    onPass_(slot);
}

} // namespace game
