// The run's operations, tried as the town's are: while the save refuses every write or only the commit, and while
// another program holds it, locked or writing. The run's memory must then be as before too, or carry what happened
// on the floor to the run's next save.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/shops/ShopScrollLayer.h"
#include "Layer/summary/TotalLayer.h"
#include "data/GoodsData.h"
#include "data/GoodsTypes.h"
#include "foundation/DataController.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/GameLogic.h"
#include "managers/shops/TolmShopManager.h"
#include "map/model/MapManager.h"
#include "map/model/MapTypes.h"
#include "map/objects/TreasureItem.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "state/GameController.h"
#include "tests/Layer/workshops/WorkshopTest.h"
#include "tests/journeys/RefusalTables.h"
#include "tests/support/driver/Setups.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

using namespace refusal_tables;

constexpr int kGoldBoost = 110020;

/// The run's rows that still fail under a lock: none.
constexpr std::span<const WaitingForAMend> kWaitingForAMend;

class RefusingSaveInARun;

/// The same for an operation of a run, on a floor's empty room: the run's commit is refused, and the run's memory
/// must be as before it too.
using RunRefusal = Refused<RefusingSaveInARun>;

class RefusingSaveInARun : public DungeonWorkshopTest, public testing::WithParamInterface<RunRefusal> {
public:
    using DungeonWorkshopTest::awaitInput;
    using DungeonWorkshopTest::besideHero;
    using DungeonWorkshopTest::bumpInto;
    using DungeonWorkshopTest::dragFromBag;
    using DungeonWorkshopTest::driver;
    using DungeonWorkshopTest::gain;
    using DungeonWorkshopTest::hero;
    using DungeonWorkshopTest::kMoss;
    using DungeonWorkshopTest::kTooth;
    using DungeonWorkshopTest::kWornSword;
    using DungeonWorkshopTest::makeHeroMighty;
    using DungeonWorkshopTest::press;
    using DungeonWorkshopTest::put;
    using DungeonWorkshopTest::putChest;
    using DungeonWorkshopTest::putMonster;
    using DungeonWorkshopTest::step;

