// What every screen shows and plays at each step of play, held against a record that is kept beside the tests. A
// change that is meant to leave the screens alone leaves the record as it is. One that changes a screen on purpose
// writes it anew, and the record's diff shows what changed:
//
//     ZELVORIN_RECORD=write ctest --test-dir build/check -R ScreenRecord && git diff tests/game/screens
//
// A record writes out the whole of a screen, in drawing order, the first time the journey sees it, and after that a
// count and a checksum at each step. With ZELVORIN_RECORD=full it writes out the whole screen at every step, into a
// file beside it that git ignores, for comparing two versions where a checksum alone says that something changed.
#include "game/core/CustomVar.h"
#include "game/scenes/shell/SceneExit.h"
#include "tests/support/players/Day.h"
#include "tests/support/players/Reception.h"
#include "tests/support/players/Shop.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace {

using namespace support;
using game::LanguageId;

const std::string kMode = std::getenv("ZELVORIN_RECORD") ? std::getenv("ZELVORIN_RECORD") : "";

/// FNV-1a, which is the same on every machine.
std::uint32_t checksum(std::string_view text) {
    std::uint32_t hash = 2166136261U;
    for (const char letter : text)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    return hash;
}

/// A game that notes what the player sees and has heard as each screen opens, as a finger goes down and as the back
/// key is pressed.
class RecordingGame final : public TestGame {
public:
    using TestGame::TestGame;

    std::string record;

private:
    void beforePress(std::string_view press) override { note(press); }

    void carryOut(Work kind, const std::function<void()>& work) override {
        work();
        if (kind == Work::Frame && scene() != opened_ && !engine().stage().isChangingScene()) {
            opened_ = scene();
            note("opened");
        }
    }

    void note(std::string_view moment) {
        std::string screen;
        const std::vector<Sight> sights = engine().stage().look();
        for (const Sight& sight : sights) {
            const Rect& box = sight.box;
            screen += fmt::format(
                "  {} {:.0f} {:.0f} {:.0f} {:.0f}{}\n", sight.picture.empty() ? '"' + sight.text + '"' : sight.picture,
                box.x, box.y, box.width, box.height, sight.opacity == 255 ? "" : fmt::format(" @{}", sight.opacity));
        }
        std::string heard;
        for (const std::string& sound : sounds())
            heard += ' ' + sound;
        record += fmt::format("{} {}: {} sights", scene(), moment, sights.size());
        if (kMode == "full" || described_.insert(scene()).second)
            record += fmt::format("{}{}\n{}", heard.empty() ? "" : ";", heard, screen);
        else
            record += fmt::format(" #{:08x}{}{}\n", checksum(screen), heard.empty() ? "" : ";", heard);
    }

    std::string opened_;
    std::set<std::string> described_;
};

struct Journey {
    const char* name;
    TestGame::Setup setup;
    std::function<void(RecordingGame&)> play;
};

void PrintTo(const Journey& journey, std::ostream* out) {
    *out << journey.name;
}

/// From the splash through a whole day, and Home.
void playWholeDay(RecordingGame& game) {
    game.launch();
    ASSERT_TRUE(startDay(game));
    ASSERT_TRUE(playDay(game)) << "stuck in " << game.scene();
    game.tapOn("ButtonHome");
    ASSERT_TRUE(game.stepUntilScene("SceneMenu"));
}

void leaveFor(RecordingGame& game, const char* button, const char* screen) {
    game.tapOn(button);
    ASSERT_TRUE(game.stepUntilScene(screen)) << button;
    game.step(1);
}

