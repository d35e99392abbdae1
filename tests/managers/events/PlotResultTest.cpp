/*
 * Applies plot results by kind and value and checks what each changes. On a floor they act on the
 * event's tile, the hero, the monsters, the bag or the fog; in town they pay prizes, open popups,
 * move the pending event and handle tasks. Most tests run a table of cases through apply, which
 * writes a result into the manager's table and expects it to be applied, so even a result without
 * effect must count as applied.
 */
#include "Layer/common/TipsFlutterManager.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "data/HeroData.h"
#include "data/ItemData.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/town/TownsNPCManager.h"
#include "map/objects/NPCNode.h"
#include "map/objects/TreasureItem.h"
#include "map/view/MapLayer.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/HeroManager.h"
#include "roles/monsters/MonsterBase.h"
#include "tests/managers/events/EventTest.h"

using namespace engine;

namespace {

constexpr int kMonster = 300003, kPotion = 90030, kPurse = 12, kBooks = 13, kPlainGear = 2;

using TownResults = TownEventTest;

// Each test starts with a fountain event on the cell beside the hero, the place where apply lets
// its results act.
class FloorResults : public FloorEventTest {
protected:
    FloorResults() { stage(); }

    bool covered() { return driver.sees("event_common_cover"); }
    static const TileData& at(Vec2 coord) { return *map().getTileDataAtCoord(coord); }

    /// The next case, on a cell without an occupant or a lingering cover.
    void clearCell() {
        // The RefPtr keeps the monster alive after the run has dropped it, so that its node can
        // still be taken off the map.
        if (const RefPtr<MonsterBase> monster = run().getMonsterForVec(cell)) {
            run().removeMonster(monster);
            monster->removeFromParent();
        }
        if (TreasureItem* chest = run().getTreasureForVec(cell)) chest->removeFromParent();
        run().clearTreasures();
        // Gives the cover time to go; otherwise the next case would see the cover of the last one.
        driver.wait(1);
        stage();
    }
};

}  // namespace

TEST_F(FloorResults, TheEventTurnsIntoSomethingElse) {
    using enum OccupyType;
    // Kinds 16 to 19 place the same monster and differ only in the cover and in needBack. Kind 14
    // with value 2 shows the cover but leaves the fountain, so the cover alone does not prove a
    // change.
    const struct {
        int kind, value;
        OccupyType occupant;
        int objectId;
        bool cover, needBack = false;
    } cases[] = {
        {11, 1, EventDialogue, kFountain, false},
        {24, 0, EventDialogue, kFountain, false},
        {13, kMushroom, EventDialogue, kMushroom, false},
        {14, 0, Chest, 2003, true},
        {14, 1, Chest, 2004, true},
        {14, 2, EventDialogue, kFountain, true},
        {15, 1, GoldenTouch, 7000, true},
        {15, 2, Enchantment, 8000, true},
        {15, 4, FishPond, 9100, true},
        {16, kMonster, EventMonster, kMonster, true},
        {17, kMonster, EventMonster, kMonster, false},
        {18, kMonster, EventMonster, kMonster, true, true},
        {19, kMonster, EventMonster, kMonster, false, true},
    };
    for (const auto& [kind, value, occupant, objectId, cover, needBack] : cases) {
        SCOPED_TRACE(testing::Message() << kind << " " << value);
        apply({kind}, {value});
        EXPECT_EQ(tile().occupyType, occupant);
        EXPECT_EQ(tile().objectID, objectId);
        EXPECT_EQ(tile().needBack, needBack);
        EXPECT_EQ(covered(), cover);
        clearCell();
    }
    // Value 0 removes the event, while value 1 in the table above keeps it. The cell must be
    // staged again before the next result.
    apply({11}, {0});
    EXPECT_FALSE(run().getNPCForVec(cell));
    stage();
    apply({15}, {5});
    // The exit changes the type of the tile, not its occupant, and so has no row in the table.
    EXPECT_EQ(tile().type, TileType::Exit);
}

