/*
 * Runs the splash scene against a small HTTP server on this machine and checks both what it
 * reports and that its own course does not depend on the answers. The server's address goes into
 * the settings before the game is launched, and whether the game counts as online is decided by
 * the answer set for its Java side. Requests are collected on the server, so the tests see what
 * was really sent.
 */
#include "game/scenes/shell/SceneSplash.h"

#include "engine/net/HttpClient.h"
#include "game/platform/Settings.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestGame.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace support;
using namespace testing;

TEST(SceneSplash, ReportsTheInstallationOnceAndEveryOnlineStart) {
    LoopbackServer server;
    settings().reportServer = server.url();
    settings().reportKey = "0123456789abcdef0123456789abcdef";
    TestGame game;
    // The server has a certificate of its own, which the client has to be told to accept before
    // any report can arrive.
    game.engine().http().trust(LoopbackServer::certificate());
    game.java->setAnswer("VantoriaWrapper.getPackageName", std::string("org.example.care"));
    game.launch();
    const auto reportsOfAStart = [&](bool online) {
        game.java->setAnswer("VantoriaWrapper.hasInternetAccess", online);
        game.engine().stage().runScene(SceneSplash::scene());
        // Requests run in the background. Without this wait, one could be missing here and turn up
        // in the next start's list.
        EXPECT_TRUE(game.engine().http().waitUntilIdle());
        return server.takeRequests();
    };
    const std::string query = "?key=0123456789abcdef0123456789abcdef&platform=android&package=org.example.care";

    // An offline start sends nothing and must not use up the report of the installation, which the
    // next start still owes.
    EXPECT_THAT(reportsOfAStart(false), IsEmpty());
    // The server answers 404, which must not make the first report due again.
    EXPECT_THAT(reportsOfAStart(true), ElementsAre("/api/app_install" + query, "/api/app_open" + query));
    EXPECT_THAT(reportsOfAStart(true), ElementsAre("/api/app_open" + query));
    game.step(0.1);
    // With true as the default, only a false that was really written passes.
    EXPECT_FALSE(game.saved().getBool("f_st", true));
    EXPECT_THAT(game.logged(), Each(Not(HasSubstr(settings().reportKey))));
}

TEST(SceneSplash, RunsItsCourseWhateverThePlayerAndTheServerDo) {
    LoopbackServer server(LoopbackServer::Scheme::Http);
    // The report of the installation never gets an answer, and the scene has to move on all the
    // same.
    server.serve("/api/app_install", {.fault = LoopbackServer::Fault::Hang});
    settings().reportServer = server.url();
    TestGame game;
    game.java->setAnswer("VantoriaWrapper.hasInternetAccess", true);
    game.launch();
    ASSERT_TRUE(server.waitForRequest("/api/app_install"));

    game.step(0.45);
    EXPECT_THAT(game.sounds(), IsEmpty());
    EXPECT_FALSE(game.sees("TextLink"));
    // Neither the tap nor the back key may skip the logo or leave the scene.
    game.tap(game.at(512, 384));
    game.back();
    game.step(1.3);
    game.shot("logo");
    EXPECT_THAT(game.sounds(), ElementsAre("sfx/kirwanembo.ogg"));
    EXPECT_NEAR(game.placeOf("TextLink").y, 260, 0.1);
    EXPECT_NEAR(game.placeOf("LogoK").y, 428, 0.1);
    EXPECT_TRUE(game.sees("Line.png"));

    ASSERT_TRUE(game.stepUntilScene("SceneLoading"));
    EXPECT_THAT(game.now(), AllOf(Ge(4.4), Le(5.85)));
    // The splash's pictures are released once the loading scene has taken over.
    EXPECT_FALSE(game.engine().frames().find("SceneSplash/LogoK.png"));
}

} // namespace
} // namespace game
