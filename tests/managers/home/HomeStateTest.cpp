/*
 * Checks the hero's house: its unlock and levels, the looks and levels of its furniture,
 * deliveries and donations toward it, the daily building tasks, and the racks whose complete sets
 * grant buffs. Most tests change the shared home in memory, call one action and then use
 * `reloadHome()` to see what the save really holds. Goods, gold and the house row must change
 * together, so several tests refuse a write, hold the save from outside or kill the program
 * midway. Direct writes made as preparation are wrapped in a PreparingSave that ends before the
 * next step.
 */
#include <limits>

#include "engine/input/Events.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "roles/buffs/TolmBuffManager.h"
#include "tests/managers/home/HomeTest.h"
#include "tests/support/AgreeingPlayer.h"
#include "tests/support/LockedSave.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/WriteKills.h"

using namespace engine;
using namespace sample;

namespace {

// Counts the unlock events of each test, so that a raise that changes nothing can be told from one
// that does.
class HomeState : public HomeTest {
protected:
    int unlockEvents = 0;
    RefPtr<Listener> listener{events::listen(HOUSE_UNLOCK_LISTENER, [this] { ++unlockEvents; })};
    // The listener's callback uses this object, so it must be gone before the object is.
    ~HomeState() override { listener->remove(); }
};

TEST_F(HomeState, ANewHouseIsLockedAndEachRaiseIsStoredUntilTheFifthLevel) {
    EXPECT_EQ(home().isUnlock, 0);
    EXPECT_EQ(home().level, 1);
    EXPECT_EQ(home().furnitureShowView, "1,1,1;2,1,1;3,1,1;11,1,1;12,1,1;13,1,1");
    // Points are set so that the unlock can be seen to clear them.
    home().exp = 7;
    home().unlockHouse();
    EXPECT_EQ(home().isUnlock, 1);
    EXPECT_EQ(home().level, 1) << "unlocking keeps the level";
    EXPECT_EQ(home().exp, 0);
    // The fifth entry repeats 5 because a raise at the highest level has no effect.
    for (const int expected : {2, 3, 4, 5, 5}) {
        home().unlockHouse();
        // Reading the house again proves that the raise reached the save and not just memory.
        reloadHome();
        EXPECT_EQ(home().level, expected);
    }
    // One event for the unlock and four for the raises to levels 2, 3, 4 and 5.
    EXPECT_EQ(unlockEvents, 5) << "a level-5 house changes nothing and says nothing";
}

TEST_F(HomeState, UnlockingRestoresLooksThatWereSavedEmpty) {
    home().furnitureShowView.clear();
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(home().commitDataToDB());
    }
    reloadHome();
    // A piece without a stored look counts as level 1, so the room can be shown before the unlock
    // writes the looks back.
    EXPECT_EQ(home().getFurnitureLevel(FURNITURE_BED), 1);
    home().unlockHouse();
    EXPECT_EQ(home().furnitureShowView, "1,1,1;2,1,1;3,1,1;11,1,1;12,1,1;13,1,1");
}

TEST_F(HomeState, ALookIsShownOnlyUpToItsUnlockedLevelAndKeepsTheOthersInOrder) {
    // A look is written as furniture, level, index, so here the bed, 13, has level 3 and index 2.
    // The sofa is missing and falls back to 1 and 1.
    home().furnitureShowView = "13,3,2";
    EXPECT_EQ(home().getFurnitureLevel(FURNITURE_BED), 3);
    EXPECT_EQ(home().getFurnitureIndex(FURNITURE_BED), 2);
    EXPECT_EQ(home().getFurnitureLevel(FURNITURE_SOFA), 1);
    EXPECT_EQ(home().getFurnitureIndex(FURNITURE_SOFA), 1);

    home().furnitureShowView = "1,1,1;2,1,1;3,1,1;11,1,1;12,1,1;13,1,1";
    int changes = 0;
    const RefPtr<Listener> listener = events::listen(HOUSE_CHAGE_DECORATION, [&] { ++changes; });
    // A sofa unlocked to level 2 may not show a level 3 look, and the refusal sends no event.
    home().sofaLevel = 2;
    home().changeFurnitureShowView(FURNITURE_SOFA, 3, 2);
    EXPECT_EQ(changes, 0);
    home().sofaLevel = 3;
    home().changeFurnitureShowView(FURNITURE_SOFA, 3, 2);
    EXPECT_EQ(changes, 1);
    reloadHome();
    // The sofa's entry is replaced in its place, and the other five keep their order.
    EXPECT_EQ(home().furnitureShowView, "1,1,1;2,1,1;3,1,1;11,3,2;12,1,1;13,1,1");
    // The callback refers to the local `changes`, so it must not outlive this test.
    listener->remove();
}