    /// The chest that opens for diamonds beside the hero, with its price in the purse, as the run's save holds it.
    void putPaidChest() {
        holdDiamonds(HeroManager::getInstance()->getOpenBoxDiamond());
        putChest(besideHero(), TreasureItem::kPaidChestId);
        ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    }
    TreasureItem* paidChest() { return GameLogic::getInstance()->getTreasureForVec(besideHero()); }
    /// The paid chest opened with the bag full: the goods' question shows, which the player makes up his mind about.
    void openPaidChestWithAFullBag() {
        while (!bag().judgeBagFull())
            ASSERT_TRUE(Hero::addEquipmenOrItem(bag().createEquipmentOrItem(TOLM_MODE_NORMAL, 10000)));
        putPaidChest();
        paidChest()->openIt({});
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture)) << driver.tree();
        ASSERT_TRUE(driver.until(TipsLayer::kDiscardPicture, 1)) << driver.tree();
    }

    /// The explorer beside the hero, met with gold enough for any level, and his second level chosen.
    void meetExplorer() {
        ASSERT_TRUE(game().addGold(TOLM_MODE_NORMAL, 1000));
        npcCell = besideHero();
        put(npcCell, OccupyType::Explorer, NpcId::kExplorer);
        ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
        step(Direction::Right);
        ASSERT_TRUE(driver.until("ExplorerLayer")) << driver.tree();
        driver.wait(0.5f);
        ASSERT_TRUE(driver.tap("ui_explore_money_2.png")) << driver.tree();
    }

    /// The stairs beside the hero, reached with these cards offered: their panel shows.
    void reachStairs(const std::string& cards) {
        DataController::setNextTolmRewardIDs(cards);
        putStairs(besideHero());
        ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
        step(Direction::Right);
        ASSERT_TRUE(driver.sees("DownstairsChoiceLayer")) << driver.tree();
    }

    /// A relic beside the hero, bumped into: its offer shows, with its first goods picked.
    void bumpRelic() {
        npcCell = besideHero();
        map().makeRelicTreasureObject(npcCell, "1;1001;1");
        ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
        step(Direction::Right);
        ASSERT_TRUE(driver.until("RelicLayer")) << driver.tree();
        driver.wait(1);
        const Node* panel = driver.find("ui_relic_bg_01.png");
        driver.tap(panel->convertToWorldSpace({132, 671}));
        ASSERT_TRUE(driver.tap("ui_btn_relic_select.png")) << driver.tree();
    }

    /// The merchant met with gold enough for any of his wares, on his screen: the first that he sells for gold is
    /// dragged into the bag.
    void meetMerchant() {
        ASSERT_TRUE(game().addGold(TOLM_MODE_NORMAL, 10'000));
        ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
        ASSERT_EQ(setups::meetMerchant(driver), setups::Failure{});
        ASSERT_TRUE(driver.until("ShopScrollLayer")) << driver.tree();
        driver.wait(1);
    }
    void buyForGold() {
        auto* row = driver.find<ShopScrollLayer>();
        ASSERT_TRUE(row) << driver.tree();
        for (GoodsView* cell : row->getCells()) {
            if (cell->getGoodsData()->diamondPrice != 0) continue;
            const Vec2 from = worldPositionOf(cell);
            driver.drag(from, {from.x, 150});
            driver.step(2);
            // A stack asks how many; its first choice is one.
            if (driver.sees(TipsLayer::kOkPicture)) ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
            driver.wait(0.5f);
            return;
        }
        FAIL() << "the merchant sells nothing for gold";
    }

    /// The hero fallen with no free revival left and the coupons for a paid one, on the screen that offers it.
    void fallWithCoupons() {
        holdCoupons(driver, 500);
        fall(false);
    }
    /// The hero fallen, his first revival free or not, on the screen that offers one.
    void fall(bool firstIsFree) {
        DataController::setFirstRebirth(firstIsFree);
        game().isFirstRebirthRevive = false;
        ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
        hero().beAttack(1'000'000, kNoDamage, ATTACK_TYPE::Pure, ATTACK_TYPE_LITTLE::None, false);
        ASSERT_TRUE(driver.until("GameReviveLayer"));
        driver.wait(0.5f);
    }

    /// The run's memory besides what the town's holds: the hero's health and mana, and whether the floor's NPC beside
    /// him is used up.
    std::string heldInTheRun() {
        // A run that ended has no hero.
        if (!run().getHero()) return heldInMemory() + "\nno hero";
        const bool usedUp = map().getTileDataAtCoord(npcCell) && map().getTileDataAtCoord(npcCell)->isTriggered;
        const HeroManager& record = *HeroManager::getInstance();
        std::string held =
            fmt::format("{}\nhero {} {} npc used {} explorer {} {} revivals {} first free {}\nmerchant", heldInMemory(),
                        hero().getHp(), hero().getMp(), usedUp, record.wasExplorer, record.explorerLevel,
                        GameController::getRevivalTimes(), DataController::getFirstRebirth());
        for (const GoodsData* ware : TolmShopManager::getInstance()->tolmShopGoods)
            held += fmt::format(" {}x{}", ware->goods_id, ware->have_num);
        // What the run counts waits in memory for its commit, as what the pass counts does for the operation's.
        const AdventureLicenseManager& pass = *AdventureLicenseManager::getInstance();
        held += fmt::format("\npass tasks [{}]", pass.task);
        for (const AdventureLicenseTaskData& task : pass.licenseTaskDatas)
            held += fmt::format(" {}:{}", task.taskId, task.degreeOfCompletion);
        held += "\nachievements";
        for (const auto& [id, entry] : AchievementManager::getInstance()->getAllAchieveEntity(false))
            if (entry->curValue != 0) held += fmt::format(" {}:{}", id, entry->curValue);
        const NewTaskManager& tasks = *NewTaskManager::getInstance();
        held += "\ntasks' progress";
        for (const NewTaskList* list :
             {&tasks.mainTaskDatas, &tasks.branchTaskDatas, &tasks.dailyTaskDatas, &tasks.weekTaskDatas})
            for (const auto& task : *list) held += fmt::format(" {}:{}", task->taskID, task->progress);
        // Where he stands, and what the screen offers him there.
        held +=
            fmt::format("\nfloor {} at {},{} stairs button {} summary {} revive {} town {}", game().getCurrentFloor(),
                        hero().getVec().x, hero().getVec().y, driver.sees("ui_btn_downstairs.png"),
                        driver.sees("TotalLayer"), driver.sees("GameReviveLayer"), driver.sees("TownsRootLayer"));
        return held;
    }

    /// Stairs seen from where he stands, with no cards waiting on them: the stairs button offers them.
    void seeStairs() {
        DataController::setNextTolmRewardIDs("");
        putStairs({9, 9});
        step(Direction::Up);
        ASSERT_TRUE(driver.sees("ui_btn_downstairs.png")) << driver.tree();
        ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    }
    /// The stairs button tapped, and the way down taken from the stairs' choice if it shows: he stands free on the
    /// next floor, or where he stood.
    void takeStairsByTheButton() {
        const int floor = game().getCurrentFloor();
        ASSERT_TRUE(driver.tap("ui_btn_downstairs.png")) << driver.tree();
        driver.wait(1);
        // Without cards he is asked whether to go down.
        if (driver.sees(TipsLayer::kOkPicture)) ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
        if (driver.sees("ui_btn_godownstairs.png")) ASSERT_TRUE(driver.tap("ui_btn_godownstairs.png"));
        const auto arrived = [floor] {
            return game().getCurrentFloor() != floor && run().getHero() &&
                   run().getHero()->getHeroStatus() == HERO_STATUS::Free;
        };
        if (!driver.until(arrived, 5)) driver.wait(0.5f);
    }

    /// The run's summary over the floor, as a return to town brings it.
    void awaitSummary() {
        ASSERT_TRUE(driver.until("TotalLayer")) << driver.tree();
        driver.wait(1);
    }
    /// Its button, which takes him home: the loading's steps run, or a box stands over the summary.
    void returnHome() {
        ASSERT_TRUE(driver.tap("ui_reward_btn_taptoreturn.png")) << driver.tree();
        driver.wait(1);
        if (!driver.until("TownsRootLayer", 3)) driver.wait(0.5f);
    }
    /// The hero fallen, his first revival spent, gives the run up from the screen that offers a revival.
    void giveUp() {
        if (driver.sees("ui_btn_gaming_dead_giveup.png")) ASSERT_TRUE(driver.tap("ui_btn_gaming_dead_giveup.png"));
        // The run's summing up comes first, tapped on as a player does; a give-up refused shows none.
        for (int taps = 0; taps < 20 && driver.sees("BlackTextLayer") && !driver.sees("LoadingLayer"); ++taps) {
            driver.tap(windowCentre());
            driver.wait(0.5f);
        }
        if (!driver.until([this] { return !driver.sees("LoadingLayer"); }, 5)) driver.wait(0.5f);
        driver.wait(1);
    }
    /// The fountain of the floors beside the hero, bumped into: its dialogue opens.
    void meetFountain() {
        ASSERT_TRUE(game().addGold(TOLM_MODE_NORMAL, 100));
        npcCell = besideHero();
        map().makeEventMonsterTransmitEventObject(npcCell, kFountain);
        ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
        step(Direction::Right);
        ASSERT_TRUE(driver.until("EventLayer")) << driver.tree();
        driver.wait(1);
    }
    static constexpr int kFountain = 2000001;
};

/// A refused hand-over closes the chest's question, and the goods stay owed in the save.
constexpr const char* kTheGoodsStayOwed = "the question closes; the goods stay owed";

const RunRefusal kRunRefusals[] = {
    {"a boost drunk in a run",
     [](RefusingSaveInARun& run) {
         run.gain(kGoldBoost, 2);
         ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
     },
     [](RefusingSaveInARun&) { bag().getGoldPointItem(kGoldBoost, false)->use({}, true); }},
    {"a golden touch",
     [](RefusingSaveInARun& run) {
         run.gain(RefusingSaveInARun::kTooth, 2);
         ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
         run.bumpInto(NpcId::kGoldenTouch);
         run.awaitInput();
         run.dragFromBag(RefusingSaveInARun::kTooth);
     },
     [](RefusingSaveInARun& run) { run.press("ui_goldenfinger_btn_goldenfinger.png"); }},
    {"an enchantment at the desk",
     [](RefusingSaveInARun& run) {
         run.gain(RefusingSaveInARun::kTooth, 3);
         run.gain(RefusingSaveInARun::kMoss, 2);
         ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
         run.bumpInto(NpcId::kEnchantment);
         run.awaitInput();
         for (const int id : {RefusingSaveInARun::kWornSword, RefusingSaveInARun::kTooth, RefusingSaveInARun::kMoss})
             run.dragFromBag(id);
     },
     [](RefusingSaveInARun& run) { run.press("btn_enchant_enchantconfirm.png"); }},
    {"a paid chest opened", [](RefusingSaveInARun& run) { run.putPaidChest(); },
     [](RefusingSaveInARun& run) { run.paidChest()->openIt({}); }},
    {"a paid chest's goods let go for a full bag", [](RefusingSaveInARun& run) { run.openPaidChestWithAFullBag(); },
     [](RefusingSaveInARun& run) { ASSERT_TRUE(run.driver.tap(TipsLayer::kDiscardPicture)); }, kNotSavedText,
     kTheGoodsStayOwed},
    {"a paid chest's goods taken once room is made",
     [](RefusingSaveInARun& run) {
         run.openPaidChestWithAFullBag();
         // He makes room in the bag, from which he comes back to the chest.
         const GoodsList held = bag().getGoodsVec(GOODS_TYPE::Equipment);
         ASSERT_TRUE(bag().destoryEqupmentOrItem(*std::ranges::find(held, false, &GoodsData::isWear)));
     },
     [](RefusingSaveInARun& run) { run.paidChest()->closeBagCallback(); }, kNotSavedText, kTheGoodsStayOwed},
    {"a stairs' first card taken", [](RefusingSaveInARun& run) { run.reachStairs("93001,250;90030,2"); },
     [](RefusingSaveInARun& run) {
         ASSERT_TRUE(run.driver.tap("ui_btn_godownstairs.png"));
         run.driver.wait(1);
     }},
    {"both of a stairs' cards taken for a video",
     [](RefusingSaveInARun& run) {
         run.reachStairs("5000001,1;90030,2");
         ASSERT_TRUE(run.driver.tap("ui_downstairs_card_01.png#1")) << run.driver.tree();
     },
     [](RefusingSaveInARun& run) {
         ASSERT_TRUE(run.driver.tap("ui_btn_godownstairs1.png"));
         run.driver.wait(1);
     }},
    {"a relic's goods bought with coupons", [](RefusingSaveInARun& run) { run.bumpRelic(); },
     [](RefusingSaveInARun& run) {
         ASSERT_TRUE(run.driver.tap("ui_btn_relic_buy.png"));
         // Fewer picks than it offers are asked about first.
         ASSERT_TRUE(run.driver.tap(TipsLayer::kOkPicture)) << run.driver.tree();
         run.driver.wait(1);
     }},
    {"a ware bought from the merchant for gold", [](RefusingSaveInARun& run) { run.meetMerchant(); },
     [](RefusingSaveInARun& run) { run.buyForGold(); }},
    {"an explorer hired", [](RefusingSaveInARun& run) { run.meetExplorer(); },
     [](RefusingSaveInARun& run) {
         ASSERT_TRUE(run.driver.tap("ui_explore_btn_achievement.png")) << run.driver.tree();
         run.driver.wait(0.5f);
     }},
    {"a revival given by a video", [](RefusingSaveInARun& run) { run.fallWithCoupons(); },
     [](RefusingSaveInARun& run) {
         ASSERT_TRUE(run.driver.tap("ui_btn_gaming_dead_free.png")) << run.driver.tree();
         run.driver.wait(1);
     }},
    {"a revival bought with coupons", [](RefusingSaveInARun& run) { run.fallWithCoupons(); },
     [](RefusingSaveInARun& run) {
         ASSERT_TRUE(run.driver.tap("ui_btn_gaming_dead_revival.png")) << run.driver.tree();
         run.driver.wait(1);
     }},
    {"the first revival, which is free", [](RefusingSaveInARun& run) { run.fall(true); },
     [](RefusingSaveInARun& run) {
         ASSERT_TRUE(run.driver.tap("ui_btn_gaming_dead_revival.png")) << run.driver.tree();
         run.driver.wait(1);
     }},
};

/// What happened on the floor whatever the save met, which the run's memory carries to its next save.
constexpr const char* kTheFightsGains = "the gold, the experience, the kill and the steps of the fight";
constexpr const char* kTheDeath = "the death and what it counts";
constexpr const char* kTheLoot = "the goods of the chest and what their finding counts";

/// The run's operations that only another program's hold on the save is tried with here: at a return to town a device
/// that refuses writes ends the game, and a fight's end or a death is no operation that such a device could refuse.
const RunRefusal kHeldInARun[] = {
    {"the stairs taken by their button", [](RefusingSaveInARun& run) { run.seeStairs(); },
     [](RefusingSaveInARun& run) { run.takeStairsByTheButton(); }},
    {"the summary's return to town",
     [](RefusingSaveInARun& run) {
         present(TotalLayer::create(nullptr));
         run.awaitSummary();
     },
     [](RefusingSaveInARun& run) { run.returnHome(); }},
    {"the return to town by wings",
     [](RefusingSaveInARun& run) {
         run.gain(kWingsGoodsId, 1);
         ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
         bag().getUseItem(kWingsGoodsId)->use([](bool) {}, true);
         ASSERT_TRUE(run.driver.tap(TipsLayer::kOkPicture)) << run.driver.tree();
         run.awaitSummary();
     },
     [](RefusingSaveInARun& run) { run.returnHome(); }},
    {"the return to town by the portal",
     [](RefusingSaveInARun& run) {
         run.put(run.besideHero(), OccupyType::ReturnPortal, 0);
         ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
         run.step(Direction::Right);
         run.awaitSummary();
     },
     [](RefusingSaveInARun& run) { run.returnHome(); }},
    {"a foe slain",
     [](RefusingSaveInARun& run) {
         run.makeHeroMighty();
         ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
     },
     [](RefusingSaveInARun& run) {
         run.putMonster(run.besideHero());
         run.step(Direction::Right);
         run.driver.wait(1.5f);
     },
     kNotSavedText, nullptr, kTheFightsGains},
    {"a chest's loot taken",
     [](RefusingSaveInARun& run) {
         run.putChest(run.besideHero());
         ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
     },
     [](RefusingSaveInARun& run) {
         run.step(Direction::Right);
         run.driver.wait(1.5f);
     },
     kNotSavedText, nullptr, kTheLoot},
    {"a death",
     [](RefusingSaveInARun&) {
         DataController::setFirstRebirth(false);
         game().isFirstRebirthRevive = false;
         ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
     },
     [](RefusingSaveInARun& run) {
         run.hero().beAttack(1'000'000, kNoDamage, ATTACK_TYPE::Pure, ATTACK_TYPE_LITTLE::None, false);
         ASSERT_TRUE(run.driver.until("GameReviveLayer")) << run.driver.tree();
         run.driver.wait(0.5f);
     },
     kNotSavedText, nullptr, kTheDeath},
    {"the fountain's wish paid for", [](RefusingSaveInARun& run) { run.meetFountain(); },
     [](RefusingSaveInARun& run) {
         if (!run.driver.sees("EventLayer")) {
             run.step(Direction::Right);
             ASSERT_TRUE(run.driver.until("EventLayer")) << run.driver.tree();
             run.driver.wait(1);
         }
         ASSERT_TRUE(run.driver.tap("Toss in 20 gold")) << run.driver.tree();
         run.driver.wait(1);
         // Leaving the dialogue applies the result that it shows.
         run.driver.tap(Vec2{20, 600});
         run.driver.wait(1);
     }},
    {"a run given up after a death", [](RefusingSaveInARun& run) { run.fall(false); },
     [](RefusingSaveInARun& run) { run.giveUp(); }},
};

/// Every row of the run's tables, as they are tried while another program holds the save.
std::vector<RunRefusal> runRowsUnderALock() {
    std::vector<RunRefusal> rows(std::begin(kRunRefusals), std::end(kRunRefusals));
    rows.insert(rows.end(), std::begin(kHeldInARun), std::end(kHeldInARun));
    return rows;
}

TEST_P(RefusingSaveInARun, ChangesNothingAndTellsThePlayerOnce) {
    refusedAndToldOnce(*this, GetParam(), [this] { return heldInTheRun(); });
}

INSTANTIATE_TEST_SUITE_P(, RefusingSaveInARun, testing::ValuesIn(kRunRefusals),
                         [](const auto& row) { return testName(row.param.name); });

/// The same operations with only their commit refused: what a rule reads back of its own writes before the commit is
/// then what it wrote, and memory must be put back all the same.
class RefusingTheCommitInARun : public RefusingSaveInARun {};

TEST_P(RefusingTheCommitInARun, ChangesNothingAndTellsThePlayerOnce) {
    refusedAndToldOnce(
        *this, GetParam(), [this] { return heldInTheRun(); }, Refusing::TheCommit);
}

INSTANTIATE_TEST_SUITE_P(, RefusingTheCommitInARun, testing::ValuesIn(kRunRefusals),
                         [](const auto& row) { return testName(row.param.name); });

/// The run's operations while another program holds the save, locked or writing: these and those that only a lock
/// refuses, as the return to town, which a device that refuses writes ends the game for.
class LockedSaveInARun : public RefusingSaveInARun {};

TEST_P(LockedSaveInARun, ChangesNothingAndTellsThePlayerOnce) {
    if (const char* why = waitingForAMend(kWaitingForAMend, Refusing::Locked, GetParam().name)) GTEST_SKIP() << why;
    refusedAndToldOnce(
        *this, GetParam(), [this] { return heldInTheRun(); }, Refusing::Locked);
}

INSTANTIATE_TEST_SUITE_P(, LockedSaveInARun, testing::ValuesIn(runRowsUnderALock()),
                         [](const auto& row) { return testName(row.param.name); });

class WriteLockedSaveInARun : public RefusingSaveInARun {};

TEST_P(WriteLockedSaveInARun, ChangesNothingAndTellsThePlayerOnce) {
    if (const char* why = waitingForAMend(kWaitingForAMend, Refusing::Writing, GetParam().name)) GTEST_SKIP() << why;
    refusedAndToldOnce(
        *this, GetParam(), [this] { return heldInTheRun(); }, Refusing::Writing);
}

INSTANTIATE_TEST_SUITE_P(, WriteLockedSaveInARun, testing::ValuesIn(runRowsUnderALock()),
                         [](const auto& row) { return testName(row.param.name); });

/// And while another program reads the save as the run's work is kept: it opens free, and only its commit is held.
class ReadLockedSaveInARun : public RefusingSaveInARun {};

TEST_P(ReadLockedSaveInARun, ChangesNothingAndTellsThePlayerOnce) {
    refusedAndToldOnce(
        *this, GetParam(), [this] { return heldInTheRun(); }, Refusing::Reading);
}

INSTANTIATE_TEST_SUITE_P(
    , ReadLockedSaveInARun,
    testing::ValuesIn(rowsNamed<RunRefusal>(
        runRowsUnderALock(),
        {"a golden touch", "an enchantment at the desk", "a relic's goods bought with coupons",
         "a revival bought with coupons", "the summary's return to town", "the return to town by wings",
         "the return to town by the portal", "a ware bought from the merchant for gold", "an explorer hired",
         "a boost drunk in a run", "a stairs' first card taken", "both of a stairs' cards taken for a video",
         "the first revival, which is free", "a foe slain", "a death", "a run given up after a death"})),
    [](const auto& row) { return testName(row.param.name); });

}  // namespace
