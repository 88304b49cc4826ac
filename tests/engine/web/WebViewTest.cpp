/*
 * Drives a WebView against a loopback HTTP server and judges it by the call-backs it makes, the
 * requests the server gets, the scroll offset and the pixels drawn. The fixture's call-backs
 * append to one string, which settle() hands out and empties once loading has stopped, so a load
 * or a tap is compared with what happened since the last look. A page has to be served before it
 * is loaded. Points are counted from the top left, as in the page, and turned over where the stage
 * counts from the bottom.
 */
#include "engine/web/WebView.h"

#include "tests/support/LoopbackServer.h"
#include "tests/support/TestStage.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <utility>

namespace support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr Color kLime{0, 255, 0};

std::string times(int count, const std::string& text) {
    std::string all;
    while (count-- > 0)
        all += text;
    return all;
}

/// A view that fills a screen of 400 x 300, and refuses addresses with "refused" in them.
struct WebViewTest : testing::Test, TestStage {
    WebViewTest() : TestStage({.screen = {400, 300}, .drawing = true}) {
        // This body runs after the members are built, so both the server and the view exist here.
        // The certificate has to be accepted before the first load.
        engine().http().trust(LoopbackServer::certificate());
        view->setPosition({200, 150});
        view->setScalesPageToFit(true);
        // The question is noted before it is answered, so a refused address leaves "ask /refused "
        // with neither "finish" nor "fail" after it.
        view->onShouldStartLoading = [this](WebView&, const std::string& address) {
            note("ask", address);
            return address.find("refused") == address.npos;
        };
        view->onDidFinishLoading = [this](WebView&, const std::string& address) { note("finish", address); };
        view->onDidFailLoading = [this](WebView&, const std::string& address) { note("fail", address); };
    }

    void note(const std::string& what, const std::string& address) {
        calls += what + ' ' + address.substr(address.starts_with(server.url()) ? server.url().size() : 0) + ' ';
    }
    // Without the browser's usual body margin, page rows and columns start at the view's corner,
    // which the pixel and scroll numbers in the tests count on.
    void page(const std::string& path, const std::string& html) {
        server.serve(path, {.body = "<style>body { margin: 0 }</style>" + html, .contentType = "text/html"});
    }
    /// The call-backs until the view has come to rest.
    std::string settle() {
        EXPECT_TRUE(waitUntil([this] { return !view->isLoading(); }));
        return std::exchange(calls, {});
    }
    std::string load(const std::string& path) {
        view->loadUrl(server.url(path));
        return settle();
    }
    std::string follow(Vec2 fromTopLeft) {
        // The stage counts y upwards: 10 from the top becomes 290.
        tap({fromTopLeft.x, 300 - fromTopLeft.y});
        return settle();
    }
    Image screen() {
        engine().display().beginFrame();
        engine().stage().draw(engine().display());
        return *engine().display().capture();
    }
    static Color colorIn(const Image& image, int x, int fromTop) {
        // Four bytes a pixel, rows from the top: x 300 in row 25 of an image 400 wide starts at
        // byte 4 * (25 * 400 + 300) = 41200. The fourth byte is left out.
        const auto* pixel = &image.pixels[std::size_t{4} * (fromTop * image.width + x)];
        return {pixel[0], pixel[1], pixel[2]};
    }
    // Draws a new frame at each call. To look at many pixels, take one screen() and use colorIn().
    Color colorAt(int x, int fromTop) { return colorIn(screen(), x, fromTop); }

    LoopbackServer server;
    WebView* view = layer->add(std::make_unique<WebView>(Size{400, 300}, engine().http()));
    std::string calls;
};

