#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "state/GameController.h"
#include "tests/Layer/bag/BagTest.h"

namespace {

constexpr int kRewardText = 700059, kNoRewardText = 700022;
constexpr char kShareButton[] = "ui_share_btn_facebook_android.png";

class Sharing : public BagTest {
protected:
    static int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }

    /// Shares from the bag's settings and closes the box that tells how it went. The share panel asks for the
    /// switches as it opens; a switch that is off is set after their answer.
    void share(int expectedText, bool switchOn = true) {
        openBag("option");
        driver.wait(1);
        if (!switchOn) game().isShareOpen = false;
        press(kShareButton);
        const std::string told = expectedText == kRewardText ? localText(kRewardText, 30, 30) : localText(expectedText);
        EXPECT_TRUE(driver.until(told, 5)) << driver.tree();
        confirm();
        closeBag();
    }

    /// A day later, once the game has heard the server's time again, as it does at each launch.
    void nextDay() {
        driver.passTime(24 * 3600);
        game().httpRequestTimeServer(nullptr);
        ASSERT_TRUE(driver.until([] { return DataController::getNetworkTime() >= engine::clock::nowSeconds() - 60; }))
            << "the server's time was not asked for";
    }
};

}  // namespace

TEST_F(Sharing, AShareIsPaidOnceADayWhileTheSwitchAllowsIt) {
    enterTown();
    ASSERT_TRUE(driver.until([] { return game().isShareOpen; })) << "the stand-in services switch sharing on";
    const int before = diamonds();
    share(kRewardText);
    EXPECT_EQ(diamonds(), before + 30);
    share(kNoRewardText);
    EXPECT_EQ(diamonds(), before + 30) << "the same day pays nothing more";

    nextDay();
    share(kNoRewardText, false);
    EXPECT_EQ(diamonds(), before + 30) << "the switch is off";
    share(kNoRewardText);
    EXPECT_EQ(diamonds(), before + 30) << "the share while it was off took the day";

    nextDay();
    share(kRewardText);
    EXPECT_EQ(diamonds(), before + 60);
}
