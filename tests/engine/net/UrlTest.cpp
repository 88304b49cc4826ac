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

TEST(Url, ADomainHoldsItsSubdomainsAndNoLookAlike) {
    for (const auto inside : {"https://example.com/a", "http://Shop.EXAMPLE.com:8080", "https://a.b.example.com?x"})
        EXPECT_TRUE(isOnDomain(inside, "Example.com")) << inside;
    for (const auto outside :
         {"https://example.com@other.org", "https://example.com.other.org", "https://myexample.com",
          "https://other.org/example.com", "https://other.org?a.example.com", "example.com"})
        EXPECT_FALSE(isOnDomain(outside, "example.com")) << outside;
    EXPECT_FALSE(isOnDomain("https://example.com./", ""));
}

TEST(Url, ReferencesResolveToWebAddressesOnly) {
    const auto resolved = [](auto reference) {
        return resolveUrl("https://a.org/b/c?d#e", reference).value_or("none");
    };
    for (const auto& [reference, url] : {std::pair{"x.png", "https://a.org/b/x.png"},
                                         {" ../x y.png\n", "https://a.org/x%20y.png"},
                                         {"/x%20y?p=1&q=%2F#z", "https://a.org/x%20y?p=1&q=%2F#z"},
                                         {"?p=2", "https://a.org/b/c?p=2"},
                                         {"#", "https://a.org/b/c?d#"},
                                         {"", "https://a.org/b/c?d"},
                                         {"//o.org/x", "https://o.org/x"},
                                         {"HTTP://o.org/x?p=1&q=%2F", "http://o.org/x?p=1&q=%2F"},
                                         {"file:///etc/passwd", "none"},
                                         {"mailto:me@a.org", "none"},
                                         {"data:image/png;base64,AAAA", "none"},
                                         {"javascript:go()", "none"}})
        EXPECT_EQ(resolved(reference), url) << reference;
}

TEST(Url, NoSecretIsLoggable) {
    EXPECT_EQ(loggable("https://me:secret@example.com/api?key=secret#secret"), "https://example.com/api");
    EXPECT_EQ(loggable("/api?key=secret").find("secret"), std::string::npos);
}

} // namespace engine
