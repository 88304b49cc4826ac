#include "engine/net/OpenOutside.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

namespace engine {
namespace {

bool eventually(auto condition) {
    for (int tries = 0; tries < 1000 && !condition(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return condition();
}

TEST(OpenOutside, HandsOverOnlyWebAddressesUntouchedAndLeavesNoZombie) {
    const support::TempFolder folder;
    setenv("PATH", folder.path().c_str(), 1);
    EXPECT_FALSE(openOutside("https://example.com")) << "There is no opener yet";

    std::ofstream(folder / "xdg-open") << "#!/bin/sh\nprintf %s $$ >$0.pid\nprintf '%s|' \"$@\" >>$0.args\n"
                                          "exec /bin/sleep 20\n";
    permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    EXPECT_FALSE(openOutside("file:///etc/passwd"));
    const std::string url = "https://example.com/?a=$(id)&b=`id`;c='*'";
    ASSERT_TRUE(openOutside(url));
    ASSERT_TRUE(eventually([&] { return support::contentOf(folder / "xdg-open.args") == url + "|"; }));

    const pid_t opener = std::stoi(support::contentOf(folder / "xdg-open.pid"));
    ASSERT_EQ(kill(opener, SIGTERM), 0) << "It was not waited for";
    EXPECT_TRUE(eventually([&] { return kill(opener, 0) != 0; }));
}

} // namespace
} // namespace engine
