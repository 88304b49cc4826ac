/*
 * Runs the two web screens, brand page and store, against a server on the same machine. WebGame
 * points the settings at that server and offers pages made of large links that can be tapped by
 * number. Pages are recognised by their titles, and the server's requests and the opened addresses
 * tell whether a link stayed inside or went out. The WebScreen tests cover what both screens
 * share: a link that is not set, a page that fails, reloading and closing.
 */
#include "game/platform/Settings.h"
#include "game/scenes/rewards/SceneMore.h"
#include "game/scenes/rewards/SceneTokoKirwa.h"
#include "game/scenes/shell/menu/SceneMenu.h"
#include "tests/support/OnlineGame.h"

#include <gmock/gmock.h>

namespace support {
namespace {

using namespace game;
using testing::ElementsAre;

constexpr auto kBrandPage = "/brand/tobrikandfriends";
constexpr auto kStorePage = "/com.example.game/android";
// The host is other.example: what stands before the @ is user information, and the rest is a path.
// The maker's domain appears in both, so merely searching the address for it would wrongly keep
// this link inside.
constexpr auto kOutside = "https://127.0.0.1@other.example/127.0.0.1";

struct WebGame : OnlineGame {
    explicit WebGame(const Setup& setup = {}) : OnlineGame(setup) {
        // Both pages come from the test's server, whose address counts as the maker's own domain.
        // A test that wants no server has to clear the settings after the game is built.
        settings().brandServer = settings().webStoreServer = server.url();
        settings().makerDomain = "127.0.0.1";
    }

