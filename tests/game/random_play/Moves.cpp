/*
 * Turns what is in sight into gestures, lists of points that a finger visits one per step.
 * `sensible` filters a table of pairings by screen and visible pictures, draws one and has
 * `perform` lay out its path, while the menu and the gate have rules of their own. Nothing is
 * remembered between calls: the game supplies the sights and the dice supply the choices. An empty
 * result means that there is nothing to press for now.
 */
#include "tests/game/random_play/Moves.h"

#include <fmt/core.h>

#include <algorithm>

namespace support {

/// Something to do with a picture: a tap, unless there is somewhere to take it.
struct Moves::Pairing {
    /// The start of the screen's name.
    std::string_view screen;
    // The picture on which the finger comes down. It has to be in sight for the pairing to be
    // chosen, and so does `to` if there is one.
    std::string_view take;
    /// Without it, `offset` counts from the picture itself.
    std::string_view to{};
    // Added to the end of the drag and to the rubbing points alike.
    Vec2 offset{};
    /// The frames that the finger then spends going to and fro over `to`.
    int rubbing = 0;
};

namespace {

// `screen` is a `std::string` because it is looked up in a `std::set<std::string>`, which takes no
// `string_view`.
struct MenuButton {
    std::string_view picture;
    std::string screen;
};

// The order counts: `outOfMenu` goes through it from the front, so with nothing seen yet the first
// button has a chance of 0.7, the second 0.21 and the third 0.063.
const std::vector<MenuButton> kMenuButtons{
    {"ButtonList", "SceneMember"},          {"ButtonSettings", "SceneSetting"}, {"ButtonShop1", "SceneStore"},
    {"ButtonPrize", "SceneWheelofFortune"}, {"PanelMoreGames", "SceneMore"},    {"PanelToko.png", "SceneTokoKirwa"},
    {"ButtonLang", "SceneLoading"},
};

// Appends evenly spaced points, leaving out the start and including `to`. From x = 0 to x = 100 in
// 4 frames it adds 25, 50, 75 and 100. The gesture must already have a point. If `to` is that last
// point, the finger simply stays there for so many frames.
void extend(Gesture& gesture, Vec2 to, int frames) {
    const Vec2 from = gesture.back();
    for (int frame = 1; frame <= frames; ++frame)
        gesture.push_back(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
}

} // namespace

std::deque<Gesture> Moves::sensible() {
    // The screen is compared by its beginning, so "Scene06" also covers the tooth brushing and
    // nail cutting screens, and "Scene0" the scenes of the whole day. A row with neither `to` nor
    // an offset is a tap.
    static const std::vector<Pairing> kPairings{
        {"Scene01", "CharaMomi", "KursiTatakan", {0, 50}},

        {"Scene02", "ButtonBotol1", "BalonKata", {80, -135}},
        {"Scene02", "/Toy", "Chara"},

        {"Scene03", "Utuh", "BlenderGelas.png", {0, 120}},
        {"Scene03", "BlenderButton"},
        {"Scene03", "BlenderPenuh", "Mangkuk"},
        {"Scene03", "BlenderKalong", "Mangkuk"},
        {"Scene03", "Mangkuk", {}, {0, 120}},

        {"Scene04", "Mewek", "Panah", {}, 150},
        {"Scene04", "ButtonBotol1", "Mewek"},
        {"Scene04", "Scene04Tidur/Popok"},
        {"Scene04", "/Toy", "Keranjang"},
        {"Scene04", "Keranjang"},

        {"Scene05", "PopokTutup2", {}, {-70, 0}},
        {"Scene05", "PopokTutup3", {}, {70, 0}},
        {"Scene05", "PopokTutup1", {}, {0, -100}},
        {"Scene05", "Itunya", {}, {0, -100}},
        {"Scene05", "PopokKotor", "TempatSampah"},
        {"Scene05", "Bedak.png", "BayiKakiBadan"},
        {"Scene05", "IconPopok", "BayiKakiBadan"},
        {"Scene05", "PopokBuka3", {}, {0, 100}},
        {"Scene05", "PopokBuka1", {}, {70, 0}},
        {"Scene05", "PopokBuka2", {}, {-70, 0}},

        {"Scene06", "MandiSabun.png", "Mandi_0", {}, 60},
        {"Scene06", "MandiShampooSprite", "Mandi_0", {0, 150}},
        {"Scene06", "MandiShower.png", "Busa", {90, 70}, 90},
        {"Scene06", "MandiRequest"},
        {"Scene06", "/Handuk", "Basah", {}, 60},
        {"Scene06", "ButtonBayi1"},
        {"Scene06", "SikatGigi", "Kotoran", {25, -75}, 10},
        {"Scene06", "CottonStick", "Kotoran", {0, -125}, 10},
        {"Scene06", "CottonBud", "Kotoran", {0, -125}, 10},
        {"Scene06", "PotongGunting", "/PotongKuku", {0, 130}},

        {"Scene07", "Idle", "CharaMomi"},
        {"Scene07", "ButtonClaim"},
        {"Scene07", "ButtonRestart"},

        {"Scene0", "SceneDialogAktifitas/ButtonPlay"},

        {"SceneStore", "SceneStore/Button"},
        {"SceneStore", "SceneSetting/Button"},
        {"SceneStore", "PanelItem"},
        {"SceneStore", "ButtonYes"},
        {"SceneWheel", "ButtonFreeSpin"},
        {"SceneWheel", "WheelChara", {}, {-200, 100}},
        {"SceneMember", "SceneMember/Member"},
        {"SceneSetting", "SceneSetting/Button"},
    };

    const std::string screen = game_.scene();
    if (screen == "ScenePersetujuan")
        return answerGate();
    std::vector<Pairing> possible;
    for (const Pairing& pairing : kPairings)
        if (screen.starts_with(pairing.screen) && game_.sees(pairing.take) &&
            (pairing.to.empty() || game_.sees(pairing.to)))
            possible.push_back(pairing);
    // Coins come before the pairings, each with an even chance, so two coins in sight are passed
    // over one time in four. The search can return other pictures too, hence the comparison with
    // the exact name.
    for (const Sight& coin : game_.findAll("Coin.png"))
        if (coin.picture == "Coin.png" && dice_.unit() < 0.5F)
            return {{coin.box.center()}};
    // `oneOf` cannot draw from an empty list.
    if (possible.empty())
        return {};
    return {perform(oneOf(possible))};
}

Gesture Moves::perform(const Pairing& pairing) {
    Gesture gesture{somewhereOn(pairing.take, dice_.unit() < 0.5F)};
    if (pairing.to.empty() && pairing.offset == Vec2{})
        return gesture;
    // Without `to`, the drag is measured from where the finger came down: an offset of {0, -100}
    // moves it by 100 from there, wherever on the picture that was.
    const Vec2 target = pairing.to.empty() ? gesture.front() : somewhereOn(pairing.to, true);
    extend(gesture, target + pairing.offset, dice_.between(2, 12));
    // The places are looked up once, as they are at planning time. A row that rubs must name a
    // `to`, since the points are drawn from its pictures. With 150 frames of rubbing, the gesture
    // has 153 to 163 points.
    const std::vector<Sight> spots = game_.findAll(pairing.to);
    for (int frame = 0; frame < pairing.rubbing; ++frame)
        gesture.push_back(within(oneOf(spots).box) + pairing.offset);
    return gesture;
}

std::deque<Gesture> Moves::answerGate() {
    if (game_.sees("ButtonOpen2"))
        return tapIfSeen("ButtonOpen2");
    if (game_.sees("ButtonUndo"))
        return tapIfSeen("ButtonUndo");
    std::deque<Gesture> taps;
    // The digit in the question's name gives the letter of its answer: "Quest3" leads to '3' - '1'
    // + 'A', which is "ButtonChooseC". The taps become separate gestures, and a question whose
    // button is out of sight is left out.
    for (const Sight& question : game_.findAll("/Quest")) {
        const char number = question.picture[question.picture.find("Quest") + std::string_view("Quest").size()];
        if (const auto choice = game_.find(fmt::format("ButtonChoose{:c}", number - '1' + 'A')))
            taps.push_back({choice->box.center()});
    }
    return taps;
}

std::deque<Gesture> Moves::outOfMenu(const std::set<std::string>& seen) {
    // Comes first, so that a screen offering to end the program is left by another button.
    if (game_.sees("ButtonExit"))
        return wayOut();
    for (const MenuButton& button : kMenuButtons)
        if (!seen.contains(button.screen) && dice_.unit() < 0.7F)
            return tapIfSeen(button.picture);
    // Reached when the draws passed over all unseen screens or none is left. It may pick a screen
    // that was visited before.
    return tapIfSeen(dice_.unit() < 0.3F ? "ButtonPlay" : oneOf(kMenuButtons).picture);
}

std::deque<Gesture> Moves::wayOut() {
    return tapIfSeen(game_.sees("ButtonOk") ? "ButtonOk" : game_.sees("ButtonHome") ? "ButtonHome" : "ButtonClose");
}

std::deque<Gesture> Moves::tapIfSeen(std::string_view picture) {
    if (!game_.sees(picture))
        return {};
    return {{somewhereOn(picture, false)}};
}

Gesture Moves::stray() {
    // The margin matters for the free points alone; a point on a picture is kept within the
    // window.
    const auto spot = [&](float margin) { return dice_.unit() < 0.7F ? somewhereOn("", false) : anywhere(margin); };
    Gesture gesture{spot(0)};
    // Of the seven values from -2 to 4, three give no legs at all, which leaves a plain tap.
    for (int legs = dice_.between(-2, 4); legs > 0; --legs)
        extend(gesture, spot(400), dice_.between(1, 15));
    // Now and then the finger rests on its last point, for 30 to 600 frames.
    if (dice_.unit() < 0.05F)
        extend(gesture, gesture.back(), dice_.between(30, 600));
    return gesture;
}

bool Moves::isOnHome(Vec2 point) {
    const auto home = game_.find("ButtonHome");
    return home && home->box.contains(point);
}

bool Moves::isNearExit(Vec2 point) {
    const auto exit = game_.find("ButtonExit");
    return exit && Rect::around(exit->box.center(), {300, 150}).contains(point);
}

// Gives a point in any case: if the picture is gone, one from anywhere in the window.
Vec2 Moves::somewhereOn(std::string_view picture, bool middle) {
    const std::vector<Sight> sights = game_.findAll(picture);
    if (sights.empty())
        return anywhere(0);
    const Size window = game_.engine().display().designSize();
    // Cut to the window, so that the middle is one a finger can reach. A picture from x = -100 to
    // x = 100 has its middle at 50 here, not at 0.
    const Rect inSight = oneOf(sights).box.overlap({0, 0, window.width, window.height});
    return middle ? inSight.center() : within(inSight);
}

// With a design size of 1366 by 768 and a margin of 400, x runs from -400 to 1766 and y from -400
// to 1168.
Vec2 Moves::anywhere(float margin) {
    const Size window = game_.engine().display().designSize();
    return within({-margin, -margin, window.width + 2 * margin, window.height + 2 * margin});
}

Vec2 Moves::within(const Rect& area) {
    // Braces evaluate from left to right, so the draw for x comes before the one for y.
    return {area.x + area.width * dice_.unit(), area.y + area.height * dice_.unit()};
}

} // namespace support
