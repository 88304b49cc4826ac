#pragma once

#include "engine/base/Descriptor.h"

#include <chrono>
#include <list>
#include <memory>
#include <string>

namespace engine {

class Engine;

/// The debug console: a TCP server on 127.0.0.1 that takes one command a line and answers each with a line. It has no
/// thread. The main loop does its waiting in `serve`, so commands run on the game thread, between frames.
class Console {
public:
    /// Null, and logged, when the port cannot be had.
    static std::unique_ptr<Console> open(Engine& engine, int port);
    explicit Console(Engine& engine);

    /// Waits at most `patience` for something to do, and does it. False when nothing came.
    bool serve(std::chrono::milliseconds patience);

private:
    struct Client {
        explicit Client(int descriptor) : socket(descriptor) {}

        Descriptor socket;
        std::string received;
        std::string unsent;
        bool finishedSending = false;
    };

    /// False when the client is done with.
    bool talkTo(Client& client);

    Engine& engine_;
    Descriptor listener_;
    std::list<Client> clients_;
};

} // namespace engine