TEST_F(WebViewTest, ShowsTextPicturesAndStyleSheetsAndFetchesNothingElse) {
    const TempFolder folder;
    Image{1, 1, {255, 0, 0, 255}}.save(folder / "red.png");
    server.serve("/red.png", {.body = contentOf(folder / "red.png")});
    server.serve("/css/tile.png", {.body = contentOf(folder / "red.png")});
    // The two sheets import each other, so the loader must notice the circle; each is expected to
    // be requested once. tile.png is relative to the sheet's folder, not to the page.
    server.serve("/css/a.css", {.body = "@import 'b.css'; div { height: 50px } #a { background-color: #00f }"});
    server.serve("/css/b.css", {.body = "@import 'a.css'; #b { background-image: url(tile.png) }"});
    // The sheet makes each div 50 high, so the rows start at 0, 50, 100, 150 and 200, and the
    // points sampled below lie one in each. The last picture names a real file on disk, yet its
    // place must stay white.
    page("/", "<title>Hello</title><link rel=stylesheet href=css/a.css><script src=run.js>Never shown</script>"
              "<div id=a></div><div id=b></div><div style='color: #0f0; font: 80px/50px sans-serif'>█</div>"
              "<div><img src=red.png width=40 height=40><img src=gone.png></div>"
              "<div><img width=40 height=40 src='file://" +
                  (folder / "red.png").string() + "'></div>");

    EXPECT_EQ(load("/"), "ask / finish / ");
    EXPECT_TRUE(sees("Hello"));
    EXPECT_EQ(colorAt(300, 25), kBlue);
    EXPECT_EQ(colorAt(300, 75), kRed);
    EXPECT_EQ(colorAt(20, 125), kLime);
    EXPECT_EQ(colorAt(30, 180), kRed);
    EXPECT_EQ(colorAt(20, 225), kWhite);
    // Downloads may arrive in any order. The script is not among them, and the missing gone.png
    // did not keep the page from finishing.
    EXPECT_THAT(server.takeRequests(),
                UnorderedElementsAre("/", "/css/a.css", "/css/b.css", "/css/tile.png", "/red.png", "/gone.png"));
}

TEST_F(WebViewTest, ScrollsWithinThePageAndGoesBackToWhereItWas) {
    // The links are 1000 and 400 high, so the page ends at 1400 and the furthest scroll is 1400 -
    // 300 = 1100.
    page("/", "<a href=#end style='display: block; height: 1000px'></a>"
              "<a id=end href=next style='display: block; height: 400px; background: #00f'></a>");
    page("/next", "Next");
    load("/");
    EXPECT_FALSE(view->canGoBack());

    down({100, 50});
    slide({100, 50}, {100, 250});
    // The finger rests before it lifts, so no speed is left to glide on and the offset is exactly
    // the 200 it moved.
    step(0.3);
    up({100, 250});
    step(1);
    EXPECT_EQ(view->scrolled(), 200) << "a drag that begins on a link only scrolls";
    engine().wheel({100, 100}, 50);
    EXPECT_EQ(view->scrolled(), 0);
    drag({100, 50}, {100, 250});
    step(3);
    EXPECT_GT(view->scrolled(), 300) << "a flick glides on";

    EXPECT_EQ(follow({100, 10}), "") << "a place on the same page is no navigation";
    EXPECT_EQ(view->scrolled(), 1000);
    engine().wheel({100, 100}, -50);
    EXPECT_EQ(view->scrolled(), 1100);
    EXPECT_EQ(colorAt(100, 299), kBlue);

    EXPECT_EQ(follow({100, 100}), "ask /next finish /next ");
    EXPECT_EQ(view->scrolled(), 0);
    // Going back loads the page anew, with its own question, and then restores the offset. The
    // jump to #end left no entry of its own, so nothing is left to go back to.
    view->goBack();
    EXPECT_EQ(settle(), "ask / finish / ");
    EXPECT_EQ(view->scrolled(), 1100);
    EXPECT_FALSE(view->canGoBack());
}

TEST_F(WebViewTest, ShowsEachRowOfAPageThatIsNoWholeNumberOfStripsInItsPlaceDownToTheEnd) {
    // Bands of 10 rows, blue and red by turns, 1010 rows in all: no whole number of strips, so the strip at the end is
    // shorter than the others.
    page("/", times(50, "<div style='height: 10px; background: #00f'></div>"
                        "<div style='height: 10px; background: #f00'></div>") +
                  "<div style='height: 10px; background: #00f'></div>");
    load("/");
    // Far more than the page has; the offset stops at 1010 - 300 = 710.
    engine().wheel({100, 100}, -1000);
    ASSERT_EQ(view->scrolled(), 710);

    const Image image = screen();
    std::vector<int> misplaced;
    for (int fromTop = 0; fromTop < 300; ++fromTop) {
        // Row 710 is in band 71, which is odd and so red; row 720 begins band 72, which is blue.
        const int row = 710 + fromTop;
        if (colorIn(image, 100, fromTop) != (row / 10 % 2 == 0 ? kBlue : kRed))
            misplaced.push_back(row);
    }
    EXPECT_THAT(misplaced, IsEmpty()) << "the rows of the page that the view does not show in their place";
}

