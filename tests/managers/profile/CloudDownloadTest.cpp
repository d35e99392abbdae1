#include <fmt/core.h>

#include "engine/io/Files.h"
#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "foundation/MyUtil.h"
#include "foundation/Notices.h"
#include "foundation/Sql.h"
#include "managers/profile/iCloudManager.h"
#include "managers/run/CouponSpending.h"
#include "state/GameController.h"
#include "state/OwedGoodsRecord.h"
#include "state/WebServices.h"
#include "tests/state/StateTest.h"
#include "tests/support/AgreeingPlayer.h"
#include "tests/support/WriteKills.h"

namespace {

/// A save of 5 diamonds with a gift code asked of its service, and a download of the same player's with 77 diamonds
/// that has not heard of the code.
class CloudDownload : public StateTest {
protected:
    CloudDownload() {
        EXPECT_TRUE(GameController::DB_setDiamond(77));
        DBUtil::releaseFiles();
        download = engine::files::read(DataController::databasePath()).value_or("");
        EXPECT_TRUE(GameController::DB_setDiamond(5));
        asked = owed::ask(owed::Source::GiftCode, "WELCOME");
    }
    ~CloudDownload() override {
        iCloudManager::setAwaitsRestart(false);
        iCloudManager::discardDownload();
    }

    static std::string downloadPath() { return DataController::databasePath(DataController::DB_TEMP_NAME); }
    static int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }
    static bool stillAsked(const std::string& id) {
        const auto entry = owed::find(id);
        return entry && entry->asked;
    }

    std::string download, asked;
};

int unsettledSpends() {
    return static_cast<int>(
        sql::query(sql::select(CouponSpending::kTable, sql::equals("state", static_cast<int>(CouponSpending::kOwed))))
            .size());
}

TEST_F(CloudDownload, AKillAtAnyWriteOfTheApplicationLeavesTheOldSaveOrTheDownloadWithTheCodeStillAsked) {
    const int kills = killAtEveryWrite(
        [download = download] {
            engine::files::write(downloadPath(), download);
            // Cut short at a write of the copy, it answers that the save did not take it; the judge reads what it kept.
            notActedOn(iCloudManager::applyDownload(true), "judged");
        },
        [asked = asked] {
            if (!stillAsked(asked)) return false;
            return diamonds() == 5 || (diamonds() == 77 && GameController::getIcloudDownloadTime() > 0);
        });
    EXPECT_GE(kills, 1);
}

TEST_F(CloudDownload, AnAppliedDownloadTakesTheSavesPlaceKeepsWhatIsAskedAndIsDeleted) {
    engine::files::write(downloadPath(), download);
    DataController::setWebUserID("7");
    EXPECT_EQ(iCloudManager::applyDownload(true), iCloudManager::Applied::Applied);
    EXPECT_EQ(diamonds(), 77);
    EXPECT_TRUE(stillAsked(asked)) << "the next game asks again";
    EXPECT_GT(GameController::getIcloudDownloadTime(), 0);
    EXPECT_EQ(DataController::getWebUserID(), "");
    EXPECT_TRUE(iCloudManager::awaitsRestart());
    EXPECT_FALSE(engine::files::exists(downloadPath()));
}

/// A diamond exchange whose answer is lost, so that the spend stays owed.
void spendUnanswered() {
    AgreeingPlayer player;
    WebServices answersLost;
    serveNotices(&player);
    serveWebServices(&answersLost);
    std::optional<CouponSpendOutcome::Result> heard;
    couponSpending().spend({CouponPurchase::DiamondExchange, 50, "250"},
                           [&heard](const CouponSpendOutcome& outcome) { heard = outcome.result; });
    serveWebServices(nullptr);
    serveNotices(nullptr);
    EXPECT_EQ(heard, CouponSpendOutcome::Unanswered);
    EXPECT_EQ(unsettledSpends(), 1);
}

// What the services took here was asked for by this save's own web player, whom the next game, playing the other
// account's save, no longer signs in as: asked again, it would be taken a second time from the other player.
TEST_F(CloudDownload, ASaveOfAnotherAccountTakesNoneOfTheSpendsAndCodesStillAskedHere) {
    spendUnanswered();
    engine::files::write(downloadPath(), download);
    EXPECT_EQ(iCloudManager::applyDownload(false), iCloudManager::Applied::Applied);
    EXPECT_EQ(diamonds(), 77);
    EXPECT_EQ(unsettledSpends(), 0);
    EXPECT_FALSE(owed::find(asked));
}

// As a new install of the same account makes a save of its own identity, which the coupon service knows as another
// player.
TEST_F(CloudDownload, ASaveOfTheSameAccountWithAnotherIdentityTakesTheCodesAskedHereButNotTheSpends) {
    spendUnanswered();
    engine::files::write(downloadPath(), download);
    {
        sql::Transaction onDownload(DataController::DB_TEMP_NAME);
        ASSERT_TRUE(DBUtil::excSql(
            fmt::format("update {} set COL_NAME_PLAYER_MARK_ID = 'another'", TABLE_GAMECONTROLLER_NAME)));
        ASSERT_TRUE(onDownload.commit());
    }
    EXPECT_EQ(iCloudManager::applyDownload(true), iCloudManager::Applied::Applied);
    EXPECT_EQ(diamonds(), 77);
    EXPECT_EQ(GameController::DB_getPlayerMarkID(), "another");
    EXPECT_EQ(unsettledSpends(), 0);
    EXPECT_TRUE(stillAsked(asked));
}

TEST_F(CloudDownload, ADownloadThatIsGoneLeavesTheSaveAsItWas) {
    EXPECT_EQ(iCloudManager::applyDownload(true), iCloudManager::Applied::NotSaved);
    EXPECT_EQ(diamonds(), 5);
    EXPECT_TRUE(stillAsked(asked));
    EXPECT_FALSE(iCloudManager::awaitsRestart());
}

}  // namespace