TEST_F(HomeState, AFurnitureLevelIsPaidForAndNeverPassesTheHouse) {
    setGold(1000);
    // A new house is at level 1, which would already stop the table from reaching level 2.
    home().level = 2;
    ASSERT_TRUE(home().unlockFurnitureLevel(FURNITURE_TABLE));
    EXPECT_EQ(home().tableLevel, 2);
    EXPECT_EQ(game().getGold(kNormal), 800) << "level 2 costs 200 gold";
    EXPECT_FALSE(home().unlockFurnitureLevel(FURNITURE_TABLE)) << "the house is at level 2";
    EXPECT_EQ(game().getGold(kNormal), 800);

    // The house no longer limits the table here, so just the missing gold can refuse the raise.
    home().level = 5;
    setGold(0);
    EXPECT_FALSE(home().unlockFurnitureLevel(FURNITURE_TABLE)) << "no gold for level 3";
    EXPECT_EQ(home().tableLevel, 2);
    // Set in memory alone, to try a raise past the highest level with plenty of gold; the reload
    // below brings back the paid level 2.
    home().tableLevel = 5;
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addGold(kNormal, 5000));
    }
    EXPECT_FALSE(home().unlockFurnitureLevel(FURNITURE_TABLE));
    reloadHome();
    EXPECT_EQ(home().tableLevel, 2) << "only the paid level was stored";
}

TEST_F(HomeState, HoldingsAndPaymentsGoThroughTheCurrencyOrTheBagStack) {
    setGold(50);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addDiamond(4 - GameController::getDiamond(DataController::DB_NAME)));
    }
    gain(kBrick, 3);
    // The columns are the goods, the amount held and a base for a payment that is too high: 50
    // held is asked for 51, and the flint, of which there is none, for 2.
    const std::tuple<int, int, int> cases[] = {{kGold, 50, 50}, {kDiamonds, 4, 4}, {kBrick, 3, 3}, {kFlint, 0, 1}};
    for (const auto [goods, held, tooMuch] : cases) {
        EXPECT_EQ(home().getItemOrCurrencyNumberByGoodsId(goods), held) << goods;
        EXPECT_FALSE(home().useDeliverGoods(goods, tooMuch + 1)) << goods;
        EXPECT_EQ(home().getItemOrCurrencyNumberByGoodsId(goods), held) << goods;
        // Nothing is held of these goods, so there is no full payment to try.
        if (held == 0) continue;
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(home().useDeliverGoods(goods, held)) << goods;
        }
        EXPECT_EQ(home().getItemOrCurrencyNumberByGoodsId(goods), 0) << goods;
    }
    EXPECT_EQ(bag().getItem(kNormal, kBrick, false), nullptr) << "an emptied stack is gone";
}

TEST_F(HomeState, DeliveriesTowardTheUnlockAddUpByGoodsInTheirOrder) {
    gain(kBrick, 8);
    gain(kTooth, 3);
    using enum HomeManager::Delivery;
    // Zero units and one more than the eight held are both refused, before anything is recorded.
    EXPECT_EQ(home().deliverHomeMaterial(kBrick, 0), NotPaid);
    EXPECT_EQ(home().deliverHomeMaterial(kBrick, 9), NotPaid);
    EXPECT_EQ(home().unlockRate, "") << "nothing is recorded unless paid";
    EXPECT_EQ(home().deliverHomeMaterial(kBrick, 5), Delivered);
    EXPECT_EQ(home().deliverHomeMaterial(kTooth, 3), Delivered);
    EXPECT_EQ(home().deliverHomeMaterial(kBrick, 3), Delivered);
    reloadHome();
    // The second brick delivery is added to the first, 5 + 3 = 8, and keeps its place ahead of the
    // tooth.
    EXPECT_EQ(home().unlockRate, "90328,8;90130,3");
    const auto deliveries = home().getHomeUnlockDatas();
    ASSERT_EQ(deliveries.size(), 2u);
    EXPECT_EQ(deliveries[0].goodsId, kBrick);
    EXPECT_EQ(deliveries[0].haveDeliverNum, 8);
    EXPECT_EQ(deliveries[0].needNum, 10);
    EXPECT_EQ(home().getHomeUnlockDataByGoodsId(kTooth)->haveDeliverNum, 3);
    // Goods that the unlock does not ask for have no entry.
    EXPECT_FALSE(home().getHomeUnlockDataByGoodsId(kFlint));
}