TEST_F(FloorResults, APondComesBackFreshOrAsItWas) {
    for (const auto [kind, value, fished] : {std::tuple{15, 4, 3}, {15, 3, 0}, {56, 4, 3}, {56, 3, 0}}) {
        // Both counters restart at 3 in each round, so a pond left as it was (value 4 keeps 3) can
        // be told from a fresh one (value 3 gives 0).
        tile().fishingNumber = tile().fishPondRefreshNumber = 3;
        apply({kind}, {value});
        EXPECT_EQ(tile().fishingNumber, fished) << kind << " " << value;
        EXPECT_EQ(tile().fishPondRefreshNumber, fished);
    }
    EXPECT_EQ(tile().transmitNPCObject, 9100);
}

TEST_F(FloorResults, TheHeroAttacksTheMonsterAndItLeavesTheNextEvent) {
    makeHeroMighty();
    for (const int kind : {20, 21, 22, 23}) {
        SCOPED_TRACE(kind);
        stage();
        apply({kind, 55}, {kMonster, kMushroom});
        // The next event appears only after the fight, so the test waits for it instead of looking
        // at once. The hero must be back on the room's centre, or the cell would no longer lie
        // beside it in the next round.
        ASSERT_TRUE(driver.until([&] { return run().getNPCForVec(cell) != nullptr; }));
        EXPECT_EQ(run().getNPCForVec(cell)->npcId, kMushroom);
        EXPECT_EQ(hero().getVec(), kRoomCentre);
        driver.wait(3);
    }
}

TEST_F(FloorResults, ThingsAppearAroundTheEventAndTheHero) {
    // Values 2 and 6 raise no cover here, while 1 and 2 for the same kinds do so below.
    apply({61, 63}, {2, 6});
    EXPECT_FALSE(covered());

    map().mapData->backRoomEntrance = {3, 3};
    // Three different monster ids show which result filled which place: 62 beside the event, 67
    // beside the hero, 64 at the back room's entrance. That entrance has to be set before the
    // result is applied.
    apply({61, 63, 62, 67, 64}, {1, 2, kMonster, kMonster + 1, kMonster + 2});
    EXPECT_TRUE(covered());
    EXPECT_EQ(at(cell + Vec2{0, 1}).objectID, 2004);
    EXPECT_EQ(at(cell + Vec2{0, -1}).objectID, 8000);
    EXPECT_EQ(at(cell + Vec2{1, 0}).objectID, kMonster);
    EXPECT_EQ(at(kRoomCentre + Vec2{0, 1}).objectID, kMonster + 1);
    EXPECT_EQ(at({3, 3}).objectID, kMonster + 2);
}

TEST_F(FloorResults, MonstersGrowEliteAndTheViewVisitsATarget) {
    putMonster({10, 10});
    const Vec2 home = screen().getMapLayer()->getPosition();
    apply({66, 68}, {1, kWeakMonster});
    EXPECT_TRUE(at({10, 10}).isElite);
    // The hero waits while the view travels to the monster and becomes free when the view is back,
    // so the last check must follow the change of status.
    EXPECT_EQ(hero().getHeroStatus(), HERO_STATUS::Waiting);
    driver.wait(1.2f);
    EXPECT_LT(pointOf({10, 10}).distance(windowCentre()), 2);
    ASSERT_TRUE(untilStatus(HERO_STATUS::Free));
    EXPECT_LT(screen().getMapLayer()->getPosition().distance(home), 1);
}

