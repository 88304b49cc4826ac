/*
 * Checks the house ads end to end: icon ads in a column or row, and one exit ad in the dialog of
 * the back key. GameWithAds serves a made-up feed and its pictures from the local test server,
 * launches the game and throws away the requests of the launch, so a test sees just the traffic it
 * causes. Views are read from the server's request list, clicks from openedUrls. Since requests()
 * and sounds() empty their lists, the order of calls within a test matters.
 */
#include "game/ads/KirwaInternalAds.h"
#include "game/core/GlobalVar.h"
#include "game/platform/Settings.h"
#include "game/scenes/shell/menu/SceneMenu.h"
#include "tests/support/OnlineGame.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace game {
namespace {

using namespace support;
using namespace testing;
using SideMode = KirwaInternalAds::SideMode;

// The bare path, as the server records it, whereas click() gives the whole address that the game
// opens.
std::string view(int id) {
    return fmt::format("/cross/v1/ads_view/{}/com.example.game/android", id);
}

/// The game after its house ads have come in. Units 5 and 6 are exit ads, and unit 9's picture is missing.
class GameWithAds : public OnlineGame {
public:
    // Settings and answers have to be in place before the launch, which fetches the feed. Doubled
    // braces in the format strings come out single, so id 5 becomes an entry with id_unit 5,
    // name_unit "exit" and the address of /5.png.
    explicit GameWithAds(const std::vector<int>& ids, const Setup& setup = {}) : OnlineGame(setup) {
        settings() = {.houseAdsServer = server.url()};
        std::vector<std::string> units;
        for (const int id : ids) {
            const bool isExit = id == 5 || id == 6;
            const std::string picture = fmt::format("/{}.png", id);
            // Unit 9 keeps its entry in the feed, so the game asks for a picture that the server
            // does not have.
            if (id != 9)
                server.serve(picture, {png(100 * id)});
            units.push_back(fmt::format(R"({{"id_unit": {}, "name_unit": "{}", "url_image": "{}"}})", id,
                                        isExit ? "exit" : "icon", server.url(picture)));
        }
        server.serve("/cross/v1/ads_request/com.example.game/android",
                     {fmt::format(R"({{"ads": [{}]}})", fmt::join(units, ","))});
        // Makes isDailyBonus() false, so that no bonus is due when the menu opens.
        CustomVar::takeDailyBonus();
        launchWithoutScreens();
        // Without this the downloads of the launch would turn up among the views that a test
        // expects.
        requests();
    }

    void openMenu() {
        open(SceneMenu::scene);
        step(2);
    }

    // Waits for the network first, or a view still on its way would be missing here and show up in
    // the next list.
    std::vector<std::string> requests() {
        settle();
        return server.takeRequests();
    }

    std::string click(int id) const {
        return server.url(fmt::format("/cross/v1/ads_click/{}/com.example.game/android", id));
    }