TEST_F(HomeState, WhatTheSaveRefusesToKeepOfTheHouseCostsNoGoodsAndIsToldOnce) {
    AgreeingPlayer player;
    serveNotices(&player);
    gain(kBrick, 8);
    setGold(1000);
    // The house must be at level 2 for the table's raise to get as far as the save. It is stored
    // too, because each round ends by reading the house again.
    home().level = 2;
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(home().commitDataToDB());
    }
    using enum HomeManager::Delivery;
    // The screen that asked tells of the deliveries and the unlock; the furniture level tells of itself.
    const std::tuple<const char*, std::function<void()>, bool> spendings[] = {
        {"a delivery toward the unlock", [] { EXPECT_EQ(home().deliverHomeMaterial(kBrick, 5), NotSaved); }, false},
        {"a construction task",
         [] {
             EXPECT_EQ(home().deliverHomeBuild({.goodsId = kBrick, .needNum = 5, .exp = 10, .donateId = "101"}),
                       NotSaved);
         },
         false},
        {"a donation", [] { EXPECT_EQ(home().universalHomeBuild(kBrick, 5), NotSaved); }, false},
        {"a furniture level", [] { EXPECT_FALSE(home().unlockFurnitureLevel(FURNITURE_TABLE)); }, true},
        {"the unlock", [] { EXPECT_EQ(home().payAndRaiseHouse(kBrick, 5), HomeManager::HouseRaise::NotSaved); }, false},
    };
    // Run twice a round: first on what memory holds after the refusal, then after bag and house
    // have been read again from the save.
    const auto asSaved = [] {
        EXPECT_EQ(bag().getUseItemNum(kBrick), 8);
        EXPECT_EQ(game().getGold(kNormal), 1000);
        EXPECT_EQ(home().unlockRate, "");
        EXPECT_EQ(home().exp, 0);
        EXPECT_EQ(home().tableLevel, 1);
        EXPECT_EQ(home().isUnlock, 0);
    };
    for (const auto& [spending, spend, tellsItself] : spendings) {
        SCOPED_TRACE(spending);
        player.told.clear();
        {
            // Just the house's table refuses, so bag and gold could still be written; they must be
            // taken back along with the house.
            const RefusedTable full("hero_home_appearance");
            spend();
        }
        // An action that tells of itself gives exactly one notice, and the others leave that to
        // their caller.
        EXPECT_EQ(player.told, tellsItself ? std::vector{localText(kNotSavedText)} : std::vector<std::string>{});
        asSaved();
        reloadInTown();
        reloadHome();
        asSaved();
    }
    // The notices are unhooked before the local `player` goes out of scope.
    serveNotices(nullptr);

    // Nine of the eight bricks is too many; paying five then leaves three, which also shows that
    // the refusals above took none.
    EXPECT_EQ(home().payAndRaiseHouse(kBrick, 9), HomeManager::HouseRaise::TooFewGoods);
    EXPECT_EQ(home().payAndRaiseHouse(kBrick, 5), HomeManager::HouseRaise::Raised);
    reloadInTown();
    reloadHome();
    EXPECT_EQ(std::pair(home().isUnlock, bag().getUseItemNum(kBrick)), std::pair(1, 3));
}

