/*
 * Drives shared interface pieces with simulated touches, waits and drawn pictures, and checks what
 * a player would then see. Widgets are placed on the stage or presented over it, input goes
 * through the driver, and the result is read back from the widget, its listener or the rendered
 * image. Order matters inside the tests: waits let slides, page turns and network answers finish
 * before anything is compared. Gold and buff additions live in shared game objects, so tests set
 * them to a known value first or put them back afterwards.
 */
#include <limits>

#include "Layer/common/AttributeFigures.h"
#include "Layer/common/DetailLayer.h"
#include "Layer/common/ExtendedRectMenuItemSprite.h"
#include "Layer/common/FilterSprite.h"
#include "Layer/common/SlideInUILayer.h"
#include "Layer/common/WealthStatusBar.h"
#include "Layer/common/WebSprite.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "foundation/DBUtil.h"
#include "roles/buffs/TolmBuffManager.h"
#include "tests/Layer/ScreenTest.h"
#include "tests/support/WebPeer.h"

using namespace engine;

namespace {

using Widgets = ScreenTest;

// Ten units of travel make a drag, nine are still a tap. Of the three touches just the first
// counts: the second moves from x 100 to 110, and the last lands 100 to the right, beside the
// picture.
TEST_F(Widgets, ATapSurvivesAWobbleButNotADrag) {
    int taps = 0;
    onTap(place(stage, sprite("box_quality_1.png"), {100, 100}), [&] { ++taps; });
    driver.drag({100, 100}, {109, 100});
    driver.drag({100, 100}, {110, 100});
    driver.tap(Vec2{200, 100});
    EXPECT_EQ(taps, 1);
}

class Counter : public SlideInUILayer {
public:
    using SlideInUILayer::panelAt;

    // Both panels get the same size and place, so a difference seen later comes from the direction
    // alone. The other directions answer null and have no panel.
    Node* createNodeAtDirection(UIDirection direction) override {
        if (direction != UIDirection::Bottom && direction != UIDirection::Right) return nullptr;
        Node* panel = Node::create();
        panel->setContentSize({200, 100});
        panel->setAnchorPoint(anchor::kCentre);
        panel->setPosition(300, 400);
        return panel;
    }
};

TEST_F(Widgets, PanelsSlideToTheirEdgesAndBackClosesOnlyOnceTheyAreThere) {
    const RefPtr<Counter> screen = makeWithInit<Counter>();
    int cancels = 0;
    screen->setCancelHandler([&] { ++cancels; });
    screen->setRemoveAfterHide(true);
    screen->setOwner(stage);
    present(screen.get());
    // The centre starts half the panel's width of 200 beyond the 640 wide window, at 740, and
    // comes to rest at 540, flush with the right edge. The height of 400 is kept.
    EXPECT_EQ(screen->panelAt(UIDirection::Right)->getPosition(), Vec2(740, 400));
    // Pressed while the panels are still moving, so it must be swallowed; it has to come before
    // the wait.
    driver.back();
    driver.wait(0.5f);
    EXPECT_EQ(cancels, 0);
    EXPECT_LT(screen->panelAt(UIDirection::Right)->getPosition().distance({540, 400}), 0.01f);
    EXPECT_LT(screen->panelAt(UIDirection::Bottom)->getPosition().distance({300, 0}), 0.01f);

    // Now the panels are at rest: the handler runs and the owner is dropped at once, but the
    // screen leaves its parent after the slide out. The RefPtr keeps it alive for that last look.
    driver.back();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(screen->getOwner(), nullptr);
    driver.wait(0.5f);
    EXPECT_EQ(screen->getParent(), nullptr);
}

TEST_F(Widgets, TheWealthBarShowsChangesExceptFromZero) {
    {
        // The inner scope ends the guard before the bar is built. Taking away the whole balance
        // gives a start at exactly zero.
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addGold(kNormal, -game().getGold(kNormal)));
    }
    Node* bar = place(stage, WealthStatusBar::create(kNormal), {20, 500});
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addGold(kNormal, 120));
    }
    // Going from 0 to 120 changes the total without a floating "+120"; the later step from 120 to
    // 90 does show "-30", which has faded after 0.8 seconds.
    EXPECT_TRUE(driver.sees("120"));
    EXPECT_FALSE(driver.sees("+120"));
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addGold(kNormal, -30));
    }
    EXPECT_TRUE(driver.sees("90"));
    EXPECT_TRUE(driver.sees("-30"));
    driver.wait(0.8f);
    EXPECT_FALSE(driver.sees("-30"));

    bar->removeFromParent();
    driver.step();
    const DBUtil::PreparingSave preparing;
    // A change after the bar has gone must not reach it.
    EXPECT_TRUE(game().addGold(kNormal, 1));
}

