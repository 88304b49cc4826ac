/*
 * Parks the next activity's pictures above the screen and later drops them in, with timed actions
 * setting off the voice, the loops and the figures' first reactions. openAfter waits, calls the
 * screen's callback and then Result, which starts all the rest. A figure's reaction closes its
 * ready flag, and the matching finish method opens it again, whether a tap or the timer began it.
 * The delayed steps hold `this`, so the dialog must live as long as they can still run.
 */
#include "game/scenes/common/ResultDialog.h"

#include "game/scenes/common/Screen.h"

#include <utility>

namespace game {
namespace {

using enum ActivityDialog;

struct Announcement {
    const char* stage;
    const char* panel;
    /// Where the baby waits, above the screen.
    Vec2 character;
    const char* voiceTag;
};

// The order must follow ActivityDialog, since an entry is found by its number alone.
constexpr std::array kAnnouncements{
    Announcement{
        "SceneDialogAktifitas/Stage1.png", "SceneDialogAktifitas/Panel1_ID.png", {494, 1180}, "sfx/tag_play_time"},
    Announcement{
        "SceneDialogAktifitas/Stage2.png", "SceneDialogAktifitas/Panel2_ID.png", {488, 1195}, "sfx/tag_have_a_lunch"},
    Announcement{
        "SceneDialogAktifitas/Stage3.png", "SceneDialogAktifitas/Panel3_ID.png", {451, 1167}, "sfx/tag_take_a_nap"},
    Announcement{
        "SceneDialogAktifitas/Stage4.png", "SceneDialogAktifitas/Panel4_ID.png", {501, 1182}, "sfx/tag_take_a_bath"},
    Announcement{
        "SceneDialogAktifitas/Stage5.png", "SceneDialogAktifitas/Panel5_ID.png", {373, 1182}, "sfx/tag_go_home"},
};

constexpr int kDimZ = 9;
constexpr int kDialogZ = 10;

// The dialogs count from 1 and the table from 0, so dialog 1 reads entry 0. A value outside 1 to 5
// would read beyond the table.
const Announcement& announcementOf(ActivityDialog dialog) {
    return kAnnouncements[static_cast<int>(dialog) - 1];
}

// Every parked place is therefore 700 above its final one: the panel at 981 comes to rest at 281.
// A change of this distance has to be matched in all those places.
Action slideIn() {
    return backOut(moveBy(0.7F, {0, -700}));
}

} // namespace

ResultDialog::ResultDialog(Layer& layer, Menu& buttonMenu, ActivityDialog dialog, std::function<void()> onPlay)
    : layer_(layer), dialog_(dialog), dimLayer(addDimLayer(layer, 0, kDimZ)),
      stage_(addPicture(layer, announcementOf(dialog).stage, centred({514, 1206}), kDialogZ)),
      resultPanel(addPicture(layer, inLanguage(announcementOf(dialog).panel), centred({514, 981}), kDialogZ)),
      playButton(
          addButton(buttonMenu, "SceneDialogAktifitas/ButtonPlay1.png", centred({512, 872}), std::move(onPlay))) {
    addFigures();
    // Parked, the Play button must not be within reach of a touch that lies past the edge of the screen.
    stage_->setVisible(false);
    resultPanel->setVisible(false);
    playButton->setVisible(false);
}

void ResultDialog::addFigures() {
    const auto add = [this](const char* name, Vec2 place) {
        return addPicture(layer_, name, centred(place), kDialogZ);
    };
    // Pictures of equal z-order stack in the order they are added, so the toys stand behind the
    // baby, and the mother, added after it, in front.
    if (dialog_ == PlayTime)
        resultToys = {add("SceneDialogAktifitas/CharaPlayToy1.png", {343, 1097}),
                      add("SceneDialogAktifitas/CharaPlayToy2.png", {680, 1088})};
    dialogCharacter = addPicture(layer_, CustomVar::getDialogSpriteFrame(dialog_),
                                 centred(announcementOf(dialog_).character), kDialogZ);
    // The first reaction comes 3 seconds after the slide of 0.7, thus 3.7 seconds after the
    // opening. Dialogs other than PlayTime and GoHome leave the list empty, so nothing in them
    // answers a tap.
    const Figure baby{dialogCharacter, 3, &ResultDialog::animCharaResult, &ResultDialog::bCharaFinish};
    if (dialog_ == PlayTime)
        figures_ = {baby,
                    {resultToys[0], 4, &ResultDialog::animToy1, &ResultDialog::bToy1Finish},
                    {resultToys[1], 5, &ResultDialog::animToy2, &ResultDialog::bToy2Finish}};
    if (dialog_ == GoHome) {
        mother = add("SceneDialogAktifitas/CharaGoHomeMomi.png", {694, 1194});
        figures_ = {baby, {mother, 4, &ResultDialog::animMomi, &ResultDialog::bMomiFinish}};
    }
}

void ResultDialog::openAfter(float pause, std::function<void()> onOpen) {
    resultShown = true;
    after(layer_, pause, [this, onOpen = std::move(onOpen)] {
        // The callback runs before Result, so that whatever it stops or freezes cannot affect the
        // sounds and actions the dialog starts.
        onOpen();
        Result();
    });
}

void ResultDialog::Result() {
    // The stops have to precede the starts, or they would cut off the dialog's own theme and
    // opening sound.
    KirwaAudio::stopAllEffects();
    KirwaAudio::stopBackgroundMusic();
    KirwaAudio::playMainTheme();
    KirwaAudio::playEffect("sfx/cringresult");

    stage_->run(sequence(show(), slideIn()));
    resultPanel->run(sequence(show(), slideIn()));
    playButton->run(sequence(show(), slideIn()));
    // When the list has entries the baby is one of them and slides in the loop below, so it must
    // not be moved here as well.
    if (figures_.empty())
        dialogCharacter->run(slideIn());
    // The ready flags start closed and are first opened by finish at the end of the slide, so a
    // tap on a moving figure does nothing. The timed reaction passes through the same flag and is
    // dropped if a tap's reaction is still playing.
    for (const Figure figure : figures_)
        figure.picture->run(sequence(slideIn(), call([this, figure] { (this->*figure.finish)(); }),
                                     delay(figure.firstReactionAfter),
                                     call([this, figure] { (this->*figure.react)(); })));
    startLoops();
    dimLayer->run(fadeTo(0.5F, 150));
    after(layer_, 1.5F, [this] { sResult(); });
}

void ResultDialog::startLoops() {
    if (dialog_ == TakeABath) {
        KirwaAudio::playEffectLoop("sfx/air3");
        // In this dialog the baby's frames wait for the slide to end. In the others they start
        // along with it.
        after(*dialogCharacter, static_cast<float>(slideIn().duration()), [this] { playanimResult(); });
        return;
    }
    playanimResult();
    const Action sound = call([this] { animCharaResult(); });
    // The sounds run beside the animation on the same sprite. At lunch they come at 4.4, 8.8 and
    // so on, at the nap at 2, 7 and 12 seconds.
    if (dialog_ == HaveLunch)
        dialogCharacter->run(forever(sequence(delay(4.4F), sound)));
    if (dialog_ == TakeANap)
        dialogCharacter->run(forever(sequence(delay(2), sound, delay(3))));
}

void ResultDialog::playanimResult() {
    dialogCharacter->run(forever(*CustomVar::getAnimateDialog(dialog_)));
}

void ResultDialog::sResult() {
    KirwaAudio::playEffect(announcementOf(dialog_).voiceTag);
}

void ResultDialog::touch(Vec2 point) {
    // The first figure hit takes the tap, even if it is still busy and ignores it. The baby is
    // listed first and so wins over a toy it overlaps.
    for (const Figure& figure : figures_)
        if (isTouched(*figure.picture, point))
            return (this->*figure.react)();
}

void ResultDialog::react(bool& ready, Sprite& figure, const char* sound, const Action& motion,
                         void (ResultDialog::*finish)()) {
    // The exchange tests and closes the flag in one step, so a further tap adds neither sound nor
    // motion until finish has run. The motion must end where it began, or repeated taps would
    // carry the figure away.
    if (!std::exchange(ready, false))
        return;
    KirwaAudio::playEffect(sound);
    figure.run(sequence(motion, call([this, finish] { (this->*finish)(); })));
}

void ResultDialog::animCharaResult() {
    if (dialog_ == HaveLunch)
        KirwaAudio::playEffect("sfx/nyamLoop");
    else if (dialog_ == TakeANap)
        KirwaAudio::playEffect("sfx/ngorokloop");
    else
        react(charaReady, *dialogCharacter, "sfx/chara_tertawa1", jumpBy(0.5F, {}, 20, 2), &ResultDialog::bCharaFinish);
}

void ResultDialog::animToy1() {
    react(toy1Ready, *resultToys[0], "sfx/robotjalan",
          sequence(moveBy(0.6F, {-20, 0}), bounceOut(moveBy(0.9F, {20, 0}))), &ResultDialog::bToy1Finish);
}

void ResultDialog::animToy2() {
    react(toy2Ready, *resultToys[1], "sfx/sepur", sequence(moveBy(0.6F, {20, 0}), moveBy(0.6F, {-20, 0})),
          &ResultDialog::bToy2Finish);
}

void ResultDialog::animMomi() {
    // The negative height makes her dip twice below her place instead of jumping above it.
    react(motherIdle, *mother, "sfx/momi1", jumpBy(1.2F, {}, -20, 2), &ResultDialog::bMomiFinish);
}

} // namespace game
