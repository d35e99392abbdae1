/*
 * Plays the enchanting desk met during a dungeon run. The fixture stocks the bag and opens the
 * desk; the tests drag the worn sword and materials into it, fix the random draw and press the
 * button. They then compare MP, materials, enchantment and counters. The rule behind most of them
 * is that price, result and counting belong together, even if the game is killed, sent to the
 * background or refused a write.
 */
#include "foundation/CommonTexts.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/tasks/NewTaskManager.h"
#include "managers/tasks/TaskRules.h"
#include "state/StoredManager.h"
#include "tests/Layer/workshops/WorkshopTest.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/WriteKills.h"

using namespace engine;

namespace {

class EnchantmentDesk : public DungeonWorkshopTest {
protected:
    static constexpr const char* kButton = "btn_enchant_enchantconfirm.png";
    // The price grows with the filled slots: two materials cost 14 MP.
    static constexpr int kMpPerMaterial = 7;
    static constexpr const char* kEnchantsTask = "3007";

    // The goods are in the bag before the desk opens. The flint is locked, which should keep it
    // out of the slots.
    EnchantmentDesk() {
        gain(kTooth, 3);
        gain(kMoss, 2);
        gain(kFlint, 1)->setLock(true);
        bumpInto(NpcId::kEnchantment);
        awaitInput();
    }

    // The slots lie 88 apart, at x 270, 358 and 446.
    Vec2 slotPlace(int index) { return {270 + 88 * index, 944}; }

    // Reads the slots from what is drawn: a goods view whose cell covers a slot's place gives its
    // id, and a slot without one stays 0.
    std::array<int, 3> materials() {
        std::array<int, 3> ids{};
        for (Node* node : driver.shownNodes()) {
            const auto* cell = dynamic_cast<GoodsView*>(node);
            for (int i = 0; cell && i < 3; ++i) {
                if (cell->getCellRect().contains(slotPlace(i))) ids[i] = cell->getGoodsData()->goods_id;
            }
        }
        return ids;
    }

    // Null as long as the sword carries no enchantment. It needs the sword in the bag, as the
    // result of held() is not checked.
    static const BaseData* enchantment() { return held(kWornSword)->asEquipment()->plusData; }

    /// Hands out a daily task that counts enchantments.
    static void countEnchantments() {
        // Tests that expect a count of 0 or more call this first, since counted() gives -1 without
        // the task.
        NewTaskManager& tasks = *NewTaskManager::getInstance();
        const std::shared_ptr<NewTaskData> task =
            tasks.setNewTaskData({kEnchantsTask, tasks.taskConfig[kEnchantsTask]});
        task->taskID = kEnchantsTask;
        tasks.dailyTaskDatas = {task};
        tasks.refreshTaskCompletionProgress(NewTaskData::Daily, tasks.dailyTaskDatas);
    }

    /// The enchantments that the daily task has counted, as its list's text keeps them; -1 without the task.
    static int counted() {
        const auto entries = task_rules::readEntries(NewTaskManager::getInstance()->dailyTasks);
        const auto entry = std::ranges::find(entries, std::string(kEnchantsTask), &task_rules::Entry::id);
        return entry == entries.end() ? -1 : entry->progress;
    }
};

TEST_F(EnchantmentDesk, AHitIsPaidOnceAndSavedEvenWhenTheApplicationLeavesInMidAnimation) {
    for (const int id : {kWornSword, kTooth, kMoss}) dragFromBag(id);
    const int mp = hero().getMp();
    // A draw of 0 makes the attempt a hit, one of 99 a miss.
    alwaysDraw(0);
    press(kButton);
    // The price is due with the press, before the animation ends; leaving in between must neither
    // refund it nor take it twice.
    EXPECT_EQ(hero().getMp(), mp - 2 * kMpPerMaterial);
    visitBackground();
    awaitInput();
    EXPECT_EQ(materials(), (std::array<int, 3>{}));
    EXPECT_FALSE(driver.sees(kButton));
    close();
    EXPECT_EQ(std::pair(stackSize(kTooth), stackSize(kMoss)), std::pair(2, 1));

    // Gives up the fixed draw, so that the resumed run does not get 0 for everything.
    engine::random::setSource({});
    killAndResume();
    ASSERT_TRUE(enchantment());
    EXPECT_FALSE(enchantment()->makeAttrDesArr().empty());
    EXPECT_EQ(std::pair(stackSize(kTooth), stackSize(kMoss)), std::pair(2, 1));
}

/// What a restarted game finds of an enchantment of the worn sword with a tooth and a moss.
struct Enchanted {
    bool enchanted;
    int mp, teeth, moss;
    int counted;  ///< by the daily task of enchantments