TEST_F(HomeState, AKillAtAnyWriteOfADeliveryLeavesTheGoodsAndTheHouseTogether) {
    gain(kBrick, 8);
    // Task 101 is listed as not yet done, so that the construction delivery has an entry to mark.
    home().buildTask = "101,0";
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(home().commitDataToDB());
    }
    struct Saved {
        int bricks;
        std::string unlockRate, buildTask;
        int exp;
        bool operator==(const Saved&) const = default;
    };
    // Reads the bag and the house row from the save itself, so what memory holds after a kill does
    // not matter.
    const auto saved = [] {
        int bricks = 0;
        for (const GoodsData* goods : ItemData::selectAllItem(kNormal, false, SAVE_TYPE::Bag))
            if (goods->goods_id == kBrick) bricks += goods->have_num;
        const sql::Row row = sql::firstRow(sql::select("hero_home_appearance")).value_or(sql::Row{});
        return Saved{bricks, row.getString("unlockRate"), row.getString("buildTask"), row.getInt("exp")};
    };
    const Saved before = saved();
    // Each `after` is reckoned from `before` alone: 8 - 5 = 3 bricks, and either a recorded
    // delivery, a task marked done with its 10 points, or 5 points for five donated units.
    const struct {
        const char* what;
        HomeManager::Delivery (*give)();
        Saved after;
    } givings[] = {
        {"a delivery toward the unlock",
         [] { return home().deliverHomeMaterial(kBrick, 5); },
         {3, "90328,5", "101,0", 0}},
        {"a construction task",
         [] { return home().deliverHomeBuild({.goodsId = kBrick, .needNum = 5, .exp = 10, .donateId = "101"}); },
         {3, "", "101,1", 10}},
        {"a donation", [] { return home().universalHomeBuild(kBrick, 5); }, {3, "", "101,0", 5}},
    };
    for (const auto& giving : givings) {
        SCOPED_TRACE(giving.what);
        // Bricks gone without the matching house row, or the row without the payment, equals
        // neither state and fails.
        const int kills = killAtEveryWrite([&] { EXPECT_EQ(giving.give(), HomeManager::Delivery::Delivered); },
                                           [&] { return saved() == before || saved() == giving.after; });
        EXPECT_GE(kills, 1);
    }
}

// Tests of the daily tasks and donations, which depend on the server's clock and therefore set it
// themselves.
class HomeBuilding : public HomeTest {
protected:
    static constexpr long long kMay6Noon = 1714996800;
    static void serverTime(long long seconds) { DataController::setNetWorkTime(seconds); }
};

TEST_F(HomeBuilding, TasksAreDrawnOnceAServerDayBeginsAndDonationsGiveAPointAUnit) {
    EXPECT_TRUE(home().refreshBuildTask());
    EXPECT_EQ(home().buildTask, "") << "without a server time nothing is drawn";

    serverTime(kMay6Noon);
    willDraw({0, 9});  // of the weights 5, 3 and 2: the first and the last
    EXPECT_TRUE(home().refreshBuildTask());
    // Task 101 heads the list without a draw, and the two draws fill the other places.
    EXPECT_EQ(home().buildTask, "101,0;102,0;104,0");
    EXPECT_EQ(home().buildTime, std::to_string(kMay6Noon));

    gain(kFlint, 2);
    const auto tasks = home().getBuildHomeDatas();
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_EQ(tasks[0].goodsId, kFlint);
    EXPECT_EQ(tasks[0].exp, 10);
    EXPECT_EQ(home().deliverHomeBuild(tasks[0]), HomeManager::Delivery::Delivered);
    EXPECT_EQ(home().deliverHomeBuild(tasks[1]), HomeManager::Delivery::NotPaid) << "no moss";
    // 23:00 of the same UTC day: the task marked done and its points must survive the refresh.
    serverTime(kMay6Noon + 11 * 3600);
    EXPECT_TRUE(home().refreshBuildTask());
    reloadHome();
    EXPECT_EQ(home().buildTask, "101,1;102,0;104,0") << "the same day keeps the list";
    EXPECT_EQ(home().exp, 10);

    gain(kBrick, 3);
    EXPECT_EQ(home().universalHomeBuild(kBrick, 0), HomeManager::Delivery::NotPaid);
    EXPECT_EQ(home().universalHomeBuild(kBrick, 3), HomeManager::Delivery::Delivered);
    // Three donated bricks add three points to the ten from the task.
    EXPECT_EQ(home().exp, 13);
    EXPECT_EQ(home().getItemOrCurrencyNumberByGoodsId(kBrick), 0);

    serverTime(kMay6Noon + 12 * 3600);
    // With weights 5, 3 and 2 the first task takes draws 0 to 4, so a 2 picks 102 both times: the
    // same task may be drawn twice.
    willDraw({2, 2});
    EXPECT_TRUE(home().refreshBuildTask());
    EXPECT_EQ(home().buildTask, "101,0;102,0;102,0") << "past midnight the day's list is new";
}

