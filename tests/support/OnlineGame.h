#pragma once

#include "tests/support/LoopbackServer.h"
#include "tests/support/TestGame.h"

namespace support {

/// The game with a real HTTPS server that it trusts. Point the settings under test at `server.url()` before the launch.
class OnlineGame : public TestGame {
public:
    OnlineGame() : OnlineGame(Setup{}) {}
    explicit OnlineGame(const Setup& setup);

    /// Launches, and puts an empty screen in the splash's place, so that only the ads are at work.
    Layer& launchWithoutScreens();

    /// Lets every request end, and those that it leads to, while game time stands still.
    void settle();
    /// Lets whole seconds pass with a network that takes no time.
    void pass(int seconds);

    /// The path of a file in the writable folder.
    std::string file(const std::string& name) { return engine().files().writablePath() + name; }

    /// The bytes of a plain square PNG picture.
    static std::string png(int side);

    LoopbackServer server;
};

/// A way in which a server lets the game down.
struct Trouble {
    const char* name;
    /// Brings it about for the path, whose sound answer is `body`.
    void (*cause)(OnlineGame& game, const std::string& path, const std::string& body);
};

/// Those that make a transfer fail at once.
extern const std::vector<Trouble> kTroubles;

inline void PrintTo(const Trouble& trouble, std::ostream* stream) {
    *stream << trouble.name;
}

} // namespace support