TEST_F(WebViewTest, AWidePageShrinksToFitAndOnlyItsVisibleWebLinksLeadAnywhere) {
    // The page is 800 wide and shown at half size, so each row of 100 takes up 50 on the screen.
    // The tap at {370, 25} meets the page at {740, 50}, on the word at the right.
    page("/", "<style>div { height: 100px; width: 800px; font-size: 80px }</style>"
              "<div style='text-align: right'><a href=refused><b>Word</b></a></div>"
              "<div><a href='javascript:go()'>Word</a></div>"
              "<div style='height: 0; overflow: hidden'><a href=hidden>Word</a></div>");
    load("/");
    EXPECT_EQ(follow({370, 25}), "ask /refused ");
    // In turn: the blank left of the first word, the javascript link, and the link cut off by its
    // box of no height. None of them even leads to a question.
    EXPECT_EQ(follow({100, 25}) + follow({30, 75}) + follow({30, 125}), "");
    EXPECT_TRUE(view->hasPage());
}

TEST_F(WebViewTest, EveryRedirectIsAskedAbout) {
    page("/new", "Moved");
    server.serve("/old", {.status = 302, .location = "/new"});
    server.serve("/away", {.status = 302, .location = "/refused"});
    server.serve("/loop", {.status = 302, .location = "/loop"});
    server.serve("/file", {.status = 302, .location = "file:///etc/passwd"});
    EXPECT_EQ(load("/old"), "ask /old ask /new finish /new ");
    EXPECT_EQ(load("/away"), "ask /away ask /refused ");
    EXPECT_THAT(server.takeRequests(), ElementsAre("/old", "/new", "/away"));
    EXPECT_FALSE(view->canGoBack());
    // The first address and ten redirects are asked about, then the view gives up. In the next
    // case the file address fails without a question.
    EXPECT_EQ(load("/loop"), times(11, "ask /loop ") + "fail /loop ");
    EXPECT_EQ(load("/file"), "ask /file fail /file ");
}

TEST_F(WebViewTest, WhatIsNoPageFails) {
    server.serve("/book.pdf", {.body = "%PDF", .contentType = "application/pdf"});
    // 3 << 20 is 3,145,728 blanks: this page fails by its size, and the next by 300 divs nested in
    // one another.
    page("/huge", std::string(3 << 20, ' '));
    page("/deep", times(300, "<div>"));
    for (const std::string path : {"/missing", "/book.pdf", "/huge", "/deep"})
        EXPECT_EQ(load(path), fmt::format("ask {0} fail {0} ", path));
    view->loadUrl("file:///etc/passwd");
    EXPECT_EQ(settle(), "fail file:///etc/passwd ");
}

TEST_F(WebViewTest, APageGetsOnlySoManyPicturesAndSoMuchHeight) {
    std::string pictures;
    // Each picture has an address of its own, so none can be spared as a repeat. The one request
    // beside kMostResources is the page itself.
    for (int number = 0; number < 500; ++number)
        pictures += "<img src=" + std::to_string(number) + ".png>";
    page("/", pictures + "<div style='height: 5000000px'></div>");
    EXPECT_EQ(load("/"), "ask / finish / ");
    EXPECT_EQ(server.takeRequests().size(), 1 + web::kMostResources);
    engine().wheel({100, 100}, -1e6);
    EXPECT_EQ(view->scrolled(), web::kTallestPage - 300);
}

TEST_F(WebViewTest, APageThatCrashesOrNeverEndsItsLayoutOnlyFails) {
    page("/crash", times(300'000, "<span>"));
    page("/endless", times(60, "<div style='float: left'>a "));
    page("/sound", "Fine");
    EXPECT_EQ(load("/crash"), "ask /crash fail /crash ");
    EXPECT_EQ(load("/endless"), "ask /endless fail /endless ");

    // Leaving such a page ends its process.
    view->loadUrl(server.url("/endless"));
    // With WNOHANG, waitpid gives 0 while a child is still running, and -1 when there is none. It
    // also reaps a child that has ended.
    const auto hasChild = [] { return waitpid(-1, nullptr, WNOHANG) == 0; };
    ASSERT_TRUE(waitUntil(hasChild));
    EXPECT_EQ(load("/sound"), "ask /endless ask /sound finish /sound ");
    EXPECT_FALSE(hasChild());
}

} // namespace
} // namespace support
