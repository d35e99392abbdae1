/*
 * Plays three kinds of story screen as a player would: a text interlude, a page viewer and a
 * comic. A test presents a screen, lets time pass, taps, drags or goes back, and then compares
 * what is shown and how often the screen reported its end. Timing matters throughout, since the
 * same tap means different things before, during and after an animation. Where stageTaps is
 * compared with 0, the screen must have kept the taps to itself.
 */
#include "Layer/story/BlackTextLayer.h"
#include "Layer/story/CartoonContentNode.h"
#include "Layer/story/DramaContentLayer.h"
#include "engine/input/Events.h"
#include "tests/Layer/ScreenTest.h"

using namespace engine;

namespace {

constexpr const char* kClose = "ui_comic_btn_close.png";
constexpr Vec2 kMargin{20, 60};

using Interlude = ScreenTest;
using PageViewer = ScreenTest;
using Comic = ScreenTest;

TEST_F(Interlude, EndsOnlyByTheFirstTapAfterItsPrompt) {
    int calls = 0;
    // Adding the bool counts just the calls made with true.
    present(BlackTextLayer::create([&](bool done) { calls += done; }, "521035", "521021", true, true, 1.5f));
    // The prompt isn't up yet after this wait, so the tap and the back that follow must neither
    // end the interlude nor be remembered.
    driver.wait(6.5f);
    driver.tap(windowCentre());
    driver.back();
    driver.wait(0.6f);
    ASSERT_TRUE(driver.sees("Tap to continue"));

    driver.tap(windowCentre());
    // This tap falls into the fade begun by the one before; a count of 1 at the end shows that it
    // started no second ending.
    driver.tap(windowCentre());
    EXPECT_EQ(calls, 0) << "it fades out first";
    driver.wait(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(stageTaps, 0);
    EXPECT_FALSE(driver.sees("BlackTextLayer"));
}

TEST_F(Interlude, WeavesInTheNicknameCutToTenCharacters) {
    // The cut counts letters, not bytes: the Cyrillic name has 12 letters of two UTF-8 bytes each
    // and keeps its first 10. A name of exactly 10 gets no dots, and "%d%s" must come out as
    // typed, not be read as a format.
    const std::pair<std::string, std::string> cases[] = {{"0123456789", "0123456789"},
                                                         {"0123456789a", "0123456789..."},
                                                         {"Александрина", "Александри..."},
                                                         {"%d%s", "%d%s"}};
    for (const auto& [nickname, shown] : cases) {
        DataController::setKTPlayUserNickName(nickname);
        Node* interlude = present(BlackTextLayer::create({}, "521263", "521021", false, false, 0));
        EXPECT_TRUE(driver.until("Welcome back " + shown + "!", 1)) << driver.tree();
        // Taken away so that the next nickname isn't looked for among the texts of this screen.
        interlude->removeFromParent();
    }
}

TEST_F(PageViewer, ClosesOnATapBesideTheOpenPageOrOnBack) {
    int closed = 0;
    const auto open = [&](const std::string& text) {
        auto* viewer = present(DramaContentLayer::create("Title", text));
        viewer->setFlight({100, 100}, windowCentre());
        viewer->setCloseCallback([&] { ++closed; });
    };
    open("Short.");
    // This touch begins as soon as the page is presented and ends beside it 1.5 seconds later; it
    // must not count as a closing tap.
    input::touchBegan(kMargin);
    driver.wait(1.5f);
    input::touchEnded(kMargin);
    driver.tap(windowCentre());
    // A drag from the page out to the margin ends where a tap would close, yet closes nothing.
    driver.drag(windowCentre(), kMargin);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(driver.sees("moreBelow") || driver.sees("moreAbove"));
    driver.tap(kMargin);
    EXPECT_EQ(closed, 1);

    open("Unread.");
    // Back is pressed without waiting, so it has to work from the moment the page is presented.
    driver.back();
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(stageTaps, 0);
    EXPECT_FALSE(driver.sees("DramaContentLayer"));
}

TEST_F(PageViewer, ALongPageOpensAtItsStartAndScrolls) {
    std::string text;
    // Twenty repeats are more than the page shows at once, which the short text above is not.
    for (int i = 0; i < 20; ++i) text += "Line|";
    present(DramaContentLayer::create("Title", text))->setFlight(windowCentre(), windowCentre());
    driver.wait(1.5f);
    EXPECT_TRUE(driver.sees("moreBelow") && !driver.sees("moreAbove"));
    driver.drag({320, 300}, {320, 800});
    driver.wait(1);
    EXPECT_TRUE(!driver.sees("moreBelow") && driver.sees("moreAbove"));
}

TEST_F(Comic, PlaysPanelByPanelToItsEndAndCloses) {
    CartoonContentNode::open(80107);
    // Half a second is enough for the text only because of this tap.
    driver.tap(windowCentre());
    EXPECT_TRUE(driver.until("Anna's well", 0.5f)) << "a tap hurries the panel";

    driver.tap(windowCentre());
    driver.tap(windowCentre());
    driver.wait(2);
    EXPECT_TRUE(driver.sees("climbed down"));
    // The comic waits here for one more tap: neither the last panel nor the close button may come
    // by itself.
    EXPECT_FALSE(driver.sees("five more minutes") || driver.sees(kClose));

    driver.tap(windowCentre());
    EXPECT_TRUE(driver.sees(kClose));
    EXPECT_FALSE(driver.until("five more minutes", 0.5f)) << "back at the normal pace";
    EXPECT_TRUE(driver.until("five more minutes"));
    ASSERT_TRUE(driver.tap(kClose));
    EXPECT_FALSE(driver.sees("comic_bg.png"));
    EXPECT_EQ(stageTaps, 0);
    // An id without a comic gives a null pointer, which callers have to expect.
    EXPECT_EQ(CartoonContentNode::create(4711, false), nullptr);
}

}  // namespace
