#pragma once

#include "engine/audio/Audio.h"
#include "engine/base/BackgroundLoops.h"
#include "engine/base/Mailbox.h"
#include "engine/base/Random.h"
#include "engine/graphics/Frame.h"
#include "engine/graphics/Typesetter.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Workshop.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "engine/widgets/MessageBox.h"

namespace engine {

class Console;
class HttpClient;

/// Everything that a running game stands on, in one place. The host makes one with the real devices and a test makes
/// one with quiet devices; the game reaches it through `get`. All of it belongs to the game thread, except the mailbox.
class Engine {
public:
    struct Config {
        std::string assetFolder;
        std::string writableFolder;
        std::uint32_t seed = 0;
        /// The development setting that lets the game open the debug console.
        bool consoleEnabled = false;
        /// The font of the message box.
        std::string font;
        /// Hands a web address to the program that shows it.
        std::function<void(const std::string& url)> openOutside;
    };

    Engine(Config config, std::unique_ptr<Display> display, std::unique_ptr<Speaker> speaker);
    ~Engine();

    /// The one engine. There must be one.
    static Engine& get();
    static std::string version();

    const Config& config() const { return config_; }
    Display& display() { return *display_; }
    const Files& files() const { return files_; }
    Store& store() { return store_; }
    Audio& audio() { return audio_; }
    FrameCache& frames() { return frames_; }
    Typesetter& typesetter() { return typesetter_; }
    Random& random() { return random_; }
    Mailbox& mailbox() { return mailbox_; }
    BackgroundLoops& loops() { return loops_; }
    HttpClient& http() { return *http_; }
    Stage& stage() { return stage_; }

    /// Builds what `showMessageBox` shows, so that a game can say it in its own look. It may give nothing, and then
    /// the engine's own plain card is shown.
    using MessageBoxMaker = std::function<std::unique_ptr<Node>(const std::string& message, const std::string& title,
                                                                MessageCard::Dismissed dismissed)>;

    /// Opens an http or https address outside the game. Any other is refused, with false.
    bool openUrl(const std::string& url);
    /// Over everything, until it is dismissed. Then `dismissed`, if there is one, is called. A box belongs to the scene
    /// that runs now, and goes when that scene leaves, without a call.
    void showMessageBox(const std::string& message, const std::string& title, MessageCard::Dismissed dismissed = {});
    void setMessageBoxMaker(MessageBoxMaker maker) { messageBoxMaker_ = std::move(maker); }
    void openConsole(int port);
    /// Null unless it is open.
    Console* console() { return console_.get(); }

    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    void stopFrames() { paused_ = true; }
    void resumeFrames() { paused_ = false; }
    bool isPaused() const { return paused_; }
    /// Ends the main loop after this frame.
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

    // The few operations that drive a game. The main loop, the console and the tests all use these.

    /// Runs what other threads have handed in and then, unless paused, lets one frame interval pass. Draws nothing.
    void frame();
    /// Runs that many seconds of frames without waiting. From the first step on, game time passes only this way.
    void step(double seconds);
    bool isStepped() const { return stepped_; }
    void draw();
    /// Draws, and writes the frame to a PNG file.
    bool screenshot(const std::string& path);
    /// Draws, and writes the frame as the PNG file `name` of the writable folder, as `replaceFileIn` writes: only as a
    /// name of that folder itself, never through a link, and never over anything but a regular file.
    bool screenshotIn(std::string_view name);
    void touch(Touch touch);
    void wheel(Vec2 point, float notches) { stage_.wheel(point, notches); }
    /// Presses and releases a key.
    void key(Key key);

private:
    void compose();
    /// Draws, and reads the frame back.
    std::optional<Image> shoot();

    Config config_;
    std::unique_ptr<Display> display_;
    Files files_;
    Store store_;
    Audio audio_;
    FrameCache frames_;
    Typesetter typesetter_;
    Workshop workshop_{*display_, frames_, typesetter_};
    Random random_;
    Mailbox mailbox_;
    BackgroundLoops loops_{mailbox_};
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<Console> console_;
    MessageBoxMaker messageBoxMaker_;
    // Last, so that the scenes go while all that they use is still there.
    Stage stage_{[this] { quit(); }};
    double frameInterval_ = 1.0 / 60;
    bool paused_ = false;
    bool quitting_ = false;
    bool stepped_ = false;
};

} // namespace engine
