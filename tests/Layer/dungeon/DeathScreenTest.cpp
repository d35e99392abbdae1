/*
 * Follows the hero from death to what comes after: a revival that is free, paid for with coupons
 * or earned by a video, or the epitaph and the way out of the run. The tests kill the hero, tap
 * through the screen and then compare the counters kept in the save with what he was given.
 * Several make writing fail or stop the game midway, because a revival and its price must be kept
 * together or not at all. Others watch the count-down, which stands still while a notice or the
 * store is open.
 */
#include "Layer/common/TipsLayer.h"
#include "engine/io/Files.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "tests/support/FightTest.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/VideoCounts.h"
#include "tests/support/WriteKills.h"

using namespace engine;

namespace {

constexpr const char* kScreen = "GameReviveLayer";
constexpr const char* kRevive = "ui_btn_gaming_dead_revival.png";
constexpr const char* kVideo = "ui_btn_gaming_dead_free.png";
constexpr const char* kGiveUp = "ui_btn_gaming_dead_giveup.png";
constexpr float kCountDown = 9;

class DeathScreen : public FightTest {
protected:
    void die() {
        killHero();
        ASSERT_TRUE(driver.until(kScreen));
        driver.wait(0.5f);
    }

    // Waiting for the status comes first because it lets frames run; health and screen are then
    // read in the state reached.
    bool isBackOnHisFeet() {
        return untilStatus(HERO_STATUS::Free) && hero().getHp() == hero().getMaxHp() && !driver.sees(kScreen);
    }

    // The balance arrives some time after the screen opens, so a tap on the revival must wait
    // until it is known.
    void awaitCoupons(int balance) {
        ASSERT_TRUE(driver.until([=] { return game().couponNumber == balance; }));
    }

    /// Taps through the black text, until the dungeon has gone.
    void readEpitaph() {
        ASSERT_TRUE(driver.until([this] {
            driver.tap(Vec2(320, 700));
            return !driver.sees(kScreen);
        }));
    }

    // The balance is read from this file, so write it before the death whose screen is to show it.
    static void setServerCoupons(int balance) {
        files::write(files::getWritablePath() + "coupons.txt", std::to_string(balance));
    }
};

TEST_F(DeathScreen, TheFirstRevivalIsFreeAndTheNextCostsTwentyCoupons) {
    setServerCoupons(20);
    enterRoom();
    die();
    EXPECT_TRUE(driver.sees(localText(700030)));
    // On this screen the back key must not bring up the question about quitting.
    driver.back();
    EXPECT_FALSE(driver.sees("TipsLayer"));
    ASSERT_TRUE(driver.tap(kRevive));
    ASSERT_TRUE(isBackOnHisFeet());

    die();
    EXPECT_FALSE(driver.sees(localText(700030)));
    awaitCoupons(20);
    ASSERT_TRUE(driver.tap(kRevive));
    // Twice the count-down passes with the question open; had it kept running, there would be no
    // screen left to confirm on.
    driver.wait(2 * kCountDown);
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    ASSERT_TRUE(isBackOnHisFeet());
    EXPECT_EQ(game().couponNumber, 0);
    EXPECT_EQ(GameController::getRevivalTimes(), 2);
}

TEST_F(DeathScreen, AFreeRevivalThatTheSaveRefusedIsToldAndLeavesHimLyingWithItStillFree) {
    enterRoom();
    // Refused with every write, or by the run's commit alone.
    const auto reviveRefusedBy = [this]<class Refusal>(const Refusal*) {
        const int counted = GameController::getRevivalTimes();
        // The first round ends by spending the free revival, so it is given back before the
        // second.
        DataController::setFirstRebirth(true);
        die();
        {
            // The refusal lasts until the end of this block. The notice appears under it, and the
            // second try further down finds the save writable again.
            const Refusal refused;
            ASSERT_TRUE(driver.tap(kRevive));
            ASSERT_TRUE(driver.until(localText(kNotSavedText)));
        }
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
        driver.wait(1);
        EXPECT_FALSE(driver.sees("TipsLayer")) << "told once";
        EXPECT_TRUE(driver.sees("GameReviveLayer"));
        EXPECT_FALSE(hero().judgeAlive());
        EXPECT_TRUE(DataController::getFirstRebirth());
        EXPECT_EQ(GameController::getRevivalTimes(), counted);

        ASSERT_TRUE(driver.tap(kRevive));
        ASSERT_TRUE(isBackOnHisFeet());
        EXPECT_FALSE(DataController::getFirstRebirth());
        EXPECT_EQ(GameController::getRevivalTimes(), counted + 1);
    };
    reviveRefusedBy(static_cast<const RefusedWrites*>(nullptr));
    reviveRefusedBy(static_cast<const RefusedRunCommits*>(nullptr));
}

TEST_F(DeathScreen, TwoVideosADayReviveHimAndLeaveTheFreeRevivalUnspent) {
    enterRoom();
    for (int video = 0; video < 2; ++video) {
        die();
        ASSERT_TRUE(driver.tap(kVideo));
        ASSERT_TRUE(isBackOnHisFeet());
    }
    die();
    EXPECT_FALSE(driver.sees(kVideo));
    // Revivals by video must not use up the free one.
    EXPECT_TRUE(DataController::getFirstRebirth());
}

TEST_F(DeathScreen, AVideoRevivalThatTheSaveRefusesIsToldAndLeavesHimDownWithTheVideoStillHis) {
    enterRoom();
    die();
    // Taken before the refusal, so that both counters can be shown to stand still after the failed
    // try and to rise by one after the good one.
    const int seen = DataController::getADRebirtNum(), revivals = GameController::getRevivalTimes();
    {
        const RefusedWrites refused;
        ASSERT_TRUE(driver.tap(kVideo));
        ASSERT_TRUE(driver.until(localText(kNotSavedText)));
    }
    // A whole count-down passes with the notice open, and the screen must still be there
    // afterwards.
    driver.wait(kCountDown);
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture)) << "the count-down did not wait for the notice";
    driver.wait(1);
    EXPECT_TRUE(driver.sees(kScreen));
    EXPECT_LT(hero().getHp(), 1);
    EXPECT_EQ(DataController::getADRebirtNum(), seen);
    EXPECT_EQ(GameController::getRevivalTimes(), revivals);

    ASSERT_TRUE(driver.tap(kVideo));
    ASSERT_TRUE(isBackOnHisFeet());
    EXPECT_EQ(DataController::getADRebirtNum(), seen + 1);
    EXPECT_EQ(GameController::getRevivalTimes(), revivals + 1);
}