/// The daily bonus, the shop, the wheel, the gallery, the gate and the settings, the two web pages, and the exit.
void visitTheRewards(RecordingGame& game) {
    game.store().setInt("jumlahKoin", 700);
    game.launch();
    ASSERT_TRUE(game.stepUntilScene("SceneMenu"));
    game.step(2);
    game.tapOn("ButtonPrize");
    ASSERT_TRUE(game.stepUntilScene("SceneWheelofFortune"));
    game.step(1);
    game.tapOn("ButtonFreeSpin");
    game.step(9);
    leaveFor(game, "ButtonHome", "SceneMenu");
    leaveFor(game, "ButtonShop", "SceneStore");
    ASSERT_TRUE(buyInShop(game, "IconToys6.png"));
    leaveFor(game, "ButtonHome", "SceneMenu");
    leaveFor(game, "ButtonList", "SceneMember");
    leaveFor(game, "ButtonHome", "SceneMenu");
    leaveFor(game, "ButtonSettings", "ScenePersetujuan");
    game.step(1.2);
    for (const Sight& question : game.findAll("/Quest"))
        game.tapOn(fmt::format("ButtonChoose{}",
                               static_cast<char>('A' + question.picture[question.picture.find("_EN") - 1] - '1')));
    game.tapOn("ButtonOpen2");
    ASSERT_TRUE(game.stepUntilScene("SceneSetting"));
    game.step(1);
    game.back();
    ASSERT_TRUE(game.stepUntilScene("SceneMenu"));
    for (const auto& [panel, page] : {std::pair{"PanelMoreGames", "SceneMore"}, {"PanelToko.png", "SceneTokoKirwa"}}) {
        leaveFor(game, panel, page);
        // No page is set in the tests.
        game.tapOn("ButtonOk");
        game.back();
        ASSERT_TRUE(game.stepUntilScene("SceneMenu")) << page;
    }
    game.back();
    game.step(1);
    // No button of the menu leads to the exit's question, so the journey opens it.
    game.open(game::SceneExit::scene);
    game.step(1.2);
    leaveFor(game, "ButtonNo1_EN", "SceneMenu");
}

class ScreenRecord : public testing::TestWithParam<Journey> {};

TEST_P(ScreenRecord, IsWhatEveryScreenShowsAndPlaysAtEachStep) {
    const Journey& journey = GetParam();
    RecordingGame game(journey.setup);
    ASSERT_NO_FATAL_FAILURE(journey.play(game));

    const std::string file = fmt::format("{}/{}.txt", ZELVORIN_SCREEN_RECORDS, journey.name);
    if (kMode == "full") {
        std::ofstream(fmt::format("{}/{}.full.txt", ZELVORIN_SCREEN_RECORDS, journey.name)) << game.record;
        return;
    }
    if (kMode == "write") {
        std::ofstream(file) << game.record;
        return;
    }
    const std::string kept = contentOf(file);
    ASSERT_FALSE(kept.empty()) << "no record in " << file << "; write one with ZELVORIN_RECORD=write";
    if (kept == game.record)
        return;
    std::size_t line = 1;
    std::size_t at = 0;
    for (; at < std::min(kept.size(), game.record.size()) && kept[at] == game.record[at]; ++at)
        line += kept[at] == '\n' ? 1 : 0;
    const auto lineAt = [&](const std::string& text) {
        const std::size_t start = text.rfind('\n', at == 0 ? 0 : at - 1);
        const std::size_t from = start == std::string::npos || at == 0 ? 0 : start + 1;
        return text.substr(from, text.find('\n', from) - from);
    };
    ADD_FAILURE() << journey.name << " differs from " << file << " first at line " << line
                  << ":\n  kept: " << lineAt(kept) << "\n  now:  " << lineAt(game.record)
                  << "\nIf the change is meant, write the record anew with ZELVORIN_RECORD=write and look at its diff.";
}

INSTANTIATE_TEST_SUITE_P(
    , ScreenRecord,
    testing::Values(Journey{"day-2-babies-1366", {.babies = 2}, playWholeDay},
                    Journey{"day-4-babies-1024-indonesia-english",
                            {.babies = 4, .language = LanguageId::English, .inIndonesia = true, .screen = {1024, 768}},
                            playWholeDay},
                    Journey{"rewards-1366", {.language = LanguageId::English}, visitTheRewards}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::erase(name, '-');
        return name;
    });

} // namespace
