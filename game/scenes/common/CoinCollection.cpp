/*
 * Takes coins from hidden to counted: they are created at scale zero, Selesai() pops up those that
 * are due, a touch sends one flying to the counter, and its arrival pays out. The tag marks
 * whether a coin can still be taken, and the number of arrivals tells the owner which was the
 * last.
 */
#include "game/scenes/common/CoinCollection.h"

#include "engine/scene/Particles.h"
#include "game/scenes/common/Screen.h"

namespace game {
namespace {

constexpr int kWaiting = 1;
constexpr int kTaken = 0;
constexpr int kFlyingZ = 26;

} // namespace

CoinCollection::CoinCollection(Layer& layer, const CoinCounter& counter, Values values,
                               std::function<void(bool last)> onArrival)
    : layer_(layer), counter_(counter), values_(std::move(values)), onArrival_(std::move(onArrival)) {
    for (const Vec2 place : values_.places) {
        Sprite* coin = coins.emplace_back(addPicture(layer, "Coin.png", centred(place), values_.zOrder));
        coin->setScale(0);
        coin->setTag(kWaiting);
    }
}

int CoinCollection::coinsDue() const {
    // One coin per baby, but no more than there are places: three babies and four places give
    // three coins.
    return std::min(CustomVar::jumlahChara, static_cast<int>(coins.size()));
}

void CoinCollection::Selesai() {
    struct Pop {
        float wait;
        void (CoinCollection::*effect)();
    };
    static constexpr std::array kPops{Pop{0, &CoinCollection::sKoin0}, Pop{0.5F, &CoinCollection::sKoin1},
                                      Pop{0.7F, &CoinCollection::sKoin2}, Pop{0.9F, &CoinCollection::sKoin3}};
    // The waits all count from the same moment, so the fourth coin starts at 0.9 seconds and is
    // full size at 1.1. The table limits the coins due to four.
    for (int index = 0; index < coinsDue(); ++index)
        coins[index]->run(sequence(delay(kPops[index].wait), call([this, index] { (this->*kPops[index].effect)(); }),
                                   backOut(scaleTo(0.2F, values_.popScale))));
}

void CoinCollection::sKoin(int index) {
    KirwaAudio::playEffect("sfx/star");
    ParticleSettings settings = ParticleSettings::flower();
    settings.duration = 0.3F;
    settings.additive = true;
    Particles* burst = layer_.add(std::make_unique<Particles>(settings), index == 0 ? 10 : 5);
    KirwaRes::setParticleTexture(*burst, 3, "Coin1.png");
    burst->setPosition(coins[index]->position());
}

void CoinCollection::setZOrder(int zOrder) const {
    for (int index = 0; index < coinsDue(); ++index)
        coins[index]->setZOrder(zOrder);
}

std::optional<int> CoinCollection::collectAt(Vec2 point) {
    // One touch takes at most one coin, the lowest numbered where several overlap.
    for (int index = 0; index < std::ssize(coins); ++index)
        if (collect(index, point))
            return index;
    return std::nullopt;
}

bool CoinCollection::collect(int index, Vec2 point) {
    Sprite& coin = *coins[index];
    const bool grown = coin.scale() == values_.popScale;
    if (!isTouched(coin, point) || coin.tag() != kWaiting || !(grown || values_.takenWhileGrowing))
        return false;
    KirwaAudio::playEffect("sfx/koin_masuk");
    // Ends a pop still in progress, which would otherwise go on changing the scale during the
    // flight.
    coin.stopAllActions();
    // A second touch on the flying coin now fails the tag test, so it pays only once.
    coin.setTag(kTaken);
    coin.setScale(1);
    coin.setZOrder(kFlyingZ);
    coin.run(sequence(sineIn(moveTo(values_.flightSeconds, counter_.coinLabel->position())), backOut(scaleTo(0.5F, 0)),
                      call([this] { sKoinMasuk(); })));
    return true;
}

void CoinCollection::sKoinMasuk() {
    // The sum is raised before the counter is redrawn, so that it shows the new balance.
    CustomVar::addCoins(CustomVar::tambahanKoin);
    counter_.showBalance();
    counter_.bounce();
    // Counts arrivals, not touches: with three coins due, only the third to land passes true,
    // however quickly they were tapped.
    onArrival_(++coinsCollected == coinsDue());
}

} // namespace game