    // Comparing all members at once lets the kill test accept only a whole state. MP taken without
    // an enchantment, for example, equals neither before nor after.
    bool operator==(const Enchanted&) const = default;
};

TEST_F(EnchantmentDesk, AKillAtAnyWriteLeavesTheMpAndMaterialsTakenExactlyWhenTheEnchantmentIsThereAndCounted) {
    countEnchantments();
    // Stores the starting state, so that a kill at the very first write finds it and not an older
    // one.
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    for (const int id : {kWornSword, kTooth, kMoss}) dragFromBag(id);
    const Enchanted before{false, hero().getMp(), 3, 2, 0};
    const Enchanted after{true, before.mp - 2 * kMpPerMaterial, 2, 1, 1};

    const int kills = killAtEveryWrite(
        [this] {
            alwaysDraw(0);
            press(kButton);
            awaitInput();
        },
        [before, after] {
            // What a run continued after the kill reads, and the tasks' row, which has no copy for the run.
            saveCycle::loadForRun(kNormal, true);
            // The tasks in memory are dropped and read again, so that counted() tells what was
            // stored.
            NewTaskManager::getInstance()->revertData();
            NewTaskManager::getInstance()->readSqlData(kNormal);
            const Enchanted found{enchantment() != nullptr, hero().getMp(), stackSize(kTooth), stackSize(kMoss),
                                  counted()};
            const bool whole = found == before || found == after;
            EXPECT_TRUE(whole) << "enchanted " << found.enchanted << ", mp " << found.mp << ", teeth " << found.teeth
                               << ", moss " << found.moss << ", counted " << found.counted;
            return whole;
        });
    // Guards against a run without any kill, in which nothing would have been checked.
    EXPECT_GE(kills, 1);
}

TEST_F(EnchantmentDesk, AnEnchantmentThatTheSaveCannotKeepIsToldAndLeavesTheDeskAsItWas) {
    countEnchantments();
    // The achievement is watched along with the daily task, as both must stay put when the attempt
    // is not kept.
    const auto enchantings = [] {
        return AchievementManager::getInstance()->getAllAchieveEntity(false).at(219001)->curValue;
    };
    const int achieved = enchantings();
    for (const int id : {kWornSword, kTooth, kMoss}) dragFromBag(id);
    const int mp = hero().getMp();
    alwaysDraw(0);
    {
        // Only the press meets the refusing save, so the second press below can succeed.
        const RefusedWrites full;
        press(kButton);
    }
    EXPECT_TRUE(says(kNotSavedText));
    confirmBox();
    EXPECT_FALSE(enchantment());
    EXPECT_EQ(hero().getMp(), mp);
    EXPECT_EQ(materials(), (std::array{kTooth, kMoss, 0}));
    EXPECT_EQ(std::pair(counted(), enchantings()), std::pair(0, achieved));
    EXPECT_TRUE(driver.sees("ui_enchant_enchantinfo_enable.png")) << "the offer stands";

    // The sword and the materials are still in place, so the same offer works without dragging
    // them again. It is paid and counted once, not twice.
    press(kButton);
    awaitInput();
    EXPECT_TRUE(enchantment());
    EXPECT_EQ(hero().getMp(), mp - 2 * kMpPerMaterial);
    EXPECT_EQ(std::pair(counted(), enchantings()), std::pair(1, achieved + 1));
    close();
    EXPECT_EQ(std::pair(stackSize(kTooth), stackSize(kMoss)), std::pair(2, 1));
}

TEST_F(EnchantmentDesk, AMissStillCostsAndTooLittleMpForbidsTheNextTry) {
    // Brings the MP to 2 * 7 - 1 = 13, enough for one material; after the miss 6 are left, one
    // short of the next.
    hero().addMp(2 * kMpPerMaterial - 1 - hero().getMp(), false);
    for (const int id : {kWornSword, kTooth}) dragFromBag(id, kOnNpc);
    alwaysDraw(99);
    press(kButton);
    awaitInput();
    EXPECT_FALSE(enchantment());
    EXPECT_EQ(stackSize(kTooth), 2);
    EXPECT_TRUE(says(700002));

    dragFromBag(kTooth);
    EXPECT_TRUE(says(521031));
    EXPECT_FALSE(driver.sees(kButton));
    EXPECT_FALSE(driver.sees("ui_enchant_enchantinfo_enable.png"));
}

TEST_F(EnchantmentDesk, EveryPieceIsEitherInASlotOrInTheBag) {
    dragFromBag(kFlint);
    for (int i = 0; i < 3; ++i) dragFromBag(kTooth);
    dragFromBag(kMoss);
    // The locked flint was refused and the moss found no free slot.
    EXPECT_EQ(materials(), (std::array{kTooth, kTooth, kTooth}));
    EXPECT_FALSE(inGrid(kTooth));

    // Dropped on a filled slot, the moss takes the tooth's place and the tooth goes back to the
    // bag.
    dragFromBag(kMoss, slotPlace(2));
    driver.drag(slotPlace(1), kOnBag);
    driver.drag(slotPlace(0), slotPlace(1));
    // The last drag, from slot 0 to the empty slot 1, leaves the tooth where it was. One tooth and
    // one moss lie in slots, so the grid shows 3 - 1 = 2 and 2 - 1 = 1.
    EXPECT_EQ(materials(), (std::array{kTooth, 0, kMoss}));
    EXPECT_EQ(std::pair(shownInGrid(kTooth), shownInGrid(kMoss)), std::pair(2, 1));

    driver.enterBackground();
    EXPECT_EQ(std::pair(shownInGrid(kTooth), shownInGrid(kMoss)), std::pair(3, 2));
    driver.enterForeground();
    // Leaving for the background put the pieces back in the grid; on return they fill the slots
    // from the first on, so the gap is gone.
    EXPECT_EQ(materials(), (std::array{kTooth, kMoss, 0}));
    EXPECT_EQ(std::pair(shownInGrid(kTooth), shownInGrid(kMoss)), std::pair(2, 1));

    driver.back();
    visitBackground();
    driver.wait(1);
    // Closing and then leaving must give the pieces back once, not twice.
    EXPECT_EQ(std::pair(stackSize(kTooth), stackSize(kMoss)), std::pair(3, 2));
}

TEST_F(EnchantmentDesk, PiecesInTheSlotsStayInTheBagThatTheRunSaves) {
    for (const int id : {kWornSword, kTooth, kTooth, kMoss}) dragFromBag(id);
    // Slots only take pieces out of the grid's view; the stacks stay whole until an enchantment is
    // paid, so a commit now loses nothing.
    EXPECT_EQ(std::pair(stackSize(kTooth), stackSize(kMoss)), std::pair(3, 2));
    // As any commit of the run while they lie there, the play-time limit's among them.
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    killAndResume();
    EXPECT_EQ(std::pair(stackSize(kTooth), stackSize(kMoss)), std::pair(3, 2));
}

TEST_F(EnchantmentDesk, ADragIsCalledOffByTheBackgroundAndByTheBackKey) {
    dragFromBag(kTooth);
    // The background comes first, as the second pass needs the tooth still in slot 0.
    for (const bool leaves : {true, false}) {
        input::touchBegan(slotPlace(0));
        input::touchMoved(kOnBag);
        leaves ? visitBackground() : driver.back();
        driver.wait(0.2f);
        // The finger lifts after the drag was called off, so this release over the bag must move
        // nothing.
        input::touchEnded(kOnBag);
        if (leaves) EXPECT_EQ(shownInGrid(kTooth), 2) << "the piece lies in its slot again";
        EXPECT_EQ(stackSize(kTooth), 3);
    }
}

}  // namespace
