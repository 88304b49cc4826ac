/*
 * Loads the texture packs one by one as steps of a single action sequence on the progress bar,
 * then leaves for the menu. A bar movement stands between any two loads, so the screen can be
 * drawn in between. The number of entries in kPercentAfterPack sets the number of packs, both here
 * and in prepare.
 */
#include "game/scenes/shell/SceneLoading.h"

#include "game/platform/KirwaAds.h"
#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Screen.h"
#include "game/scenes/shell/menu/SceneMenu.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr auto kAtlas = "SceneLoading";
constexpr Vec2 kBarPlace{512, 180};
constexpr float kStepSeconds = 0.1F;
/// Where the bar goes once each pack has been loaded.
constexpr std::array<float, 13> kPercentAfterPack{5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100};

std::string packName(std::size_t pack) {
    return fmt::format("Zelvorin-{}", pack);
}

} // namespace

void SceneLoading::prepare() {
    KirwaRes::prepareTexturePack(kAtlas);
    for (std::size_t pack = 0; pack < kPercentAfterPack.size(); ++pack)
        KirwaRes::prepareTexturePack(packName(pack));
}

SceneLoading::SceneLoading() : exits(*this, frozen, {.ways = wayOut, .onlyOwnActions = true}) {
    // The scene's own pictures come from this atlas, so it is loaded before addPictures.
    KirwaRes::loadTexturePack(kAtlas);
    KirwaAds::hideBanner();
    GlobalVar::language = CustomVar::getBahasa();
    addPictures();
    listenToInput(*this);
    playOpening();
}

std::optional<Way> SceneLoading::wayOut(Exit exit) {
    switch (exit) {
    case Exit::Menu:
        return Way{SceneMenu::scene, leaveAtOnce, [] { KirwaRes::unloadTexturePack(kAtlas); }};
    }
    return std::nullopt;
}

void SceneLoading::addPictures() {
    addPicture(*this, "SceneLoading/BG.png", centred(kMiddle));
    addPicture(*this, inLanguage("SceneLoading/Title_ID.png"), centred({512, 470}));
    addPicture(*this, "SceneLoading/LoadingBarEmpty.png", centred(kBarPlace));
    bar_ = add(std::make_unique<ProgressBar>(KirwaRes::frame("SceneLoading/LoadingBarFull.png")));
    bar_->setPosition(centred(kBarPlace));
    addPicture(*this, "SceneLoading/TeksCopyright.png", centred({512, 84}));
    addPicture(*this, "SceneLoading/TeksLoading.png", centred({512, 230}));
}

void SceneLoading::playOpening() {
    // Stays set while the packs load, so onTouchBegan turns touches down.
    frozen = true;
    loadAsset();
}

void SceneLoading::loadAsset() {
    std::vector<Action> steps;
    for (std::size_t pack = 0; pack < kPercentAfterPack.size(); ++pack) {
        // The bar first moves to what the packs before this one have earned: 0 before pack 0, 5
        // before pack 1, 90 before pack 12. The step after the loop brings it to 100.
        steps.push_back(progressTo(kStepSeconds, pack == 0 ? 0 : kPercentAfterPack[pack - 1]));
        // The pack number is captured by value, because the call runs long after the loop has
        // ended.
        steps.push_back(call([pack] { KirwaRes::loadTexturePack(packName(pack)); }));
    }
    steps.push_back(progressTo(kStepSeconds, kPercentAfterPack.back()));
    steps.push_back(call([this] { playClosing(); }));
    bar_->run(sequence(std::move(steps)));
}

} // namespace game
