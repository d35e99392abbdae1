/*
 * Checks the overlay that covers the screen while a purchase or a restore is under way. The
 * fixture plays both neighbours of the overlay: its bridge methods stand for the platform and
 * count what is asked of it, and as listener it counts the closings. Tests feed outcomes through
 * purchaseOutcome and wait a moment before looking, since the overlay or its message box changes
 * over the following frames. The last test covers the hint that follows the platform's count of
 * unfinished purchases.
 */
#include <gmock/gmock.h>

#include "Layer/common/TipsLayer.h"
#include "Layer/store/BillhintLayer.h"
#include "Layer/store/PayStatusLayer.h"
#include "engine/io/Bridge.h"
#include "platform/PurchasePlatform.h"
#include "tests/Layer/ScreenTest.h"

using namespace engine;
using purchases::purchaseOutcome;

namespace {

constexpr int kDiamondTier = 50001;
enum Kind : int { Success = 0, Cancelled = 1, Refused = 2, Failed = 5, FailedToo = 6, Pending = 8, LoginExpired = 9 };

/// The overlay over a purchase platform that answers only what a test tells it to.
class PayStatus : public ScreenTest, public PayStatusListener {
protected:
    PayStatus() {
        // The bridge methods read the fixture's fields when they are called, so a test can change
        // selling or unfinished after construction and the next call answers accordingly.
        define("purchase", [this](const bridge::Arguments&) {
            ++purchasesStarted;
            return Value(selling);
        });
        define("unfinishedCount", [this](const bridge::Arguments&) { return Value(unfinished); });
        define("restoreUnfinished", [this](const bridge::Arguments&) {
            ++restores;
            return Value();
        });
        define("retryOrder", [this](const bridge::Arguments& arguments) {
            retried.push_back(arguments.at(0).asString());
            return Value(true);
        });
    }

    static void define(std::string_view method, bridge::Method body) {
        bridge::define(purchases::kPlatformClass, method, std::move(body));
    }

    PayStatusLayer* buy() {
        PayStatusLayer* overlay = PayStatusLayer::createPay(kDiamondTier);
        // createPay gives null when the platform does not start the purchase. The listener is set
        // before the overlay is shown, so a closing cannot be missed.
        if (overlay) {
            overlay->setCallBack(this);
            driver.show(overlay);
        }
        return overlay;
    }
    PayStatusLayer* restore() {
        PayStatusLayer* overlay = PayStatusLayer::createRestore();
        // Unlike createPay, a restore is expected to give an overlay even when nothing is
        // unfinished, so there is no check for null.
        overlay->setCallBack(this);
        driver.show(overlay);
        return overlay;
    }

    void closePayStatusCallback() override { ++closed; }

    bool showsOverlay() const { return driver.sees("PayStatusLayer"); }
    void confirm(const char* picture = TipsLayer::kOkPicture) {
        ASSERT_TRUE(driver.tap(picture)) << driver.tree();
        // Leaves time for the box to go and for the next one, if there is one, to come up.
        driver.wait(0.3f);
    }

