/*
 * Checks the helpers that the game's screens share: saved values, the animation catalogue,
 * pictures and buttons, sound, labels, random draws and the layout. Most tests use Core, which
 * opens one empty screen and keeps its layer for test nodes to hang on. Much of the state, such as
 * the CustomVar values, GlobalVar::language and KirwaRes::mode, is static, so within a test the
 * order of loading, changing and checking counts. Launch instead starts the whole game once for
 * each screen size.
 */
#include "engine/scene/Particles.h"
#include "game/core/VisibleRect.h"
#include "game/scenes/common/Screen.h"
#include "tests/support/TestGame.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

namespace support {
namespace {

using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The game with its pictures loaded, on an empty screen.
struct Core : testing::Test, TestGame {
    Core() {
        open([] { return makeScene<Layer>("Empty"); });
        layer = engine().stage().runningScene()->childTagged(1);
    }

    Node* layer;
};

TEST_F(Core, SavedValuesAreBroughtIntoRangeAndSumsSaturate) {
    // INT_MAX must come down to the top of each range, for example four babies, while coins may
    // keep it. The values held in CustomVar change only when their load function runs, so the
    // store is filled first.
    for (const char* key : {"jumlahKoin", "jumlahChara", "statusPurchase4", "JumlahToyScene2", "JumlahToyScene4",
                            "COUNT_GIFT", "randomHadiahTerakhir"})
        store().setInt(key, INT_MAX);
    store().setInt("statusPurchase10", -1);
    CustomVar::loadCoins();
    CustomVar::loadBabyCount();
    CustomVar::loadPurchases();
    CustomVar::loadWheelSegment();
    // The coins already stand at INT_MAX, so five more must leave them there instead of
    // overflowing.
    CustomVar::addCoins(5);
    EXPECT_EQ(CustomVar::jumlahKoin, INT_MAX);
    EXPECT_EQ(CustomVar::jumlahChara, 4);
    EXPECT_EQ(CustomVar::itemInUse(kToys), 1);
    EXPECT_EQ(CustomVar::itemInUse(kCarpets), std::nullopt);
    EXPECT_EQ(CustomVar::itemInUse(kChairs), 0) << "an absent key leaves the item as it is";
    EXPECT_EQ(CustomVar::getJumlahUnlock(ActivityNumber::PlayRoom), 7);
    EXPECT_EQ(CustomVar::getJumlahUnlock(ActivityNumber::Nap), 9);
    EXPECT_EQ(CustomVar::getGiftCycle(), INT_MAX - 1);
    EXPECT_EQ(CustomVar::randomHadiahTerakhir, 7);

    // The other end of the ranges: coins stop at 0 and babies at 2.
    store().setInt("jumlahKoin", -5);
    store().setInt("jumlahChara", 0);
    CustomVar::loadCoins();
    CustomVar::loadBabyCount();
    EXPECT_EQ(CustomVar::jumlahKoin, 0);
    EXPECT_EQ(CustomVar::jumlahChara, 2);
}

TEST_F(Core, TheBonusIsDueUnlessTodayIsStored) {
    EXPECT_TRUE(CustomVar::isDailyBonus());
    // One field that differs is enough, in either direction, so a stored day that lies ahead of
    // today makes the bonus due as well.
    for (const char* field : {"Y", "M", "D"})
        for (const int change : {-1, 1}) {
            // Stores today again, so that each round has just one wrong field.
            CustomVar::takeDailyBonus();
            EXPECT_FALSE(CustomVar::isDailyBonus());
            store().setInt(field, store().getInt(field, 0) + change);
            EXPECT_TRUE(CustomVar::isDailyBonus()) << field;
        }
}

TEST_F(Core, TheCatalogueKnowsEachBabysRhythm) {
    struct Case {
        // Indexes count from 0 and picture names from 1, so baby 0 has Chara1. The last picture is
        // the one that stays when the animation has ended.
        std::optional<Action> animation;
        double seconds;
        const char* last;
    };
    for (const auto& [animation, seconds, last] : {
             Case{CustomVar::getAnimasiCharaIdle(0), 1.2, "Chara1Idle_02.png"},
             Case{CustomVar::getAnimasiCharaSebel(1), 1.9, "Scene02Bermain/Chara2Sebel_02.png"},
             Case{CustomVar::getAnimateCharaKepalaIdle(2), 1.9, "CharaKepala3Idle_01.png"},
             Case{CustomVar::getAnimasiCharaMomi(3), 1.1, "CharaMomi4_01.png"},
             Case{CustomVar::getAnimateCharaMewek(0), 1.8, "Chara1Mewek_04.png"},
             Case{CustomVar::getAnimateCharaNgekek(2), 2.2, "Chara3Ngekek_01.png"},
             Case{CustomVar::getAnimateCharaKepalaMarah(1), 0.8, "Chara2KepalaMarah_04.png"},
             Case{CustomVar::getAnimateDialog(ActivityDialog::GoHome), 1.2, "SceneDialogAktifitas/CharaGoHome_02.png"},
         }) {
        Sprite* baby = layer->add(std::make_unique<Sprite>());
        // value() throws on an empty optional, so a missing entry fails here and is not
        // dereferenced further down.
        baby->run(animation.value());
        // Longer than the longest animation, which takes 2.2 seconds.
        step(3);
        EXPECT_NEAR(animation->duration(), seconds, 1e-4) << last;
        EXPECT_EQ(baby->frame()->name, last);
    }
    EXPECT_EQ(CustomVar::getSpriteFrameCharaSebel(1)->name, "Scene02Bermain/Chara2Sebel_04.png");
    // Babies run from 0 to 3, so -1 and 4 lie just outside, as 0 and 6 do for the dialogs. These
    // lookups must come back empty instead of reading past a table.
    EXPECT_FALSE(CustomVar::getSpriteFrameChara(4) || CustomVar::getAnimasiCharaIdle(-1) ||
                 CustomVar::getAnimateDialog(ActivityDialog{0}) || CustomVar::getDialogSpriteFrame(ActivityDialog{6}));
}

TEST_F(Core, AMissingPictureIsLoggedAndHarmless) {
    allowErrors();
    const auto coin = KirwaRes::createSprite("Coin.png");
    // A sprite that already has a picture keeps it, while a new one is still created, with no
    // size.
    KirwaRes::initSprite(*coin, "Nothing.png");
    EXPECT_EQ(coin->frame()->name, "Coin.png");
    EXPECT_EQ(KirwaRes::createSprite("Nothing.png")->size(), Size{});
    EXPECT_THAT(logged(), Contains(HasSubstr("Nothing.png")));

    KirwaRes::loadTexturePack("Zelvorin-0");
    KirwaRes::loadTexturePack("NoSuchPack");
    KirwaRes::unloadTexturePack("NoSuchPack");
    // Compares pointers: loading a pack again or naming an unknown one must not replace the frames
    // that sprites already use.
    EXPECT_EQ(KirwaRes::frame("Coin.png"), coin->frame());

    Particles burst({});
    KirwaRes::setParticleTexture(burst, 11, "Coin1.png");
    EXPECT_EQ(burst.frame(), nullptr);
    // Comes last because the mode is static and applies to every lookup after it.
    KirwaRes::mode = KirwaRes::Mode::LooseFiles;
    EXPECT_EQ(KirwaRes::frame("Coin.png"), nullptr);
}

TEST_F(Core, AGeneratedButtonShrinksTowardsItsPointAndTakesItsBadgeAlong) {
    using Type = KirwaRes::PositionType;
    Menu* menu = layer->add(std::make_unique<Menu>());
    // The second value is the point that stays put, as a fraction of the box. At {1, 1} the right
    // and top edges hold still while the left edge moves in by a tenth of the width. An unknown
    // type falls back to the upper left corner.
    for (const auto& [type, kept] : {std::pair{Type::Center, Vec2{0.5F, 0.5F}},
                                     {Type::TopRight, {1, 1}},
                                     {Type::BottomLeft, {0, 0}},
                                     {Type{-3}, {0, 1}}}) {
        Button* button = menu->add(KirwaRes::createButton("BoxDialog.png", type, KirwaRes::Source::Named));
        button->setPosition({600, 400});
        GlobalVar::addChildNodeToButton(KirwaRes::createSprite("Coin.png"), *button, false, 0, 32);
        const Rect before = find("BoxDialog").value().box;
        // The badge sits at the button's middle plus the offset, 400 + 32 = 432.
        EXPECT_EQ(placeOf("Coin.png"), (Vec2{600, 432}));
        down({600, 400});
        const Rect held = find("BoxDialog").value().box;
        EXPECT_NEAR(held.width, 0.9 * before.width, 0.01);
        EXPECT_NEAR(held.x + held.width * kept.x, before.x + before.width * kept.x, 0.01);
        EXPECT_NEAR(held.y + held.height * kept.y, before.y + before.height * kept.y, 0.01);
        // Pressing swaps the button's picture, and the badge must not vanish with the normal one.
        EXPECT_TRUE(sees("Coin.png"));
        up({600, 400});
        // Otherwise find("BoxDialog") would have several buttons to choose from in the next round.
        button->removeFromParent();
    }
}

TEST_F(Core, AMissingEffectIsSpokenOnceInTheCopiedLanguage) {
    // No effect of this name exists, so the voice recording of the current language is played
    // instead. Even the loop call plays it just once, and the language is looked up anew at each
    // call.
    KirwaAudio::playEffectLoop("sfx/tag_go_home");
    GlobalVar::language = LanguageId::English;
    KirwaAudio::playEffect("sfx/tag_go_home");
    EXPECT_THAT(sounds(), ElementsAre("sfx/voices_id/tag_go_home.ogg", "sfx/voices_en/tag_go_home.ogg"));
    EXPECT_THAT(engine().audio().loopingEffects(), IsEmpty());

    allowErrors();
    EXPECT_EQ(KirwaAudio::playEffect("sfx/nothing"), -1);
    EXPECT_THAT(logged(), Contains("path/format salah"));
    // A switched-off effect returns -1 just like a missing one.
    KirwaAudio::setEffectEnabled(false);
    EXPECT_EQ(KirwaAudio::playEffect("sfx/star"), -1);
    EXPECT_EQ(KirwaAudio::playEffect("sfx/title"), -1);
}

TEST_F(Core, ThemesRespectTheSwitchAndEachOther) {
    KirwaAudio::playMainTheme();
    KirwaAudio::playGameTheme(2);
    // Ignored, because the main theme does not replace a game theme that is playing.
    KirwaAudio::playMainTheme();
    KirwaAudio::setMusicEnabled(false);
    KirwaAudio::playGameTheme();
    EXPECT_THAT(sounds(), ElementsAre("sfx/theme.ogg", "sfx/gameplay2.ogg"));
    // Switching the music off keeps new themes from starting but does not stop the current one.
    EXPECT_EQ(engine().audio().playingMusic(), "sfx/gameplay2.ogg");

    KirwaAudio::setVolume(*layer, 0.3F, 0.5F);
    step(0.13);
    // Still on its way down to 0.5 at this point.
    EXPECT_NEAR(engine().audio().musicVolume(), 0.8, 1e-4);
    step(1);
    EXPECT_NEAR(engine().audio().musicVolume(), 0.5, 1e-4);
}

TEST_F(Core, PausingTwiceStillResumesTheMusicAndOnlyMusicThatPlayed) {
    // No music was playing at this pause, so resuming must not start any.
    app.onAppPaused();
    app.onAppResumed();
    EXPECT_FALSE(KirwaAudio::isBackgroundMusicPlaying());

    KirwaAudio::playMainTheme();
    layer->run(moveBy(1, {60, 0}));
    app.onAppPaused();
    // The second pause finds the music already silent and must not overwrite the note that it was
    // playing.
    app.onAppPaused();
    step(5);
    EXPECT_FALSE(KirwaAudio::isBackgroundMusicPlaying());
    // Actions stand still as well: five seconds pass without movement, and the whole one-second
    // move runs after the resume.
    EXPECT_EQ(layer->position().x, 0);
    app.onAppResumed();
    step(1);
    EXPECT_TRUE(KirwaAudio::isBackgroundMusicPlaying());
    EXPECT_EQ(layer->position().x, 60);
}

TEST_F(Core, NothingSoundsAfterTheExit) {
    GlobalVar::jniExitApp();
    playTouchSound();
    KirwaAudio::playMainTheme();
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_TRUE(engine().isQuitting());
}

TEST_F(Core, NumbersArePaddedWithZeros) {
    Label label("same", {kFont});
    // A width of 5 is not handled and leaves the text alone. A number longer than its width is
    // shown in full, as 10000 is with 4.
    for (const auto& [value, digits, text] : std::vector<std::tuple<int, int, std::string>>{
             {5, 5, "same"}, {7, 4, "0007"}, {100, 4, "0100"}, {10000, 4, "10000"}, {-3, 4, "000-3"}, {10, 2, "10"}}) {
        GlobalVar::setLabelWithValue(label, value, digits);
        EXPECT_EQ(label.text(), text);
    }
    // 65 seconds are one minute and five seconds.
    GlobalVar::setLabelTimer(label, 65);
    EXPECT_EQ(label.text(), "01:05");
}

TEST_F(Core, CleanUpSparesGrandchildrenAndRandomDrawsReachBothEnds) {
    Node* child = layer->add(std::make_unique<Node>());
    Node* grandchild = child->add(std::make_unique<Node>());
    for (Node* node : {layer, child, grandchild})
        node->run(delay(1));
    // Stops the actions of the layer and its direct children, but goes no deeper.
    GlobalVar::layerCleanup(*layer);
    EXPECT_FALSE(layer->isRunningActions() || child->isRunningActions());
    EXPECT_TRUE(grandchild->isRunningActions());

    std::set<std::string> letters;
    std::set<std::array<int, 3>> orders;
    for (int draw = 0; draw < 1000; ++draw) {
        // Bounds outside the alphabet must be cut to it. With even draws, the chance of missing
        // one of 26 letters in 1000 tries is about 26 * (25/26)^1000, which is negligible.
        letters.insert(GlobalVar::getRandomHuruf(-5, 40));
        std::array order{0, 1, 2};
        GlobalVar::shuffle(order);
        orders.insert(order);
    }
    EXPECT_EQ(letters.size(), 26);
    // Three items have 3 * 2 * 1 = 6 orders, and a fair shuffle reaches them all.
    EXPECT_EQ(orders.size(), 6);
}

// The layout is always 768 high and its width follows the screen: 1280 x 1024 gives 768 * 1.25 =
// 960. A 2160 x 1080 screen would need 1536 but is held at 1366. The offset is half the difference
// to 1024, so (1366 - 1024) / 2 = 171 and (960 - 1024) / 2 = -32.
struct Geometry {
    Size screen;
    float width;
    float offset;
};
struct Launch : testing::TestWithParam<Geometry> {};

TEST_P(Launch, FitsTheLayoutToTheScreen) {
    // Built inside the test, not inherited as in Core, because the screen size comes from the
    // parameter.
    TestGame game({.screen = GetParam().screen});
    game.launch();
    EXPECT_EQ(VisibleRect::rightTop(), (Vec2{GetParam().width, 768}));
    EXPECT_EQ(GlobalVar::relativeSize, (Vec2{GetParam().offset, 0}));
    EXPECT_EQ(game.scene(), "SceneSplash");
}

INSTANTIATE_TEST_SUITE_P(Screens, Launch,
                         testing::Values(Geometry{{1920, 1080}, 1366, 171}, Geometry{{2160, 1080}, 1366, 171},
                                         Geometry{{1024, 768}, 1024, 0}, Geometry{{1280, 1024}, 960, -32}));

} // namespace
} // namespace support