    /// The dark strip behind the icon ads.
    const Node& strip() {
        // Needs a running scene whose layer has tag 1 and whose LAYER_MORE has the strip as its
        // first child.
        return *engine().stage().runningScene()->childTagged(1)->childNamed("LAYER_MORE")->children().front();
    }
};

TEST(SidePanel, ShowsTheIconAdsInAColumnReportsTheirViewsAndOpensTheirClicks) {
    GameWithAds game({1, 5, 2, 3, 4});
    game.openMenu();
    game.shot("column");
    EXPECT_THAT(game.requests(), UnorderedElementsAre(view(1), view(2), view(3), view(4)));
    EXPECT_EQ(game.strip().opacity(), 155);
    EXPECT_FALSE(game.sees("unit5_ads")) << "An exit ad is no icon, wherever the feed lists it";

    // The frames come from top to bottom, so back() is the lowest, and its y is its lower edge.
    const std::vector<Sight> frames = game.findAll("PanelIconAds");
    ASSERT_THAT(frames, SizeIs(4));
    EXPECT_GE(frames.back().box.y, 0) << "Four fit on the screen";
    EXPECT_EQ(game.placeOf("unit1_ads").x, 65);
    // Heights grow upwards, so a gap is the lower edge of the upper piece minus the top of the
    // piece beneath it.
    EXPECT_EQ(game.find("PanelMoreGames")->box.y - frames[0].box.top(), 35);
    EXPECT_EQ(frames[0].box.y - frames[1].box.top(), 35);
    EXPECT_EQ(game.find("unit2_ads")->box.width, 100) << "A large picture shrinks into its frame";

    game.tapOn("unit2_ads");
    game.tapOn("unit1_ads");
    EXPECT_THAT(game.openedUrls, ElementsAre(game.click(2), game.click(1)));
    game.openMenu();
    EXPECT_THAT(game.requests(), SizeIs(4)) << "Every visit counts";
}

// The column is shown whole or not at all: unit 1 has its picture, yet no frame appears and the
// strip stays transparent.
TEST(SidePanel, OneMissingPictureKeepsTheWholeColumnAway) {
    GameWithAds game({9, 1});
    game.openMenu();
    EXPECT_FALSE(game.sees("PanelIconAds"));
    EXPECT_EQ(game.strip().opacity(), 0);
    EXPECT_THAT(game.requests(), ElementsAre(view(1)));
}

TEST(SidePanel, WithoutAServerItsTwoButtonsPlayOnAndTheBackKeyDoesNothing) {
    TestGame game({.language = LanguageId::English, .screen = {1024, 768}});
    CustomVar::takeDailyBonus();
    game.open(SceneMenu::scene);
    // The shop window changes with time. At 1.5 seconds ItemBajuB is on the left, at 6 ItemBukuA
    // has taken that place, and at 10.9 the first pair is back with its sides swapped.
    game.step(1.5);
    const Vec2 leftItem = game.placeOf("ItemBajuB");
    EXPECT_LT(leftItem.x, game.placeOf("ItemBajuA").x);
    EXPECT_TRUE(game.sees("Icon (2)"));
    EXPECT_TRUE(game.sees("EN_PanelTokoDepan"));
    EXPECT_EQ(game.placeOf("/PanelToko.png"), (Vec2{1024 - 45, 768 - 155}));
    game.step(4.5);
    game.shot("offline");
    EXPECT_NEAR(game.placeOf("ItemBukuA").x, leftItem.x, 1);
    EXPECT_NEAR(game.placeOf("ItemBukuA").y, leftItem.y, 1);
    EXPECT_TRUE(game.sees("ItemBukuB"));
    game.step(4.9);
    EXPECT_LT(game.placeOf("ItemBajuA").x, game.placeOf("ItemBajuB").x);

    // With no exit ad there is no dialog to open, and the tap on ButtonList shows that the menu
    // still takes input.
    game.back();
    game.step(1);
    EXPECT_FALSE(game.sees("BoxDialog"));
    game.tapOn("ButtonList");
    EXPECT_TRUE(game.stepUntilScene("SceneMember"));
}

TEST(SidePanel, RowsRunAlongTheTopOrTheBottomAndAreSmallerOnATablet) {
    GameWithAds game({1, 2});
    struct Row {
        SideMode mode;
        bool tablet;
        const char* moreGames;
        // The gaps between pieces scale, 20 or 20 * 0.7 = 14, and y is the middle of the row: 65
        // below the top, or 65 * 0.7 = 45.5 above the bottom.
        float scale, y;
    };
    for (const Row row : {Row{SideMode::TopRow, false, "PanelMoreGames.png", 1, 768 - 65},
                          Row{SideMode::BottomRow, true, "PanelMoreGamesB.png", 0.7F, 45.5F}}) {
        SCOPED_TRACE(row.moreGames);
        game.java->setAnswer("VantoriaWrapper.isTablet", row.tablet);
        game.open([] {
            auto scene = std::make_unique<Scene>("Plain");
            // strip() and the cast below look the layer up by this tag.
            scene->add(std::make_unique<ColorLayer>(kWhite))->setTag(1);
            return scene;
        });
        auto& layer = static_cast<Layer&>(*game.engine().stage().runningScene()->childTagged(1));
        // The layer is shifted on purpose: the row must still begin at the screen's left edge, not
        // at 40.
        layer.setPosition({40, 0});
        KirwaInternalAds::addSideAds(layer, {900, 400}, 5, row.mode, {});
        game.step(1);
        game.shot(row.tablet ? "bottom" : "top");

        // Walks along the row from the "more games" picture, measuring each icon against the piece
        // before it.
        Rect previous = game.find(row.moreGames).value().box;
        EXPECT_NEAR(previous.x, 0, 0.1);
        ASSERT_THAT(game.findAll("PanelIconAds"), SizeIs(2));
        for (const Sight& icon : game.findAll("PanelIconAds")) {
            EXPECT_NEAR(icon.box.x - previous.right(), 20 * row.scale, 0.1);
            EXPECT_NEAR(icon.box.center().y, row.y, 0.1);
            previous = icon.box;
        }
        EXPECT_NEAR(game.strip().boundingBox().right(), previous.right(), 0.1);
        EXPECT_NEAR(game.strip().boundingBox().center().y, row.y, 0.1);
    }
}

TEST(ExitDialog, ShowsTheAdOfTheLanguageOpensItsClickAndQuits) {
    // Both exit ads are on offer, and English picks unit 6. Only the ad that is shown reports a
    // view.
    GameWithAds game({5, 6}, {.language = LanguageId::English});
    game.openMenu();
    game.back();
    game.step(1);
    game.shot("open");
    EXPECT_THAT(game.requests(), ElementsAre(view(6)));
    EXPECT_FALSE(game.sees("PanelMoreGames"));
    EXPECT_GT(game.find("unit6_ads").value().box.y, game.find("ButtonInstall").value().box.top());

    game.sounds();
    // The first two taps land on the menu behind the dialog and must do nothing: no sound, no
    // address opened, no change of scene. The next two, on the picture and on the button, open the
    // same click.
    game.tapOn("ButtonSettings");
    game.tap({70, 680});
    game.tapOn("unit6_ads");
    game.tapOn("ButtonInstall");
    EXPECT_THAT(game.sounds(), IsEmpty());
    EXPECT_THAT(game.openedUrls, ElementsAre(game.click(6), game.click(6)));
    game.step(1);
    EXPECT_EQ(game.scene(), "SceneMenu");
    EXPECT_FALSE(game.engine().isQuitting());
    game.tapOn("ButtonExit");
    EXPECT_TRUE(game.engine().isQuitting());
}

TEST(ExitDialog, ItsCloseButtonAndTheBackKeyGiveTheMenuBack) {
    GameWithAds game({5});
    game.openMenu();
    game.step(15);
    // Presses the back key once more right after the closing, which must not bring the dialog
    // back. That press must be silent too, as the second run of this check again counts exactly
    // two sounds.
    const auto expectClosed = [&] {
        EXPECT_THAT(game.sounds(), ElementsAre("sfx/touch.ogg", "sfx/touch.ogg")) << "One to open and one to close";
        game.back();
        game.step(0.6);
        EXPECT_FALSE(game.sees("BoxDialog"));
        EXPECT_TRUE(game.sees("PanelMoreGames"));
    };

    game.sounds();
    game.back();
    game.step(1);
    EXPECT_TRUE(game.sees("unit5_ads"));
    game.tapOn("ButtonClose");
    expectClosed();

    game.back();
    // Only 0.2 seconds after the opening, the back key must already close the dialog.
    game.step(0.2);
    game.back();
    expectClosed();

    game.tapOn("ButtonSettings");
    EXPECT_TRUE(game.stepUntilScene("ScenePersetujuan"));
}

} // namespace
} // namespace game