    /// A page whose links are bars, 100 high, from its top down.
    void page(const std::string& path, const std::string& title, const std::vector<std::string>& links = {}) {
        std::string html = "<title>" + title + "</title>";
        for (const std::string& link : links)
            html += "<a style='display: block; height: 100px' href='" + link + "'>Link</a>";
        server.serve(path, {.body = html, .contentType = "text/html"});
    }
    void tapLink(float number) {
        // The bars are 100 high, so link 0 is tapped at 580, link 1 at 480 and link 2 at 380.
        tap(at(512, 580 - 100 * number));
        step(0.02);
    }
    bool spins() { return sees("SceneMore/loading") || sees("LoadingSpin"); }
    // Waits until the title is there and no scene change is under way, then also demands that the
    // spinner has gone.
    bool comesTo(const std::string& title) {
        return waitUntil([&] { return sees(title) && !engine().stage().isChangingScene(); }) && !spins();
    }
};

TEST(BrandPage, ItsOwnRedirectStaysInsideButALinkOpensOutsideAndThePageStartsAgain) {
    WebGame game({.language = LanguageId::English});
    game.server.serve(kBrandPage, {.status = 301, .location = "/moved"});
    game.page("/moved", "Brand", {"/apps"});
    game.open(SceneMore::scene);
    EXPECT_TRUE(game.sees("ENHeader"));
    ASSERT_TRUE(game.comesTo("Brand"));
    EXPECT_TRUE(game.openedUrls.empty());
    game.server.takeRequests();

    game.tapLink(0);
    game.step(0.02);
    EXPECT_TRUE(game.spins());
    ASSERT_TRUE(game.comesTo("Brand"));
    EXPECT_THAT(game.openedUrls, ElementsAre(game.server.url("/apps")));
    // The link's own address is missing from the requests: it was handed outside and never loaded
    // here. The page itself was fetched again from its first address, redirect included.
    EXPECT_THAT(game.server.takeRequests(), ElementsAre(kBrandPage + std::string("?lang=en"), "/moved"));
}

TEST(BrandPage, AReloadIsNeverTakenForALink) {
    WebGame game;
    // The request is left hanging, so the first reload in the loop below happens while the page is
    // still loading and the second once it is there.
    game.server.serve(kBrandPage, {.fault = LoopbackServer::Fault::Hang});
    game.open(SceneMore::scene);
    const Rect upright = game.find("SceneMore/loading").value().box;
    game.step(0.1);
    EXPECT_GT(game.find("SceneMore/loading").value().box.width, upright.width) << "the spinner turns";
    ASSERT_TRUE(game.server.waitForRequest(kBrandPage));
    for (const auto title : {"While loading", "Once loaded"}) {
        game.tapOn("ButtonReload");
        game.page(kBrandPage, title);
        ASSERT_TRUE(game.comesTo(title));
    }
    EXPECT_TRUE(game.openedUrls.empty());
    // One request for the opening and one for each of the two reloads.
    EXPECT_THAT(game.server.takeRequests(), ElementsAre(kBrandPage, kBrandPage, kBrandPage));
}

TEST(StorePage, TheMakersPagesStayInsideAndTheBackKeyWalksThemBeforeItCloses) {
    WebGame game;
    game.page(kStorePage, "Front page", {"/shirts", kOutside, "/pay"});
    game.page("/shirts", "Shirts", {"/sold-out"});
    game.server.serve("/pay", {.status = 302, .location = "https://bank.example/"});
    game.open(SceneTokoKirwa::scene);
    ASSERT_TRUE(game.comesTo("Front page"));

    // A link straight to the outside leaves the page standing. The next one starts on the maker's
    // server and is redirected to the bank, so the page has to be brought back.
    game.tapLink(1);
    EXPECT_TRUE(game.sees("Front page"));
    game.tapLink(2);
    EXPECT_TRUE(game.spins());
    ASSERT_TRUE(game.comesTo("Front page")) << "the page comes back after a redirect to the outside";
    EXPECT_THAT(game.openedUrls, ElementsAre(kOutside, "https://bank.example/"));

    game.tapLink(0);
    ASSERT_TRUE(game.comesTo("Shirts"));
    // No page was set up at this address, so loading it fails. The shirts must still be reachable
    // with the back key afterwards.
    game.tapLink(0);
    ASSERT_TRUE(game.waitUntil([&] { return game.sees("Connection Failed"); }));
    game.tapOn("ButtonOk");
    for (const auto title : {"Shirts", "Front page"}) {
        game.back();
        ASSERT_TRUE(game.comesTo(title));
    }
    // No earlier page is left, so the back key now closes the screen.
    game.back();
    EXPECT_TRUE(game.stepUntilScene("SceneMenu", 0.3));
}

struct WebScreen : testing::TestWithParam<std::string> {
    // The parameter is set before the fixture is built, so a member can be initialised from it.
    const bool brand = GetParam() == "Brand";
};

TEST_P(WebScreen, WithNoServerSetSaysSoInTheGamesLanguageOverTheGardenAndTakingItAwayGoesBackToTheMenu) {
    WebGame game({.language = brand ? LanguageId::English : LanguageId::Indonesian});
    settings() = {};
    const std::array<std::string, 2> sayings{"This link is not set.", "Tautan ini belum diatur."};
    // The message can be taken away by its button or by the back key. Both must lead to the menu
    // and sound a single touch.
    const std::array<std::function<void()>, 2> takeItAway{[&] { game.tapOn("ButtonOk"); }, [&] { game.back(); }};
    for (const auto& away : takeItAway) {
        game.open(brand ? SceneMore::scene : SceneTokoKirwa::scene);
        game.step(0.5);
        ASSERT_TRUE(game.sees(sayings[brand ? 0 : 1]));
        EXPECT_FALSE(game.sees(sayings[brand ? 1 : 0]));
        EXPECT_TRUE(game.sees("BG.png")) << "the page's place is not left blank";
        EXPECT_FALSE(game.sees("Connection Failed") || game.spins());
        game.shot("unset");
        game.sounds();
        away();
        EXPECT_TRUE(game.stepUntilScene("SceneMenu", 0.3));
        EXPECT_EQ(std::ranges::count(game.sounds(), "sfx/touch.ogg"), 1) << "one press, one touch";
        EXPECT_FALSE(game.sees(sayings[brand ? 0 : 1]));
    }
}

TEST_P(WebScreen, OpensFromTheSidePanelAndWithItsPageMissingFailsReloadsAndCloses) {
    WebGame game;
    game.open(SceneMenu::scene);
    game.step(1);
    game.tapOn(brand ? "PanelMoreGames" : "PanelToko.png");
    ASSERT_TRUE(game.stepUntilScene(brand ? "SceneMore" : "SceneTokoKirwa", 0.3));
    // The first round meets the failure of the opening and reloads; the second meets that of the
    // reload and closes.
    for (const auto button : {"ButtonReload", "ButtonClose"}) {
        ASSERT_TRUE(game.waitUntil([&] { return game.sees("Connection Failed"); }));
        EXPECT_TRUE(game.sees("Could not connect to server.\nCheck your internet connection"));
        EXPECT_TRUE(game.spins());
        game.shot("failed");
        game.tapOn("ButtonOk");
        game.sounds();
        game.tapOn(button);
    }
    // Comes while the screen is already closing. The single touch heard is that of the close
    // button, so this press must go unnoticed.
    game.back();
    EXPECT_THAT(game.sounds(), testing::Contains("sfx/touch.ogg").Times(1));
    EXPECT_TRUE(game.stepUntilScene("SceneMenu", 0.3));
    EXPECT_TRUE(game.openedUrls.empty());
}

INSTANTIATE_TEST_SUITE_P(Both, WebScreen, testing::Values("Brand", "Store"), [](auto info) { return info.param; });

} // namespace
} // namespace support