TEST_F(FloorResults, HpAndMpChange) {
    const int maxHp = hero().getMaxHp(), maxMp = hero().getMaxMp();
    fixDraws(100);  // one and a half times the share
    // Kinds 43 and 44 add plain points, 45 and 46 a share of the maximum: 20 percent times one and
    // a half is three tenths. A plain loss of HP stops at 1 (30 - 30 gives 1), whereas MP may fall
    // to 0.
    const struct {
        int kind, value, before, after;
    } cases[] = {
        {43, -30, 100, 70},
        {43, -30, 30, 1},
        {43, -30, 1, 1},
        {43, 0, 50, 50},
        {43, 20, 50, 70},
        {45, 20, 10, 10 + maxHp * 3 / 10},
        {45, -20, 90, 90 - maxHp * 3 / 10},
        {58, 0, 1, maxHp},
        {44, -50, 20, 0},
        {44, -25, 35, 10},
        {44, 5, 20, 25},
        {46, 20, 0, maxMp * 3 / 10},
        {46, -90, 5, 0},
    };
    for (const auto& [kind, value, before, after] : cases) {
        // A reference to the manager's own field, so the value set before the result and the one
        // read after it are the same variable.
        int& points = kind == 44 || kind == 46 ? HeroManager::getInstance()->nowMp : HeroManager::getInstance()->nowHp;
        points = before;
        apply({kind}, {value});
        EXPECT_EQ(points, after) << kind << " " << value;
    }
    // Kind 58 fills HP and MP first, then the share takes more than all HP. Unlike the plain loss,
    // this one does not stop at 1.
    apply({58, 45}, {0, -100});
    EXPECT_EQ(hero().getMp(), maxMp);
    EXPECT_LE(hero().getHp(), 0);
}

TEST_F(FloorResults, BuffsAreGrantedOrDrawn) {
    // With equal weights the offset is the position drawn: 0 gives the entry without a buff, 1
    // gives 5000003 and 2 gives 5000004.
    setRow(plots().eventBuffIndexTable, 9,
           {{"buff_id", valueOf({0, 5000003, 5000004})}, {"weight", valueOf({1, 1, 1})}});
    fixDraws(0);
    // Neither an entry of 0 nor the missing row 404 grants a buff, so no tip may appear.
    apply({47, 48}, {9, 404});
    EXPECT_FALSE(driver.sees(TipsFlutterManager::kNodeName));
    fixDraws(1);
    apply({41, 42, 47}, {5000001, 5000002, 9});
    fixDraws(2);
    apply({48}, {9});
    for (int buff = 5000001; buff <= 5000004; ++buff)
        EXPECT_TRUE(TolmBuffManager::getInstance()->getBuffDataByBuffId(buff)) << buff;
}

TEST_F(FloorResults, GoldAndGoodsGoStraightIntoTheRun) {
    EquipmentManager& bag = *EquipmentManager::getInstance();
    GoodsData* potions = bag.createEquipmentOrItem(TOLM_MODE_NORMAL, kPotion);
    potions->setHaveNum(2);
    ASSERT_TRUE(run().addGoodsToBagIfNotFullWithExplorer(potions));
    const int held = bag.getItem(TOLM_MODE_NORMAL, kPotion, false)->have_num;
    const int before = gold();
    DataController::setTownsEventObjectID(2990002);
    HeroManager::getInstance()->getAttrData()->coin_extra = 7;
    fixDraws(0);

    // The list has seven kinds but six values, so the last 36 has none and changes no gold. The
    // purse pays 60 plus the 7 of coin_extra, the unknown 404 pays nothing, and 36 takes 20. Kind
    // 12 leaves the town's pending event alone during a run, and 37 opens no cartoon.
    apply({34, 34, 36, 35, 12, 37, 36}, {kPurse, 404, -20, kPotion, 0, 80107});
    EXPECT_EQ(gold(), before + 60 + 7 - 20);
    EXPECT_EQ(bag.getItem(TOLM_MODE_NORMAL, kPotion, false)->have_num, held - 1);
    EXPECT_EQ(DataController::getTownsEventObjectID(), 2990002);
    EXPECT_FALSE(driver.sees("TipsLayer") || driver.sees("CartoonContentNode"));
}

