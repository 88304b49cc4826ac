/*
 * Uses the shop by touch: choosing, confirming, refusing, turning pages and leaving. openShop()
 * sets the balance and waits for the screen, and markOf() reads from an item's panel whether it is
 * for sale, in use or merely owned. Many checks rely on silence, since an ignored tap makes no
 * sound, and on waits that land inside or after an animation.
 */
#include "tests/support/players/Shop.h"

#include "game/scenes/rewards/shop/SceneStore.h"
#include "tests/game/scenes/rewards/Bursts.h"

#include <gmock/gmock.h>

namespace {

using namespace support;
using game::LanguageId;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

void openShop(TestGame& game, int coins) {
    game.store().setInt("jumlahKoin", coins);
    game.open(game::SceneStore::scene);
    game.step(0.8);
}

/// The mark at the foot of an item's panel: "IconCoin", "IconUse" or "IconNotUse".
std::string markOf(TestGame& game, const std::string& icon) {
    // Several panels are on view at once, so a mark counts only if its box covers the point 61 to
    // the left of the icon and 93 below it. With no such mark the answer is empty, which matches
    // none of the names.
    for (const char* mark : {"IconCoin", "IconUse", "IconNotUse"})
        for (const Sight& sight : game.findAll(mark))
            if (sight.box.contains(game.placeOf(icon) + Vec2{-61, -93}))
                return mark;
    return "";
}

TEST(Shop, SellsForExactlyThePriceOnceAndSavesAllTogether) {
    TestGame game({.inIndonesia = true});
    openShop(game, 250);
    game.shot("rooms");
    ASSERT_TRUE(chooseInShop(game, "IconRooms2.png"));
    game.shot("confirm");
    EXPECT_TRUE(game.sees("TeksYakin_ID"));
    // Once on the shelf and once in the dialog; the same goes for the price below.
    EXPECT_EQ(game.findAll("IconRooms2.png").size(), 2);
    EXPECT_EQ(game.findAll("250").size(), 2);

    // The place is remembered because the second tap must hit the same spot even if the button can
    // no longer be found by then.
    const Vec2 yes = game.placeOf("ButtonYes1_ID");
    game.sounds();
    game.tap(yes);
    // Read before the game takes another step, so coins, babies and statuses must all have been
    // written by the tap itself. The default of -1 tells a missing entry from a saved 0, as for
    // item 21, which nobody touched.
    const Store saved = game.saved();
    EXPECT_EQ(saved.getInt("jumlahKoin", -1), 0);
    EXPECT_EQ(saved.getInt("jumlahChara", -1), 3);
    EXPECT_EQ(saved.getInt("statusPurchase0", -1), 1);
    EXPECT_EQ(saved.getInt("statusPurchase1", -1), 2);
    EXPECT_EQ(saved.getInt("statusPurchase21", -1), 0);

    // A second tap on the same spot must neither buy again nor sound. The one touch heard belongs
    // to the first tap, and the star follows between 0.9 and 1.5 seconds after it.
    game.tap(yes);
    game.step(0.9);
    EXPECT_THAT(game.sounds(), ElementsAre("sfx/touch.ogg"));
    game.step(0.6);
    game.shot("bought");
    EXPECT_THAT(game.sounds(), ElementsAre("sfx/star.ogg"));
    EXPECT_THAT(bursts(game), ElementsAre(game.at(510, 306)));
    EXPECT_TRUE(game.sees("0000"));
    EXPECT_FALSE(game.sees("250"));
    EXPECT_EQ(markOf(game, "IconRooms1.png"), "IconNotUse");
    EXPECT_EQ(markOf(game, "IconRooms2.png"), "IconUse");
    EXPECT_EQ(markOf(game, "IconRooms3.png"), "IconCoin");
}

TEST(Shop, OffersNothingOneCoinShortAndKeepsCloseClearOfTheCounter) {
    TestGame game({.language = LanguageId::English, .screen = {1024, 768}});
    // The twelfth piece of equipment costs 400, so 399 is the largest balance that must still be
    // refused.
    openShop(game, 399);
    ASSERT_TRUE(chooseInShop(game, "IconEquip12.png"));
    game.shot("short");
    EXPECT_TRUE(game.sees("TeksBokek_EN"));
    EXPECT_FALSE(game.sees("ButtonYes"));
    // Heights count upwards, so the button's upper edge may at most reach the lower edge of the
    // counter.
    EXPECT_LE(game.find("ButtonClose")->box.top(), game.find("PanelAddCoin")->box.y);
    game.tapOn("ButtonClose");
    game.step(1.1);
    game.shot("equipment");

    // This toy costs 200 and is within reach of the same balance, so the shop asks for
    // confirmation. Saying no must leave both the coins and the mark alone.
    ASSERT_TRUE(chooseInShop(game, "IconToys7.png"));
    game.shot("confirm");
    EXPECT_FALSE(game.sees("TeksBokek"));
    game.tapOn("ButtonNo1_EN");
    game.step(1.1);
    game.shot("toys");
    EXPECT_EQ(markOf(game, "IconToys7.png"), "IconCoin");
    EXPECT_EQ(game.savedCoins(), 399);
}

TEST(Shop, PutsOwnedEquipmentBackInUseWithoutAsking) {
    TestGame game;
    // Equipment starts at item 10, so IconEquip4 is item 13, owned but idle, and IconEquip6 is
    // item 15, in use. Both are bathtubs, so taking up one must put the other down. The balance of
    // 0 shows that it costs nothing.
    game.store().setInt("statusPurchase13", 1);
    game.store().setInt("statusPurchase15", 2);
    openShop(game, 0);
    ASSERT_TRUE(chooseInShop(game, "IconEquip4.png"));
    game.shot("switched");
    EXPECT_FALSE(game.sees("ButtonClose"));
    EXPECT_EQ(markOf(game, "IconEquip4.png"), "IconUse");
    EXPECT_EQ(markOf(game, "IconEquip6.png"), "IconNotUse");
    EXPECT_EQ(game.saved().getInt("statusPurchase15", -1), 1);
    EXPECT_TRUE(chooseInShop(game, "IconToys1.png")) << "the shop takes taps again";
}

TEST(Shop, TurnsPagesAndTakesNoTapMeanwhileOrOutsideTheBox) {
    TestGame game;
    openShop(game, 1000);
    // The rooms fit on one page, so there is nothing to turn and no dots are shown.
    EXPECT_FALSE(game.sees("ButtonNext") || game.sees("PageOff"));
    game.tapOn("ButtonEquipments");
    game.step(0.4);
    const Vec2 firstPlace = game.placeOf("IconEquip1.png");
    const Vec2 firstMark = game.placeOf("PageOn");

    game.sounds();
    game.tap(game.at(1299, 401));
    EXPECT_THAT(game.sounds(), IsEmpty()) << "a cradle of the second page lies there, behind the clip";

    game.tapOn("ButtonNext");
    game.step(0.1);
    game.shot("sliding");
    // Both taps come a tenth of a second into the slide and must be lost. Otherwise the second
    // page would not be standing still half a second later.
    game.tapOn("ButtonPrevious");
    game.tapOn("ButtonRooms");
    game.step(0.5);
    // Six items fill a page, so the seventh lands exactly where the first one was.
    EXPECT_EQ(game.placeOf("IconEquip7.png"), firstPlace);
    EXPECT_GT(game.placeOf("PageOn").x, firstMark.x);
    EXPECT_FALSE(game.sees("ButtonNext"));

    game.tapOn("ButtonPrevious");
    game.step(0.6);
    EXPECT_EQ(game.placeOf("IconEquip1.png"), firstPlace);

    game.tapOn("ButtonNext");
    game.step(0.6);
    // Checked without a step in between: pressing the tab that is already open returns to its
    // first page at once and does not slide.
    game.tapOn("ButtonEquipments");
    EXPECT_EQ(game.placeOf("IconEquip1.png"), firstPlace) << "the open tab starts over";
    EXPECT_EQ(game.placeOf("PageOn"), firstMark);
    EXPECT_FALSE(game.sees("ButtonPrevious"));
}

TEST(Shop, IgnoresTapsBehindTheDialogButLetsHomeLeave) {
    TestGame game;
    openShop(game, 1000);
    ASSERT_TRUE(chooseInShop(game, "IconToys1.png"));
    game.sounds();
    // Silence after these taps shows that the dialog keeps them from the shop. The home button
    // further down is the exception, and leaving by it buys nothing.
    for (const char* behind : {"IconToys3.png", "ButtonNext", "ButtonRooms"})
        game.tapOn(behind);
    game.step(2);
    EXPECT_THAT(game.sounds(), IsEmpty());
    game.tapOn("ButtonHome");
    EXPECT_TRUE(game.stepUntilScene("SceneMenu", 1));
    EXPECT_EQ(game.savedCoins(), 1000);
}

TEST(Shop, BackKeyWaitsForTheDialogThenClosesItThenLeaves) {
    TestGame game;
    openShop(game, 0);
    EXPECT_THAT(game.java->takeCalls(), Contains(testing::HasSubstr("SceneStore")));
    // The back key comes while the dialog is still on its way in. It must be ignored, so the
    // dialog is there two seconds later.
    game.tapOn("IconRooms3.png");
    game.step(0.8);
    game.back();
    game.step(2);
    EXPECT_TRUE(game.sees("TeksBokek_ID"));

    // The first press closes the dialog. The second comes half a second later, while it is still
    // closing, and must not leave the shop as well; only the press after that does.
    game.back();
    game.step(0.5);
    game.back();
    game.step(1);
    EXPECT_FALSE(game.sees("TeksBokek_ID"));
    EXPECT_EQ(game.scene(), "SceneStore");

    game.back();
    EXPECT_TRUE(game.stepUntilScene("SceneMenu", 1));
}

} // namespace
