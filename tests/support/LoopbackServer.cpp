/*
 * Runs a real HTTP or HTTPS server on the loopback address and lets a test script what each path
 * answers, faults included. The constructor binds a port and listens on a thread of its own;
 * httplib's handlers then call `answer`, which gets the scripted reply from `replyTo`. Replies,
 * noted requests and the stop flag are shared with the test's thread under one mutex, and one
 * condition variable wakes both a hanging request and a test that waits for one.
 */
#include "tests/support/LoopbackServer.h"

#include "engine/base/Handle.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <utility>

namespace support {
namespace {

using engine::Handle;
using namespace std::chrono_literals;

constexpr const char* kHost = "127.0.0.1";

/// A key and a certificate for the loopback address that is signed with it.
struct Identity {
    Handle<EVP_PKEY, EVP_PKEY_free> key{EVP_EC_gen("P-256")};
    Handle<X509, X509_free> certificate{X509_new()};

    Identity() {
        X509* const made = certificate.get();
        X509_set_version(made, X509_VERSION_3);
        ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
        X509_gmtime_adj(X509_getm_notBefore(made), -3600);
        X509_gmtime_adj(X509_getm_notAfter(made), 24L * 3600);
        X509_set_pubkey(made, key.get());
        X509_NAME* const name = X509_get_subject_name(made);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
        X509_set_issuer_name(made, name);
        // Clients check an IP address against this extension. `X509_add_ext` adds a copy, so the
        // handle still frees its own.
        const Handle<X509_EXTENSION, X509_EXTENSION_free> hosts(
            X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"));
        X509_add_ext(made, hosts.get(), -1);
        // Signing comes last, because the signature covers all the fields set above.
        X509_sign(made, key.get(), EVP_sha256());
    }
};

// Made once per process, so the certificate that `certificate()` hands out is the one that each
// HTTPS server presents.
const Identity& identity() {
    static const Identity made;
    return made;
}

} // namespace

struct LoopbackServer::State {
    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Reply> replies;
    std::vector<std::string> requests;
    bool stopping = false;

    Reply replyTo(const httplib::Request& request) {
        std::unique_lock lock(mutex);
        // Noted before any waiting, so that a test can see a request that hangs.
        requests.push_back(request.target);
        changed.notify_all();
        // The reference stays valid through the wait, as map entries don't move and none is
        // erased. `serve` overwrites the entry in place, so a hanging request wakes to the new
        // reply.
        const Reply& reply = replies.try_emplace(request.path, Reply{.status = 404}).first->second;
        changed.wait(lock, [&] { return stopping || reply.fault != Fault::Hang; });
        return reply;
    }

    void answer(const httplib::Request& request, httplib::Response& response) {
        const Reply reply = replyTo(request);
        response.status = reply.status;
        if (!reply.location.empty())
            response.set_header("Location", reply.location);
        if (reply.pieces > 1)
            return response.set_chunked_content_provider(
                reply.contentType, [reply](std::size_t, httplib::DataSink& sink) {
                    // Rounded up, so that no rest is left over: 10 bytes in 4 pieces go out as 3,
                    // 3, 3 and 1. An empty body gives size 0, but then the loop doesn't run at
                    // all.
                    const std::size_t size = (reply.body.size() + reply.pieces - 1) / reply.pieces;
                    for (std::size_t start = 0; start < reply.body.size(); start += size)
                        if (!sink.write(reply.body.data() + start, std::min(size, reply.body.size() - start)))
                            return false;
                    sink.done();
                    return true;
                });
        if (reply.fault == Fault::None)
            return response.set_content(reply.body, reply.contentType);
        // Promises one byte more than it sends: for "abc" the length says 4, then 3 bytes follow
        // and `false` breaks the transfer off. A hanging request that `stop` releases ends here
        // too.
        response.set_content_provider(reply.body.size() + 1, reply.contentType,
                                      [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size());
                                          return false;
                                      });
    }
};

LoopbackServer::LoopbackServer(Scheme scheme) : state_(std::make_unique<State>()) {
    auto& server = state_->server;
    if (scheme == Scheme::Https)
        server = std::make_unique<httplib::SSLServer>(identity().certificate.get(), identity().key.get());
    else
        server = std::make_unique<httplib::Server>();
    // A connection kept open would hold up stop().
    server->set_keep_alive_max_count(1);
    server->set_tcp_nodelay(true);
    server->Get(".*", std::bind_front(&State::answer, state_.get()));
    const int port = server->bind_to_any_port(kHost);
    state_->origin = std::string(scheme == Scheme::Https ? "https://" : "http://") + kHost + ":" + std::to_string(port);
    state_->listener = std::thread([&server] { server->listen_after_bind(); });
    // httplib's `stop()` does nothing before the server runs, so an early stop would leave the
    // join waiting forever.
    while (!server->is_running())
        std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
    stop();
}

std::string LoopbackServer::url(const std::string& path) const {
    return state_->origin + path;
}

std::string LoopbackServer::certificate() {
    const Handle<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(memory.get(), identity().certificate.get());
    char* text = nullptr;
    // `text` points into the BIO's own memory and has no terminator, so it is copied by size
    // before the BIO is freed.
    const long size = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<std::size_t>(size)};
}

void LoopbackServer::serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(state_->mutex);
    state_->replies[path] = std::move(reply);
    state_->changed.notify_all();
}

std::vector<std::string> LoopbackServer::takeRequests() {
    const std::scoped_lock lock(state_->mutex);
    return std::exchange(state_->requests, {});
}

bool LoopbackServer::waitForRequest(const std::string& path) {
    const auto isForPath = [&](const std::string& target) { return target.substr(0, target.find('?')) == path; };
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_for(lock, 30s, [&] { return std::ranges::any_of(state_->requests, isForPath); });
}

void LoopbackServer::stop() {
    {
        // The flag makes a second call, such as the destructor's after an explicit stop, return
        // before it joins again. The lock must be gone before the join, since hanging handlers
        // need it to wake and finish.
        const std::scoped_lock lock(state_->mutex);
        if (std::exchange(state_->stopping, true))
            return;
        state_->changed.notify_all();
    }
    state_->server->stop();
    state_->listener.join();
}

} // namespace support