TEST_F(HomeBuilding, ATaskDrawnTwiceIsDoneTwiceForOnePayment) {
    home().buildTask = "102,0;101,0;102,0";
    gain(kMoss, 5);
    // Two of the five moss are taken once, yet both entries of 102 are marked and the 8 points
    // cover the two.
    EXPECT_EQ(home().deliverHomeBuild(home().getBuildHomeDatas()[0]), HomeManager::Delivery::Delivered);
    EXPECT_EQ(home().buildTask, "102,1;101,0;102,1");
    EXPECT_EQ(home().exp, 8);
    EXPECT_EQ(home().getItemOrCurrencyNumberByGoodsId(kMoss), 3);
}

TEST_F(HomeBuilding, PointsStopAtTheEndOfTheRange) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    home().buildTask = "102,0";
    gain(kMoss, 2);
    gain(kBrick, 3);
    // One below the largest int, so any task worth more than a point would overflow without a
    // limit.
    home().exp = kLargest - 1;
    EXPECT_EQ(home().deliverHomeBuild(home().getBuildHomeDatas()[0]), HomeManager::Delivery::Delivered);
    EXPECT_EQ(home().exp, kLargest);
    // A donation at the limit still counts as delivered; the points simply stay where they are.
    EXPECT_EQ(home().universalHomeBuild(kBrick, 3), HomeManager::Delivery::Delivered);
    EXPECT_EQ(home().exp, kLargest);
}

// Tests of the suit and weapon racks, which are built from the pieces on display and those in the
// bag.
class HomeRacks : public HomeTest {};

TEST_F(HomeRacks, ASetIsCollectedByOnePieceAndGrantsItsBuffWhenComplete) {
    display(kEmberSuit[0]);
    display(kEmberSuit[1]);
    // The third piece goes to the bag and not to the display, so the set is collected but not
    // complete, and is marked as having a piece to add.
    gain(kEmberSuit[2]);
    home().updateRackDatas(ROOM_TAB_SUIT_RACK);
    const RackEntry ember = home().findRackEntry(ROOM_TAB_SUIT_RACK, kEmberSet);
    ASSERT_TRUE(ember);
    EXPECT_TRUE(ember->isCollect);
    EXPECT_TRUE(ember->needMark) << "the bag holds its third piece";
    EXPECT_EQ(ember->showAttribute, "");
    EXPECT_EQ(home().getHomeCollectSuitNumber(), 1);
    // A piece is new only while its set is not collected: two Ember pieces are on display and none
    // of the Warden's.
    EXPECT_FALSE(home().isNewSuit(kEmberSuit[2]));
    EXPECT_TRUE(home().isNewSuit(kWardenSuit[0]));

    // Moving the last piece from the bag to the display completes the set.
    ASSERT_TRUE(bag().moveEquipmentToSuitOrArms(kNormal, held(kEmberSuit[2]), false));
    display(kNightFang, true);
    home().updateRackDatas(ROOM_TAB_WEAPON_RACK);
    home().updateRackDatas(ROOM_TAB_SUIT_RACK);
    // The set's buff comes first, although the weapon rack is updated before the suit rack.
    EXPECT_EQ(home().getHomeBuffIds(), (std::vector{kEmberAttackBuff, 5940111}));
    EXPECT_EQ(home().getHomeCollectWeaponNumber(), 1);
    // Updating a rack puts new entries in place of the old ones, so a caller must look an entry up
    // again to see the change.
    EXPECT_EQ(ember->showAttribute, "") << "an entry handed out keeps what it was";

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(TolmBuffManager::getInstance()->refreshHomeBuff());
    }
    EXPECT_NE(TolmBuffManager::getInstance()->getBuffDataByBuffId(kEmberAttackBuff), nullptr);
    reloadInTown();
    reloadHome();
    EXPECT_EQ(home().getHomeBuffIds(), (std::vector{kEmberAttackBuff, 5940111})) << "the displays are stored";
}