TEST_F(DeathScreen, AKillAtAnyChangeOfTheSaveOrTheSettingsCountsTheVideoExactlyWhenItsRevivalIsKept) {
    enterRoom();
    die();
    const int seen = DataController::getADRebirtNum(), revivals = GameController::getRevivalTimes();
    const int kills = killAtEveryFileChange(
        [this] {
            ASSERT_TRUE(driver.tap(kVideo));
            EXPECT_TRUE(isBackOnHisFeet());
        },
        [seen, revivals] {
            // After a kill, the video may be counted as seen if and only if the revival was kept;
            // one without the other is the failure looked for.
            return countedExactlyWhenGiven(seen, DataController::getADRebirtNum,
                                           [revivals] { return GameController::getRevivalTimes() == revivals + 1; });
        });
    // Without a lower bound the test would also pass if no kill had taken place.
    EXPECT_GE(kills, 3);
}

TEST_F(DeathScreen, TheCountDownWaitsForTheStoreAndStartsAnewAfterARefusal) {
    // One coupon short of the price of 20, and with the free revival spent, so the tap leads to
    // the store.
    setServerCoupons(19);
    DataController::setFirstRebirth(false);
    enterRoom();
    die();
    awaitCoupons(19);
    // Half the time is used up before the store opens. After it closes, 7 seconds pass without the
    // screen ending, which 4.5 left over would not have allowed: the count begins anew.
    driver.wait(kCountDown / 2);
    ASSERT_TRUE(driver.tap(kRevive));
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    driver.wait(2 * kCountDown);
    ASSERT_TRUE(driver.sees("IapShopLayer"));
    closeScreen();
    driver.wait(kCountDown - 2);

    ASSERT_TRUE(driver.tap(kRevive));
    ASSERT_TRUE(driver.tap(TipsLayer::kCancelPicture));
    // The refusal starts the count again: after 8 seconds the offer is still there, and 1.5 more
    // carry it past 9.
    driver.wait(kCountDown - 1);
    EXPECT_TRUE(driver.sees(kVideo));
    EXPECT_TRUE(untilGone(kVideo, 1.5f));
    readEpitaph();
    EXPECT_TRUE(driver.until("TownsRootLayer"));
}