class Album : public Node, public DetailLayerListener {
public:
    void switchPageCallback(int index) override { turnedTo.push_back(index); }
    // The cast is unchecked, so the album can serve popups of GoodsData alone.
    Node* createPageView(Ref* entry) override {
        return textLabel(fmt::format("page {}", static_cast<GoodsData*>(entry)->have_num));
    }

    std::vector<int> turnedTo;
};

TEST_F(Widgets, PagesTurnRoundTheRingAndOutliveTheirListener) {
    Album* album = place(stage, make<Album>(), {});
    const GoodsList items = looseItems(5);
    present(DetailLayer::createWithAdapter({items.begin(), items.end()}, 0, album));
    const Vec2 left{22, windowCentre().y}, right{618, windowCentre().y};
    // From page 0, four taps to the right give 1, 2, 3, 4 and one to the left gives 3. Each turn
    // gets 0.3 seconds to finish. Index 3 reads "page 4" because the label shows have_num, not the
    // index.
    for (const Vec2 arrow : {right, right, right, right, left}) {
        driver.tap(arrow);
        driver.wait(0.3f);
    }
    EXPECT_EQ(album->turnedTo, (std::vector{1, 2, 3, 4, 3}));
    EXPECT_NEAR(placeOf("page 4").x, 320, 0.1);

    // The layer stays open without its listener, and turning a page must not call the album any
    // more. The pointer is not used after this.
    album->removeFromParent();
    driver.step();
    driver.tap(left);
    driver.wait(0.3f);
    driver.tap(Vec2{10, 10});
    EXPECT_EQ(driver.find<DetailLayer>(), nullptr);
}

TEST_F(Widgets, APopupClosesOnATapBesideItsPanelButNotOnASidewaysDragAndNoDragTurnsIt) {
    Album* album = place(stage, make<Album>(), {});
    const GoodsList items = looseItems(3);
    // The panel, 540 x 800, stands centred; the dark area lies around it.
    const struct {
        // The end of the touch decides, together with its sideways travel. The panel spans x 50 to
        // 590 and y 168 to 968, so the last touch starts on it but ends below at y 90, 5 units
        // aside, and closes. A travel of 10 sideways does not close, while 100 downwards does.
        Vec2 from, to;
        bool closes;
    } touches[] = {
        {{320, 1100}, {320, 1100}, true}, {{320, 568}, {320, 568}, false}, {{300, 100}, {309, 100}, true},
        {{300, 100}, {310, 100}, false},  {{300, 100}, {290, 100}, false}, {{100, 120}, {100, 20}, true},
        {{450, 568}, {150, 568}, false},  {{150, 568}, {450, 568}, false}, {{320, 568}, {315, 90}, true},
    };
    for (const auto& [from, to, closes] : touches) {
        // Starting at the middle of three pages leaves a neighbour on both sides, so a turn either
        // way would show. The reference is held because closing takes the popup off its parent.
        const RefPtr<DetailLayer> popup = DetailLayer::createWithAdapter({items.begin(), items.end()}, 1, album);
        present(popup.get());
        if (from == to) {
            driver.tap(from);
        } else {
            driver.drag(from, to);
        }
        driver.wait(0.3f);
        EXPECT_EQ(popup->getParent() == nullptr, closes) << from.x << " " << from.y << " to " << to.x << " " << to.y;
        EXPECT_EQ(popup->getCurrentIndex(), 1);
        popup->removeFromParent();
    }
    EXPECT_TRUE(album->turnedTo.empty());
}

