#include "engine/net/Url.h"

#include <gtest/gtest.h>

namespace engine {

using namespace std::string_view_literals;

TEST(Url, OnlyAbsoluteHttpAndHttpsAreWebAddresses) {
    for (const auto good : {"http://example.com", "HTTPS://example.com:8443/a?b=c#d", "https://[::1]/"})
        EXPECT_TRUE(isWebAddress(good)) << good;
    for (const std::string_view bad :
         {""sv, "/json/"sv, "example.com"sv, "//example.com"sv, "https://"sv, "https:///etc/passwd"sv,
          "http:/example.com"sv, "file:///etc/passwd"sv, "ftp://example.com"sv, "javascript:x//http://a"sv,
          "--flag=http://a"sv, " http://a"sv, "http://a/b c"sv, "http://a/\r\nHost: b"sv, "http://a\0.b"sv})
        EXPECT_FALSE(isWebAddress(bad)) << bad;
}

TEST(Url, TheHostIsNotConfusedWithTheUserPathOrQuery) {
    EXPECT_EQ(hostOf("https://Shop.Example.com:8443/x"), "shop.example.com");
    EXPECT_EQ(hostOf("https://example.com@other.org/example.com?example.com"), "other.org");
    EXPECT_EQ(hostOf("file://example.com/x"), std::nullopt);
}

TEST(Url, NoSecretIsLoggable) {
    EXPECT_EQ(loggable("https://me:secret@example.com/api?key=secret#secret"), "https://example.com/api");
    EXPECT_EQ(loggable("/api?key=secret").find("secret"), std::string::npos);
}

} // namespace engine