TEST_F(HomeRacks, ClosingTheRacksKeepsTheSetsShownWithTheBuffsOfTheSetsOnDisplayOrNeither) {
    for (const int piece : kEmberSuit) display(piece);
    home().updateRackDatas(ROOM_TAB_SUIT_RACK);
    ASSERT_TRUE(home().setHomeWeaponOrSuitExhibitionSwitch(kEmberSet, ROOM_TAB_SUIT_RACK));
    // This is the view in memory; the save does not have it until the racks are closed.
    const std::string shown = home().suitShowView;
    // Pairs the stored view with whether the set's buff is stored, since the two have to change in
    // one step.
    const auto stored = [] {
        const auto row = sql::firstRow(sql::select("hero_home_appearance"));
        bool buff = false;
        for (const BuffPtr& saved : BuffData::readSaved()) buff |= saved->id == kEmberAttackBuff;
        return std::pair(row ? row->getString("suitShowView") : "", buff);
    };
    const auto before = stored();
    // If the save already held the final state, the checks below would prove nothing.
    ASSERT_NE(before, std::pair(shown, true));

    {
        const RefusedWrites full;
        // Declared after the refusal, so it is destroyed first and ends while writes are still
        // refused.
        const DBUtil::PreparingSave preparing;
        EXPECT_EQ(home().closeRacks(), sql::Commit::NotSaved);
    }
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(home().suitShowView, before.first) << "the home is read again from the save";
    // The failed close read the home again from the save and so dropped the choice, which is why
    // it is made anew before each further attempt.
    ASSERT_TRUE(home().setHomeWeaponOrSuitExhibitionSwitch(kEmberSet, ROOM_TAB_SUIT_RACK));
    {
        const LockedSave reading(LockedSave::Reading);
        const DBUtil::PreparingSave preparing;
        EXPECT_EQ(home().closeRacks(), sql::Commit::Held) << "another program read the save as it was kept";
    }
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(home().suitShowView, before.first);

    ASSERT_TRUE(home().setHomeWeaponOrSuitExhibitionSwitch(kEmberSet, ROOM_TAB_SUIT_RACK));
    // After a kill the save may hold the old pair or the new one, but not the sets shown without
    // their buff or the buff without the sets.
    EXPECT_GE(killAtEveryWrite([] { EXPECT_TRUE(HomeManager::getInstance()->closeRacks()); },
                               [&] { return stored() == before || stored() == std::pair(shown, true); }),
              1);
    // With nothing in the way the same call keeps both.
    EXPECT_TRUE(home().closeRacks());
    EXPECT_EQ(stored(), std::pair(shown, true));
}

TEST_F(HomeRacks, AtMostThreeSetsStandInTheRoomAndShownOnesSortFirst) {
    for (const int set : {kSeekerSet, kEmberSet, kWardenSet})
        EXPECT_TRUE(home().setHomeWeaponOrSuitExhibitionSwitch(set, ROOM_TAB_SUIT_RACK));
    // Three sets already stand in the room, so another is refused.
    EXPECT_FALSE(home().setHomeWeaponOrSuitExhibitionSwitch(99, ROOM_TAB_SUIT_RACK));
    // The switch toggles: a set already shown is taken out, and the remaining two keep the order
    // in which they were added.
    EXPECT_TRUE(home().setHomeWeaponOrSuitExhibitionSwitch(kEmberSet, ROOM_TAB_SUIT_RACK));
    EXPECT_EQ(home().suitShowView, "3;2");
    // This tab is neither of the two racks, so there is nothing to switch.
    EXPECT_FALSE(home().setHomeWeaponOrSuitExhibitionSwitch(1, ROOM_TAB_TYPE(3)));

    // The view is emptied so that no set leads the order for being shown.
    home().suitShowView = "";
    display(kWardenSuit[0]);
    gain(270103);  // a piece of the Seeker's suit
    home().updateRackDatas(ROOM_TAB_SUIT_RACK);
    home().sortEquipmentRackDatas();
    std::vector<int> order;
    for (const RackEntry& entry : home().equipmentRackDatas) order.push_back(entry->id);
    // The Seeker's set has a piece in the bag and is marked, the Warden's has one on display, and
    // the Ember set has neither.
    EXPECT_EQ(order, (std::vector{kSeekerSet, kWardenSet, kEmberSet})) << "marked, then collected, then by id";
}

TEST_F(HomeRacks, TheLimitsFollowTheHouseLevel) {
    // The columns are the house level and the limits for suits and weapons. They grow at different
    // rates: level 3 allows three suits but two weapons. Level 0, below that of a new house, gives
    // 9 for both.
    const std::tuple<int, int, int> cases[] = {{0, 9, 9}, {1, 1, 1}, {3, 3, 2}, {5, 4, 3}};
    for (const auto [level, suits, weapons] : cases) {
        home().level = level;
        EXPECT_EQ(home().getHomeCollectSuitMaxNumber(), suits) << level;
        EXPECT_EQ(home().getHomeCollectWeaponMaxNumber(), weapons) << level;
    }
}

}  // namespace
