#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "desktop/StandInPurchases.h"
#include "engine/core/Clock.h"
#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "foundation/DBUtil.h"
#include "foundation/Notices.h"
#include "foundation/SoleInstance.h"
#include "foundation/Text.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/store/ExploreSupplyManager.h"
#include "managers/store/IapShopDataManage.h"
#include "platform/PurchasePlatform.h"
#include "tests/state/StateTest.h"
#include "tests/support/AgreeingPlayer.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/WriteKills.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr int kDiamondTier = 50001;

/// A new game bought from through the desktop's purchase platform, with what it reports.
class StandInPurchases : public StateTest {
protected:
    StandInPurchases() {
        sole::makeAnew<IapShopDataManage>();
        driver.show(Node::create());
        purchases::setOutcomeReceiver([this](const purchases::PayStatusData& outcome) {
            outcomes.push_back(outcome.result);
            details.push_back(outcome.detail);
        });
    }
    ~StandInPurchases() override {
        purchases::setOutcomeReceiver({});
        sole::makeAnew<IapShopDataManage>();
    }

    static int diamonds() { return GameController::DB_getDiamond(DataController::DB_NAME); }

    /// The orders kept unfinished, by name.
    static std::vector<std::string> orderFiles() {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(files::getWritablePath()) / "purchases", error))
            names.push_back(entry.path().filename().string());
        return names;
    }

    /// The platform stops answering the finish of an order, as when the game dies just after the credit.
    static void dieBeforeFinishing() {
        bridge::define(purchases::kPlatformClass, "finishOrder", [](const bridge::Arguments&) { return Value(); });
    }

    std::vector<int> outcomes, details;
};

TEST_F(StandInPurchases, APaidOrderIsCreditedThenFinished) {
    const int before = diamonds();
    purchases::buy(kDiamondTier);
    EXPECT_EQ(diamonds(), before);  // the platform answers in a later frame
    driver.step();
    EXPECT_EQ(diamonds(), before + 120);
    EXPECT_THAT(outcomes, ElementsAre(purchases::Succeeded));
    EXPECT_EQ(purchases::unfinishedCount(), 0);
    EXPECT_TRUE(orderFiles().empty());
}

// A paid order whose credit the save cannot keep is told as waiting, never as nothing; while it waits the platform
// answers a second purchase of its product as bought already, and the restore credits the one payment once.
TEST_F(StandInPurchases, AnOrderThatTheSaveCannotKeepWaitsIsNotSoldAgainAndIsCreditedOnce) {
    ASSERT_TRUE(ExploreSupplyManager::getInstance()->initTable());
    ASSERT_TRUE(AdventureLicenseManager::getInstance()->initTable());
    const auto paid = [](int product) {
        return product == kExplorerSupply ? ExploreSupplyManager::getInstance()->getAdventurerIsPay()
                                          : AdventureLicenseManager::getInstance()->getAdventureLicenseIsPay();
    };
    AgreeingPlayer player;
    serveNotices(&player);
    for (const int product : {kExplorerSupply, kAdventurePass}) {
        const int total = GameController::getRechargeCumulativeAmount();
        outcomes.clear();
        details.clear();
        player.told.clear();
        {
            const RefusedWrites full;
            purchases::buy(product);
            driver.step();
            purchases::buy(product);
            driver.step();
        }
        EXPECT_EQ(player.told, std::vector{localText(IapShopDataManage::kPaymentWaitsText)}) << product;
        EXPECT_THAT(outcomes, ElementsAre(purchases::Succeeded, purchases::Refused)) << product;
        EXPECT_EQ(details.back(), purchases::Unfinished) << product;
        EXPECT_EQ(orderFiles().size(), 1u) << "one payment, " << product;

        purchases::restoreAll();
        driver.step();
        EXPECT_EQ(purchases::unfinishedCount(), 0) << product;
        EXPECT_EQ(paid(product), 1) << product;
        EXPECT_EQ(GameController::getRechargeCumulativeAmount(), total + 10) << "9.99 once, " << product;
    }
    serveNotices(nullptr);
}

TEST_F(StandInPurchases, ACancelledOrRefusedPurchaseCreditsNothing) {
    const int before = diamonds();
    for (const auto& [setting, outcome] : {std::pair{"cancel", purchases::Cancelled}, {"refuse", purchases::Refused}}) {
        bridge::setSetting("purchaseOutcome", setting);
        outcomes.clear();
        purchases::buy(kDiamondTier);
        driver.step();
        EXPECT_THAT(outcomes, ElementsAre(outcome)) << setting;
    }
    EXPECT_EQ(diamonds(), before);
    EXPECT_EQ(purchases::unfinishedCount(), 0);
    EXPECT_TRUE(GameController::getIsFirstPay());
}

TEST_F(StandInPurchases, AKillBetweenTheAnswerAndTheFinishEndsWithOneCredit) {
    const int before = diamonds();
    dieBeforeFinishing();
    purchases::buy(kDiamondTier);
    driver.step();
    ASSERT_EQ(purchases::unfinishedCount(), 1);
    EXPECT_EQ(diamonds(), before + 120);

    // The next start finds the order unfinished and restores it; the game finishes it without paying again.
    sole::makeAnew<IapShopDataManage>();
    desktop::definePretendPurchases();
    purchases::restoreAll();
    driver.step();
    EXPECT_EQ(purchases::unfinishedCount(), 0);
    EXPECT_EQ(diamonds(), before + 120);
}

