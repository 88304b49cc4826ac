/*
 * Answers line commands over loopback TCP without a thread. `open` binds the port, and each
 * `serve` call polls once, accepts at most one client and lets `talkTo` read, run and answer for
 * each. A client's two buffers carry half lines and unsent answers from one call to the next, and
 * the sockets do not block, so reading and sending never hold up the game.
 */
#include "engine/app/Console.h"

#include "engine/app/Commands.h"
#include "engine/base/Log.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <vector>

namespace engine {

Console::Console(Engine& engine)
    : engine_(engine), listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}

std::unique_ptr<Console> Console::open(Engine& engine, int port) {
    auto console = std::make_unique<Console>(engine);
    const int listener = console->listener_.get();
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(listener, 4) != 0) {
        log::error("cannot open the console on port {}: {}", port, std::strerror(errno));
        return nullptr;
    }
    return console;
}

bool Console::serve(std::chrono::milliseconds patience) {
    std::vector<pollfd> watched{{listener_.get(), POLLIN, 0}};
    // A client with answers waiting is watched for room to send, as `talkTo` will not read from it
    // until they are gone.
    for (const Client& client : clients_)
        watched.push_back({client.socket.get(), static_cast<short>(client.unsent.empty() ? POLLIN : POLLOUT), 0});
    if (poll(watched.data(), watched.size(), static_cast<int>(patience.count())) <= 0)
        return false;
    if (const int client = accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC); client >= 0)
        clients_.emplace_back(client);
    // Clients are tried whether or not `poll` marked them; an idle one just gives EAGAIN and
    // stays.
    clients_.remove_if([this](Client& client) { return !talkTo(client); });
    return true;
}

bool Console::talkTo(Client& client) {
    constexpr std::size_t kLongestLine = 4096;
    // A client that does not read its answers gets no more commands heard, so nothing piles up.
    if (client.unsent.empty()) {
        std::array<char, kLongestLine> bytes{};
        const ssize_t count = recv(client.socket.get(), bytes.data(), bytes.size(), 0);
        if (count > 0)
            client.received.append(bytes.data(), count);
        client.finishedSending = count == 0 || (count < 0 && errno != EAGAIN);
    }
    // One read can hold several lines: `back\ntree\nst` runs two commands and leaves `st` for the
    // next read.
    for (std::size_t end = 0; (end = client.received.find('\n')) != std::string::npos;) {
        client.unsent += runCommand(engine_, client.received.substr(0, end)) + '\n';
        client.received.erase(0, end + 1);
    }
    const ssize_t sent = send(client.socket.get(), client.unsent.data(), client.unsent.size(), MSG_NOSIGNAL);
    if (sent < 0)
        return errno == EAGAIN;
    client.unsent.erase(0, sent);
    // What is left has no newline, so beyond 4096 bytes the line is too long and the client is
    // dropped. One that has closed its side stays until its answers are sent.
    return client.received.size() <= kLongestLine && !(client.finishedSending && client.unsent.empty());
}

} // namespace engine
