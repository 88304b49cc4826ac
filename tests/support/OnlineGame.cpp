/*
 * Puts the game online against the loopback server: the constructor makes the HTTP client trust
 * its certificate and puts a Java side in place that really fetches. Tests then move time with
 * `pass`, which lets the network come to rest around each second.
 */
#include "tests/support/OnlineGame.h"

#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

namespace support {
namespace {

/// Really fetches what the game asks the Java part to fetch, and leaves all else to the recorder.
class FetchingJava final : public java::Side {
public:
    explicit FetchingJava(std::shared_ptr<RecordingJava> recorder) : recorder_(std::move(recorder)) {}

    std::optional<java::Value> answer(const java::Call& call) override {
        // Other calls go to the recorder, so a fetch doesn't show up in its `takeCalls`.
        if (call.method != "getStringFromURL")
            return recorder_->answer(call);
        return Engine::get().http().fetch(std::get<std::string>(call.arguments.front()), std::chrono::seconds(2)).body;
    }

private:
    std::shared_ptr<RecordingJava> recorder_;
};

} // namespace

OnlineGame::OnlineGame(const Setup& setup) : TestGame(setup) {
    engine().http().trust(LoopbackServer::certificate());
    java->setAnswer("VantoriaWrapper.getPackageName", std::string("com.example.game"));
    java::setSide(std::make_shared<FetchingJava>(java));
}

Layer& OnlineGame::launchWithoutScreens() {
    launch();
    auto scene = std::make_unique<Scene>("Empty");
    // The scene owns the layer, so the reference outlives the move of the scene's pointer.
    Layer& layer = *scene->add(std::make_unique<Layer>());
    engine().stage().runScene(std::move(scene));
    return layer;
}

void OnlineGame::settle() {
    // The longest chain is an ad, its icon and the location.
    for (int round = 0; round < 3; ++round) {
        // Delivering a result may start the next request, so each round covers one link of the
        // chain. A failed assertion leaves only this function, not the test that called it.
        ASSERT_TRUE(engine().http().waitUntilIdle());
        engine().mailbox().deliver();
    }
}

void OnlineGame::pass(int seconds) {
    // Settles before the first second too, so `pass(0)` still finishes what is under way.
    for (settle(); seconds > 0; --seconds) {
        step(1);
        settle();
    }
}

std::string OnlineGame::png(int side) {
    const TempFolder folder;
    Image{side, side, std::vector<std::uint8_t>(std::size_t{4} * side * side, 200)}.save(folder / "picture.png");
    return contentOf(folder / "picture.png");
}

// "Error" keeps the sound body, so code that overlooks the status 500 would take it for a good
// answer.
const std::vector<Trouble> kTroubles{
    {"Down", [](OnlineGame& game, auto&, auto&) { game.server.stop(); }},
    {"Error", [](OnlineGame& game, auto& path, auto& body) { game.server.serve(path, {.body = body, .status = 500}); }},
    {"CutShort", [](OnlineGame& game, auto& path,
                    auto& body) { game.server.serve(path, {.body = body, .fault = LoopbackServer::Fault::CutShort}); }},
    {"Untrusted", [](OnlineGame& game, auto&, auto&) { game.engine().http().trust(""); }},
};

} // namespace support