    bool selling = true;
    int unfinished = 0;
    int purchasesStarted = 0;
    int restores = 0;
    std::vector<std::string> retried;
    int closed = 0;
};

TEST_F(PayStatus, APurchaseThatCannotStartLeavesNothingBehind) {
    selling = false;
    EXPECT_EQ(PayStatusLayer::createPay(kDiamondTier), nullptr);
    // A frame passes so that an overlay wrongly attached during creation would have come up by
    // now.
    driver.step();
    EXPECT_FALSE(showsOverlay());
}

TEST_F(PayStatus, ItWaitsThenClosesAtOnceOnSuccessOrRefusal) {
    // 3 and 42 have no name in Kind; outcomes unknown here must close the overlay as quietly as
    // success and refusal do, or the player would stay locked behind it.
    for (const int kind : {0, 2, 3, 42}) {
        closed = 0;
        buy();
        driver.back();
        driver.tap(Vec2{320, 300});
        EXPECT_TRUE(showsOverlay()) << "neither Back nor a tap closes it while it waits";
        // The tap must not reach the stage under the overlay either.
        EXPECT_EQ(stageTaps, 0);
        purchaseOutcome(kind);
        driver.wait(0.2f);
        EXPECT_FALSE(showsOverlay()) << kind;
        EXPECT_EQ(closed, 1) << kind;
        EXPECT_FALSE(driver.sees("TipsLayer")) << kind;
    }
}

TEST_F(PayStatus, ProblemsAreShownOneAfterAnother) {
    buy();
    // Both outcomes arrive before a box is up. The second has to wait for the first to be
    // confirmed, and the listener hears of one closing for the two of them.
    purchaseOutcome(Failed, 3);
    purchaseOutcome(Cancelled);
    driver.wait(0.2f);
    EXPECT_TRUE(driver.sees("This product is not on sale.")) << driver.tree();
    EXPECT_FALSE(driver.sees("The purchase was cancelled."));
    confirm();
    EXPECT_TRUE(driver.sees("The purchase was cancelled."));
    confirm();
    EXPECT_FALSE(showsOverlay());
    EXPECT_EQ(closed, 1);
}

TEST_F(PayStatus, ARetriedPurchaseStartsAgainAndWaits) {
    buy();
    purchaseOutcome(Failed, 1);
    driver.wait(0.2f);
    confirm(TipsLayer::kRetryPicture);
    // One start from buy() and one from the retry: a Failed outcome is retried as a whole new
    // purchase, while FailedToo below goes to retryOrder with the order it came with.
    EXPECT_EQ(purchasesStarted, 2);
    EXPECT_TRUE(showsOverlay());
    purchaseOutcome(Success);
    driver.wait(0.2f);
    EXPECT_FALSE(showsOverlay());

    // The platform's other failure is asked for again by its order.
    buy();
    purchaseOutcome(FailedToo, 4, "desk-1-1");
    driver.wait(0.2f);
    confirm(TipsLayer::kRetryPicture);
    EXPECT_THAT(retried, testing::ElementsAre("desk-1-1"));
    EXPECT_TRUE(showsOverlay()) << "waits for the order";
}

TEST_F(PayStatus, ARestoreShowsItsOutcomesOnlyOnceAllHaveCome) {
    unfinished = 3;
    // Held by reference because expectedResults() is read after the overlay has closed.
    const RefPtr<PayStatusLayer> overlay = restore();
    EXPECT_EQ(restores, 1);
    EXPECT_TRUE(driver.sees("Restoring purchases: 3")) << driver.tree();
    // The last argument is the position that the box later shows as "Purchase 1". With three
    // expected, the first two outcomes are held back, and the third releases all the boxes in
    // order.
    purchaseOutcome(Pending, 0, "a", 1);
    purchaseOutcome(Pending, 0, "b", 2);
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("TipsLayer"));
    purchaseOutcome(Pending, 0, "c", 3);
    driver.wait(0.2f);
    for (const int position : {1, 2, 3}) {
        EXPECT_TRUE(driver.sees("Purchase " + std::to_string(position))) << driver.tree();
        confirm();
    }
    EXPECT_FALSE(showsOverlay());
    EXPECT_EQ(overlay->expectedResults(), 0);

    // The first outcome without a message ends the restore, whatever is still queued.
    unfinished = 2;
    restore();
    purchaseOutcome(Refused, 0, "a", 1);
    purchaseOutcome(Pending, 0, "b", 2);
    driver.wait(0.2f);
    EXPECT_FALSE(showsOverlay());
    EXPECT_FALSE(driver.sees("TipsLayer"));
}

TEST_F(PayStatus, ARestoreOfNothingDoesNotLockTheScreen) {
    restore();
    driver.wait(0.2f);
    EXPECT_FALSE(showsOverlay());
    // With a count of 0 the platform is not asked to restore, so no outcome would ever come to
    // close the overlay; it has to close by itself.
    EXPECT_EQ(restores, 0);
}

TEST_F(PayStatus, AnExpiredLoginGoesBackToTheTitle) {
    buy();
    purchaseOutcome(LoginExpired);
    driver.wait(0.2f);
    EXPECT_TRUE(driver.sees("Your login has expired. Return to the login screen?"));
    confirm(TipsLayer::kCancelPicture);
    EXPECT_FALSE(showsOverlay()) << "staying closes the overlay";

    // Declining has closed the first overlay, so accepting needs a purchase of its own.
    buy();
    purchaseOutcome(LoginExpired);
    driver.wait(0.2f);
    confirm();
    EXPECT_TRUE(driver.until("MainScene", 10)) << "the title, which starts the login again";
}

TEST_F(PayStatus, TheHintCountsTheUnfinishedPurchases) {
    int restored = 0;
    BillhintLayer* hint = BillhintLayer::create([&restored] { ++restored; });
    driver.show(hint);
    EXPECT_FALSE(driver.sees("ui_bill_hint.png"));
    unfinished = 2;
    // Nothing tells the hint of the change; it must ask the platform again within this time and
    // then appear.
    driver.wait(1.1f);
    EXPECT_EQ(hint->count(), 2);
    ASSERT_TRUE(driver.tap("ui_bill_hint.png"));
    EXPECT_EQ(restored, 1);
}

}  // namespace