TEST_F(Widgets, AnExtendedItemKeepsItsAreaForSmallerPictures) {
    auto* item = ExtendedRectMenuItemSprite::create(sprite("symbol_ore.png"), nullptr, nullptr, {});
    // The extended size is not a minimum for each side: 90 x 50 gives 100 x 60, but 120 x 50 is
    // taken whole, with its height of 50 below the 60.
    item->setExtendedSize({100, 60});
    item->setContentSize({90, 50});
    EXPECT_EQ(item->getContentSize(), Size(100, 60));
    item->setContentSize({120, 50});
    EXPECT_EQ(item->getContentSize(), Size(120, 50));
}

TEST_F(Widgets, AFilterSpriteIsDrawnThroughItsMatrix) {
    FilterSprite* square = FilterSprite::createWithTexture(Texture::create("red", Image(64, 64, colors::kRed)));
    place(stage, square, windowCentre());
    EXPECT_EQ(driver.picture().at(320, 568), colors::kRed);
    // The first four numbers say where red goes, here into green; the final 1 keeps the alpha.
    square->setFilterMat({0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    EXPECT_EQ(driver.picture().at(320, 568), colors::kGreen);
}

TEST_F(Widgets, AWebSpriteShowsOnlyThePictureOfItsCurrentAddress) {
    const auto png = [this](int side) {
        // Every call overwrites the same file, which the file address below relies on.
        const std::string path = dataFolder.path() + "/picture.png";
        Image(side, side, colors::kRed).savePng(path);
        return files::read(path).value();
    };
    WebPeer peer;
    peer.answer("/slow", {.body = png(10), .delayMilliseconds = 100});
    peer.answer("/quick", {.body = png(88)});
    WebSprite* icon = place(stage, WebSprite::create(), {});
    icon->displaySize = {44, 44};
    // The slow answer arrives after 100 milliseconds, when the address is already another. The
    // wait of 0.2 seconds outlasts it, so a late 10 x 10 picture would be noticed.
    icon->setUrl(peer.address() + "slow");
    icon->setUrl(peer.address() + "quick");
    driver.wait(0.2f);
    EXPECT_EQ(icon->getContentSize(), Size(88, 88));
    // 44 wanted divided by 88 in the picture is 0.5.
    EXPECT_EQ(icon->getScale(), 0.5f);

    // Empties the record, so the check at the end sees just the requests made from here on. The
    // file now holds a 20 x 20 picture, and a size still at 88 proves it was not loaded.
    peer.takeRequests();
    png(20);
    for (const std::string& address : {"file://" + dataFolder.path() + "/picture.png", peer.address() + "quick"}) {
        icon->setUrl(address);
        driver.wait(0.2f);
        EXPECT_EQ(icon->getContentSize(), Size(88, 88));
    }
    EXPECT_TRUE(peer.takeRequests().empty());
}

TEST_F(Widgets, AFigureAndWhatTheBuffsAddToItStopAtTheEndsOfTheRange) {
    constexpr int kLargest = std::numeric_limits<int>::max(), kLowest = std::numeric_limits<int>::min();
    const struct {
        int own, added;
        const char* shown;
    } cases[] = {{kLargest, kLargest / 5, "2147483647"}, {kLowest, -1, "-2147483648"}, {120, -20, "100"}};
    AttributeFigures figures;
    engine::Label* defence = place(stage, figures.add(AttributeFigures::kDefence), {100, 100});
    // The sum is clamped instead of wrapping round: the lowest int with -1 added stays
    // -2147483648, while 120 and -20 give a plain 100.
    for (const auto [own, added, shown] : cases) {
        TolmBuffManager::getInstance()->defenceAddition = added;
        figures.show(Attributes{.defence = own}, nullptr);
        EXPECT_EQ(defence->getText(), shown);
    }
    // The manager is shared, so an addition left behind would reach later tests.
    TolmBuffManager::getInstance()->defenceAddition = 0;
}

}  // namespace