TEST_F(FloorResults, ChestsOpenHalfASecondApart) {
    const auto openedKinds = [] {
        Ints kinds;
        for (const auto& node : screen().getMapLayer()->getChildren())
            if (const auto* chest = dynamic_cast<TreasureItem*>(node.get()); chest && chest->isOpened())
                kinds.push_back(chest->eventResultKind);
        return kinds;
    };
    apply({31, 32, 33}, {1, 1, kPlainGear});
    EXPECT_EQ(openedKinds(), Ints{});
    for (const int kind : {31, 32, 33}) {
        // The checks fall at 0.15, 0.65 and 1.15 seconds. The last opened chest must be the one of
        // this round, so opening too early fails just as opening too late does.
        driver.wait(kind == 31 ? 0.15f : 0.5f);
        ASSERT_FALSE(openedKinds().empty());
        EXPECT_EQ(openedKinds().back(), kind);
    }
}

TEST_F(FloorResults, TheReturnToTownIsOffered) {
    apply({59}, {0});
    ASSERT_TRUE(driver.sees(localText(kReturnQuestion)));
    // Answers the question as a tap on its button would; the return starts from this answer.
    driver.find<TipsLayer>()->okCallback();
    EXPECT_EQ(hero().getHeroStatus(), HERO_STATUS::Returning);
}

TEST_F(FloorResults, RevealsOpenTheFogOverWhatTheyName) {
    const Coords corners{{1, 1}, {13, 1}, {1, 13}, {13, 13}};
    map().makeEventTreasure(corners[0], 2003);
    map().makeEventTreasure(corners[1], 2003);
    map().makeEventTreasure(corners[2], 2004);
    putStairs(corners[3]);
    // Each letter stands for one corner in the order of the list. Value 2 reveals one chest of
    // 2003 and value 3 both, which is why two of them were placed.
    for (const auto [value, expected] :
         {std::pair{0, "xxxx"}, {1, "---x"}, {2, "x---"}, {3, "xx--"}, {4, "--x-"}, {5, "----"}}) {
        // The fog is closed again for each value, or corners opened by an earlier round would
        // still count as seen.
        map().mapData->openedShadows.clear();
        for (const TileData* tile : map().mapData->tileDatas) map().mapData->openedCoords.set(tile->x, tile->y, false);
        apply({65}, {value});
        std::string seen;
        for (const Vec2 corner : corners) seen += map().isCoordInVision(corner) ? 'x' : '-';
        EXPECT_EQ(seen, expected) << value;
    }
}

TEST_F(TownResults, OnlyResultsOutsideTheTasksTouchThePendingEvent) {
    const auto pendingAfter = [&](int id, int kind, int value) {
        // 5 is none of the expected new values, so reading it again means that the result left the
        // pending event untouched.
        DataController::setTownsEventObjectID(5);
        apply({kind}, {value}, id);
        return DataController::getTownsEventObjectID();
    };
    // These ids lie in the task bands, where kinds 12 and 13 change nothing. Outside them kind 12
    // clears the pending event, except that a result whose own id is an event id leaves that id
    // pending.
    for (const int id : {2850000, 3800000, 4899999}) {
        EXPECT_EQ(pendingAfter(id, 12, 0), 5) << id;
        EXPECT_EQ(pendingAfter(id, 13, 6), 5) << id;
    }
    for (const int id : {2000000, 3000000, 4900000}) EXPECT_EQ(pendingAfter(id, 12, 0), 0) << id;
    for (const int id : {2000001, 2999999}) EXPECT_EQ(pendingAfter(id, 12, 0), id);
    EXPECT_EQ(pendingAfter(kResult, 13, 6), 6);

    // Kind 130 sets the pending event even from a task's id and also records it as the crack
    // event, which kind 38 then clears.
    EXPECT_EQ(pendingAfter(4800000, 130, 2990161), 2990161);
    EXPECT_EQ(DataController::getCrackEventID(), "2990161");
    apply({38}, {101});
    EXPECT_EQ(DataController::getCrackEventID(), "");
}