TEST_F(StandInPurchases, AKillAtAnyWriteOfTheCreditEndsWithOneCredit) {
    const int before = diamonds();
    const std::string save = DataController::databasePath();
    DBUtil::releaseFiles();
    const std::string bytes = files::read(save).value_or("");
    ASSERT_FALSE(bytes.empty());

    const auto putBack = [&save, &bytes] {
        files::write(save, bytes);
        files::remove(save + "-journal");
        std::filesystem::remove_all(std::filesystem::path(files::getWritablePath()) / "purchases");
    };
    // The order is kept by the platform before the game hears of it, so every write of the credit comes after.
    const auto buy = [this] {
        purchases::buy(kDiamondTier);
        driver.step();
    };
    const auto creditedOnce = [this, before] {
        DBUtil::releaseFiles();
        purchases::restoreAll();
        driver.step();
        DBUtil::releaseFiles();
        return diamonds() == before + 120 && purchases::unfinishedCount() == 0;
    };
    EXPECT_GE(killAtEveryMoment(killAtWrite, putBack, buy, creditedOnce, "write"), 2)
        << "the credit writes more than once";
}

// A kill while the platform keeps a new order leaves the order's draft beside it, whole or cut short; the next start
// takes a whole one as the order it was to become and removes one cut short, so that no leftover outlives it and the
// order is credited once or never.
TEST_F(StandInPurchases, AStartFinishesAnOrderThatAKillLeftWholeAndRemovesOneCutShort) {
    const int before = diamonds();
    const std::string save = DataController::databasePath();
    const std::filesystem::path folder = std::filesystem::path(files::getWritablePath()) / "purchases";
    DBUtil::releaseFiles();
    const std::string bytes = files::read(save).value_or("");
    ASSERT_FALSE(bytes.empty());

    const auto putBack = [&] {
        files::write(save, bytes);
        files::remove(save + "-journal");
        std::filesystem::remove_all(folder);
    };
    const auto armAt = [](int killAt) {
        files::watchWrites([changes = std::make_shared<int>(0), killAt] {
            if (++*changes == killAt) std::raise(SIGKILL);
        });
        return std::shared_ptr<void>(nullptr, [](void*) { files::watchWrites({}); });
    };
    const auto buy = [this] {
        purchases::buy(kDiamondTier);
        driver.step();
    };
    const auto startsTwice = [&] {
        for (int start = 0; start < 2; ++start) {
            DBUtil::releaseFiles();
            desktop::definePretendPurchases();
            purchases::restoreAll();
            driver.step();
        }
        DBUtil::releaseFiles();
        const std::vector<std::string> left = orderFiles();
        EXPECT_THAT(left, testing::IsEmpty());
        const int gained = diamonds() - before;
        EXPECT_TRUE(gained == 0 || gained == 120) << gained;
        return left.empty() && (gained == 0 || gained == 120);
    };
    EXPECT_GE(killAtEveryMoment(armAt, putBack, buy, startsTwice, "step of the order's file"), 3);

    // Both drafts at once: the whole one is credited as the order, the one cut short is not.
    files::createDirectory(folder.string());
    files::write((folder / "desk-1-1.new").string(), "50001 1714996800\n");
    files::write((folder / "desk-1-2.new").string(), "5000");
    desktop::definePretendPurchases();
    EXPECT_THAT(orderFiles(), ElementsAre("desk-1-1"));
    purchases::restoreAll();
    driver.step();
    EXPECT_EQ(diamonds(), before + 120);
    EXPECT_TRUE(orderFiles().empty());
}

// An order's id names one payment for good: the game credits an id once and finishes it again without a word. So a
// later start that buys at a moment of its clock that an earlier start saw, as a driven game's clock does, still
// buys under an id of its own, and is credited.
TEST_F(StandInPurchases, APurchaseOfALaterStartAtTheSameMomentIsAnOrderOfItsOwn) {
    clock::useVirtualTime(1'714'996'800);
    const int before = diamonds();
    const auto buyOnce = [this] {
        purchases::buy(kDiamondTier);
        driver.step();
    };
    DBUtil::releaseFiles();
    const ProcessEnd earlier = inAnotherProcess([&buyOnce] {
        buyOnce();
        DBUtil::releaseFiles();
        return 0;
    });
    ASSERT_TRUE(earlier.lived()) << earlier.cause();
    ASSERT_EQ(diamonds(), before + 120) << "the earlier start's purchase, doubled as the first";

    buyOnce();
    EXPECT_EQ(diamonds(), before + 120 + 60);
    EXPECT_THAT(outcomes, ElementsAre(purchases::Succeeded));
    EXPECT_EQ(purchases::unfinishedCount(), 0);
}

TEST_F(StandInPurchases, AnOrderPaidButNeverHeardOfIsCreditedOnRestore) {
    const std::string folder = files::getWritablePath() + "purchases";
    files::createDirectory(folder);
    files::write(folder + "/desk-1-1", "50001 1714996800");
    files::write(folder + "/desk-1-2", "50002 1714996801");
    files::write(folder + "/../escape", "50003 1714996801");
    const int before = diamonds();
    ASSERT_EQ(purchases::unfinishedCount(), 2);

    purchases::restoreAll();
    driver.step();
    EXPECT_EQ(diamonds(), before + 120 + 360);
    EXPECT_EQ(purchases::unfinishedCount(), 0);
    EXPECT_THAT(outcomes, ElementsAre(purchases::Succeeded, purchases::Succeeded)) << "one outcome for each order";

    purchases::restoreAll();
    EXPECT_FALSE(purchases::retry("desk-1-1"));
    driver.step();
    EXPECT_EQ(diamonds(), before + 120 + 360);
}

}  // namespace