TEST_F(DeathScreen, TheEpitaphFollowsFloorDifficultyAndTheKillersForm) {
    enterRoom();
    const RefPtr<MonsterBase> killer = putSparringPartner(10);
    const struct {
        int floor, difficulty;
        bool secondForm;
        int text;
    } cases[] = {{7, 3, false, 521043},    {1003, 3, false, 521109}, {1003, 2, false, 521038},
                 {1005, 1, false, 521040}, {1005, 1, true, 521041},  {1005, 3, true, 521111}};
    for (const auto [floor, difficulty, secondForm, text] : cases) {
        EXPECT_TRUE(game().setCurrentFloor(floor));
        EXPECT_TRUE(game().setChooseDifficulty(TOLM_MODE_NORMAL, difficulty));
        killer->secondPhase = secondForm;
        screen().showReviveLayer(killer);
        ASSERT_TRUE(driver.tap(kGiveUp));
        const std::string epitaph = localText(text);
        // Looks for the first line alone; a text without a line break is taken whole.
        EXPECT_TRUE(driver.until(epitaph.substr(0, epitaph.find('\n')))) << text;
        // The finished screen is removed, so the next case opens a fresh one and finds no words of
        // this one.
        driver.find(kScreen)->removeFromParent();
    }
}

TEST_F(DeathScreen, ADeathWhoseCountTheSaveRefusedIsCountedWithTheGiveUpThatEndsTheRun) {
    constexpr int kFirstDeath = 217001;
    // Reads the row from the database and not from memory, since the point is what was kept. A
    // missing row gives -1, which the check below rules out.
    const auto deathsKept = [] {
        const auto row = sql::firstRow(sql::select("table_Achievement", sql::equals("_achieveId", kFirstDeath)));
        return row ? row->getInt("_achieveCurValue") : -1;
    };
    enterRoom();
    const int deaths = deathsKept();
    ASSERT_GE(deaths, 0);
    {
        // Covers the death and no more: the give-up that follows can write, and must bring the
        // lost count with it exactly once.
        const RefusedWrites refused;
        die();
    }
    EXPECT_EQ(deathsKept(), deaths);
    ASSERT_TRUE(driver.tap(kGiveUp));
    readEpitaph();
    ASSERT_TRUE(driver.until("TownsRootLayer"));
    EXPECT_EQ(deathsKept(), deaths + 1);
}

TEST_F(DeathScreen, GivingUpANormalRunGoesBackToItsArchivePoint) {
    enterDungeon();
    const int gold = game().getGold(TOLM_MODE_NORMAL);
    game().saveTolmArchivePoint();
    // Earned after the archive point was saved, so this gold must be gone again when the run
    // resumes from there.
    EXPECT_TRUE(game().addGold(TOLM_MODE_NORMAL, 500));
    die();
    ASSERT_TRUE(driver.tap(kGiveUp));
    EXPECT_TRUE(driver.until(localText(521185)));
    readEpitaph();
    ASSERT_TRUE(driver.until("GameLayer"));
    EXPECT_TRUE(isBackOnHisFeet());
    EXPECT_EQ(game().getCurrentFloor(), kFirstMerchantFloor);
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold);
}

TEST_F(DeathScreen, AnEndlessDeathNeverRollsTheSaveBack) {
    enterRoom(TOLM_MODE_ENDLESS);
    // An archive lies ready on purpose: the endless run must pass it by and go to its own closing
    // screen.
    ASSERT_TRUE(files::write(DataController::databasePath(DataController::DB_ARCHIVE_POINT_NAME), "left over"));
    die();
    ASSERT_TRUE(driver.tap(kGiveUp));
    readEpitaph();
    EXPECT_TRUE(driver.until("EndlessGameOverLayer"));
}

TEST_F(DeathScreen, ADreamEndsWithoutAnOffer) {
    enterRoom(TOLM_MODE_DREAM);
    killHero();
    ASSERT_TRUE(driver.until(kScreen));
    EXPECT_FALSE(driver.sees(kRevive));
    // No tap is needed: the dream's closing screen follows by itself.
    EXPECT_TRUE(driver.until("DreamGameOverLayerM"));
}

}  // namespace