TEST_F(TownResults, PrizesFollowTheBestFloorAndComeWithAPopup) {
    fixDraws(0);
    // The purse pays 60 for each ten floors begun, and at least once: floor 10 gives 60, floor 11
    // gives 120, floor 100 gives 600.
    for (const auto [best, prize] : {std::pair{0, 60}, {10, 60}, {11, 120}, {100, 600}}) {
        reachFloor(best);
        const int before = gold();
        apply({34}, {kPurse});
        EXPECT_EQ(gold(), before + prize) << best;
    }
    EXPECT_TRUE(driver.sees("TipsLayer"));

    const int before = gold();
    // Only 36 and 39 show an effect in the checks: 50 - 20 makes 30 gold, and the books come to
    // 10. The kinds made for a floor must still be applied without one.
    apply({36, 36, 39, 16, 43, 61}, {50, -20, kBooks, kMonster, -5, 0});
    EXPECT_EQ(gold(), before + 30);
    EXPECT_EQ(game().getPetBook(TOLM_MODE_NORMAL), 10);
}

TEST_F(TownResults, AChestIsOneGildedPiece) {
    fixDraws(0);
    apply({33}, {kPlainGear});
    const GoodsView* shown = driver.find<GoodsView>();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->getGoodsData()->gold_point);
    EXPECT_EQ(shown->getGoodsData()->rare, 3);
}

TEST_F(TownResults, ComicsSurveysAndDailyEntries) {
    const int diamonds = GameController::getDiamond(DataController::DB_NAME),
              entries = GameController::getEndlessScore();
    {
        const DBUtil::PreparingSave preparing;
        // The flag is set to 1 beforehand, so that the 0 read later shows a change.
        EXPECT_TRUE(GameController::DB_setDravestInvestigation(1));
    }
    apply({37, 105, 111, 112}, {80107, 3, 0, 0});
    EXPECT_TRUE(driver.sees("CartoonContentNode"));
    EXPECT_EQ(GameController::getEndlessScore(), entries + 3);
    EXPECT_EQ(DataController::getDailyDuplicateTime(), DataController::getNetworkTime());
    EXPECT_EQ(GameController::DB_getDravestInvestigation(), 0);
    // The survey's page pays with the result and shows its diamonds half a second later.
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), diamonds + 400);
    EXPECT_FALSE(driver.sees("300"));
    driver.wait(0.6f);
    EXPECT_TRUE(driver.sees("300"));
    // Asked again after the delay, because showing the diamonds must not pay them a second time.
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), diamonds + 400);
}

TEST_F(TownResults, TasksAreAcceptedAndCompleted) {
    // Each row pairs the kind that accepts a task with the one that completes it, and names the
    // switch that the task turns on. Task 1003 has two such pairs and no switch, hence the null
    // pointers.
    const struct {
        int task, accept, complete;
        bool (*unlocked)();
    } cases[] = {
        {1001, 101, 102, DataController::getDailyDuplicateSwitch},
        {1002, 103, 104, DataController::getRunesSwitch},
        {1003, 131, 132, nullptr},
        {1003, 133, 134, nullptr},
        {1009, 135, 136, DataController::getPetExploreSwitch},
        {1010, 137, 138, DataController::getHomeSwitch},
        {1011, 139, 140, DataController::getCardSwitch},
    };
    const TownsNPCManager& npcs = *TownsNPCManager::getInstance();
    for (const auto& [task, accept, complete, unlocked] : cases) {
        SCOPED_TRACE(accept);
        apply({accept}, {task});
        // The whole list is compared, so a task left over from an earlier row would fail here.
        EXPECT_EQ(npcs.getNPCTaskIds(), std::vector{std::to_string(task)});
        // Accepting must not unlock anything yet; the same switch is read again after completion.
        if (unlocked) EXPECT_FALSE(unlocked());
        apply({complete}, {task});
        EXPECT_TRUE(npcs.getNPCTaskIds().empty());
        if (unlocked) EXPECT_TRUE(unlocked());
    }
}
