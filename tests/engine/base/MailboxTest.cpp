/*
 * Posts work from another thread and checks when, and in what order, the mailbox runs it.
 */
#include "engine/base/Mailbox.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace engine {

TEST(MailboxThreads, RunsWorkInOrderAndLeavesNewWorkForTheNextDelivery) {
    Mailbox mailbox;
    std::string done;
    std::jthread([&] {
        // This runs first but posts 'c' during the delivery, so 'c' has to wait for the next.
        mailbox.post([&] { mailbox.post([&] { done += 'c'; }); });
        mailbox.post([&] { done += 'a'; });
        mailbox.post([&] { done += 'b'; });
    }).join();
    mailbox.deliver();
    EXPECT_EQ(done, "ab");
    mailbox.deliver();
    EXPECT_EQ(done, "abc");
}

} // namespace engine
