/*
 * Checks how TownsNPCManager chooses what each NPC has to say, keeps the list of accepted tasks,
 * and pays out and announces the features that tasks unlock. The first tests call the manager
 * directly and compare ids and stored strings; the later ones play the dialogues in the town
 * through the driver. A task goes from offer to accepted to goal met to handed in, and the NPC's
 * event id is worked out anew by a settlement or on entering the town. Tests therefore settle or
 * enter again after changing floors, chains or goals.
 */
#include "managers/town/TownsNPCManager.h"

#include <gmock/gmock.h>

#include <tuple>

#include "Layer/shell/LoadingLayer.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "managers/events/TolmEventManager.h"
#include "roles/hero/HeroManager.h"
#include "tests/support/AgreeingPlayer.h"
#include "tests/support/Player.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/TownTest.h"
#include "tests/support/WriteKills.h"

using namespace engine;
using enum TOWNS_NPC_TYPE;

namespace {

class NpcTasks : public TownTest {
protected:
    static TownsNPCManager& npcs() { return *TownsNPCManager::getInstance(); }

    // Works out the NPCs' events from the present state and returns the one that falls to this
    // NPC, with 0 for none.
    static int settled(TOWNS_NPC_TYPE npc) {
        EXPECT_TRUE(npcs().settlementNPCTaskData(LOADING_TYPE::KeepRun));
        return npcs().getNPCLocalTaskId(npc);
    }

    // The two lists run in parallel: the value at an index belongs to the key at the same index,
    // and a key may occur twice.
    static void setChains(std::vector<int> keys, std::vector<int> values) {
        TolmEventManager::getInstance()->eventChainKeys = std::move(keys);
        TolmEventManager::getInstance()->eventChainValues = std::move(values);
    }

    /// Walks up to an NPC, taps him and picks an answer.
    void talk(TOWNS_NPC_TYPE npc, std::string_view reply) {
        // Sartos and Amanda both stand at the Crack, told apart by their boxes, so the building
        // has to be turned to before the box is tapped.
        turnTo(npc == Laotaipo ? TOWNS_BUILDING::Shop : npc == Merlin ? TOWNS_BUILDING::Smithy : TOWNS_BUILDING::Crack);
        tapBox(npc == Amanda ? "bound_2" : npc == Merlin ? "bound_6" : "bound_1");
        driver.wait(0.5f);
        // A failed ASSERT leaves this helper and not the calling test, which goes on with its own
        // checks.
        ASSERT_TRUE(driver.tap(reply)) << driver.tree();
        driver.wait(1);
    }
    /// Takes an NPC's task, meets its goal and hands it in, with the game read anew from the save in between.
    void doTask(TOWNS_NPC_TYPE npc, const std::string& task, const std::function<void()>& meetGoal) {
        talk(npc, "I will do it");
        // Compares the whole list, and the end of the method expects it empty, so no other task
        // may be open when this is called.
        EXPECT_EQ(npcs().getNPCTaskIds(), std::vector{task});
        enterTown();
        EXPECT_EQ(npcs().getNPCLocalTaskId(npc), 0) << "the goal is not met yet";
        meetGoal();
        enterTown();
        talk(npc, "Thank you");
        EXPECT_TRUE(npcs().getNPCTaskIds().empty());
    }
};

}  // namespace

TEST_F(NpcTasks, AnNpcHoldsTheEventThatSuitsTheTasksChain) {
    EXPECT_EQ(settled(Sartos), 0);
    reachFloor(2);
    EXPECT_EQ(settled(Sartos), 2800001);
    // From here on just the chains differ between settlements. With 2800001 at 7 and 0 the next
    // event is 2800002, with 0 alone there is none, and with both events at 0 Sartos moves on to
    // 2800011, which carries the new-task mark.
    setChains({2800001, 2800001}, {7, 0});
    EXPECT_EQ(settled(Sartos), 2800002);
    setChains({2800001}, {0});
    EXPECT_EQ(settled(Sartos), 0);
    setChains({2800001, 2800002}, {0, 0});
    EXPECT_EQ(settled(Sartos), 2800011);

    EXPECT_EQ(npcs().getNPCTopSymbols("2800011"), kNewTaskMark);
    EXPECT_EQ(npcs().getNPCTopSymbols("2800012"), kCompleteTaskMark);
    EXPECT_EQ(npcs().getNPCTopSymbols("2810001"), "");
}

TEST_F(NpcTasks, AMetGoalComesBeforeTheDailyEventAndThatBeforeAnOffer) {
    reachFloor(1, 2);
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setDailyDuplicateSwitch(true));
    }
    // The flag true accepts the task and false hands it in. The NPC's events are stored as one
    // string joined by underscores with the most urgent first, here the daily event 2810001 before
    // the offer 2800001.
    EXPECT_TRUE(npcs().npcCompleteSettlement("1002", true, UNLOCK_FEATURES::None));
    EXPECT_EQ(DataController::getSartosTaskID(), "2810001_2800001");

    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setEndlessAchievementsDifficulty(1));
    }
    // Meeting the goal changes the save alone; the settlement then puts the completion event
    // 2800012 in front of the two others.
    settled(Sartos);
    EXPECT_EQ(DataController::getSartosTaskID(), "2800012_2810001_2800001");

    {
        const DBUtil::PreparingSave preparing;
        // With the daily dungeon's time set to now, the daily event drops out, and the hand-in
        // removes 2800012, so the offer 2800001 is what remains.
        ASSERT_TRUE(DataController::setDailyDuplicateTime(DataController::getNetworkTime()));
    }
    EXPECT_TRUE(npcs().npcCompleteSettlement("1002", false, UNLOCK_FEATURES::None));
    EXPECT_EQ(DataController::getSartosTaskID(), "2800001");
    EXPECT_TRUE(npcs().getNPCTaskIds().empty());
}

TEST_F(NpcTasks, ABossCountsEvenIfItsIdLiesInsideAnothers) {
    // As the dialogue and the run's commit keep them.
    const DBUtil::PreparingSave preparing;
    EXPECT_TRUE(npcs().addNPCTask("1010"));
    // The digits 5001 lie inside 150012, so a plain substring search would take the boss for dead.
    // Ids have to be compared whole, between the underscores.
    EXPECT_TRUE(npcs().addKillBossIds("150012"));
    EXPECT_EQ(settled(Laotaipo), 0);
    EXPECT_TRUE(npcs().addKillBossIds("5001"));
    // Adding a known id again succeeds but stores nothing new, so the string holds 5001 once.
    EXPECT_TRUE(npcs().addKillBossIds("5001"));
    EXPECT_EQ(DataController::getIsKillBossIds(), "150012_5001");
    EXPECT_EQ(settled(Laotaipo), 2800202);
}

TEST_F(NpcTasks, ABuildingHasOneEntryWhichOnlyAHandInReplaces) {
    // An entry is the building's number, a bar and a state. 5|receive is dropped because building
    // 5 already has an entry, while 2|complete takes the place of 2|receive. Removal goes by the
    // number alone.
    for (const char* entry : {"1|receive", "5|dailyComplete", "5|receive", "2|receive", "2|complete"})
        npcs().addNPCTaskSceneID(entry);
    EXPECT_EQ(npcs().getNPCTaskSceneID(), (std::vector<std::string>{"1|receive", "5|dailyComplete", "2|complete"}));
    npcs().removeNPCTaskSceneID("1");
    EXPECT_EQ(npcs().getNPCTaskSceneID(), (std::vector<std::string>{"5|dailyComplete", "2|complete"}));
}

TEST_F(NpcTasks, TheDailyDungeonPaysOnceAndTheExpeditionsEveryTime) {
    const int entries = GameController::getEndlessScore();
    // Both features are unlocked twice. The dungeon's 3 entries are added once, as its switch is
    // already on the second time, while the expeditions pay 50 diamonds on each call, 100 in
    // total.
    for (int time = 0; time < 2; ++time) {
        EXPECT_TRUE(npcs().unlockFeatures(UNLOCK_FEATURES::DailyDungeon));
        EXPECT_TRUE(npcs().unlockFeatures(UNLOCK_FEATURES::PetExpedition));
    }
    EXPECT_TRUE(DataController::getDailyDuplicateSwitch());
    EXPECT_TRUE(DataController::getPetExploreSwitch());
    EXPECT_EQ(GameController::getEndlessScore(), entries + 3);
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 100);
    // Allows 3.6 seconds for each of the four unlock calls, after which no announcement may be
    // left waiting.
    driver.wait(4 * 3.6f);
    EXPECT_TRUE(npcs().unlockShowQueue.empty());
}

TEST_F(NpcTasks, AHandedInTaskLeavesTheListWithItsFeatureAndItsRewardOrNotAtAll) {
    ASSERT_TRUE(npcs().npcCompleteSettlement("1001", true, UNLOCK_FEATURES::None));
    // Reads the task list, the feature's switch and the entries together, so that a half-finished
    // hand-in equals neither the state before nor the one after.
    const auto saved = [] {
        return std::tuple(DataController::getNewTaskString(), DataController::getDailyDuplicateSwitch(),
                          GameController::getEndlessScore());
    };
    const auto before = saved();
    const auto after = std::tuple(std::string(), true, std::get<2>(before) + 3);
    ASSERT_EQ(std::get<0>(before), "1001");
    ASSERT_FALSE(std::get<1>(before));

    AgreeingPlayer player;
    serveNotices(&player);
    {
        const RefusedWrites full;
        EXPECT_FALSE(npcs().npcCompleteSettlement("1001", false, UNLOCK_FEATURES::DailyDungeon));
        // Unlocking without a hand-in must fail in the same way, which is why the player is told
        // twice.
        EXPECT_FALSE(npcs().unlockFeatures(UNLOCK_FEATURES::DailyDungeon));
    }
    serveNotices(nullptr);
    EXPECT_THAT(player.told, testing::ElementsAre(localText(kNotSavedText), localText(kNotSavedText)));
    EXPECT_TRUE(npcs().unlockShowQueue.empty()) << "nothing is announced";
    EXPECT_EQ(saved(), before);

    // A cut at any write must leave the save wholly before or wholly after the hand-in, for
    // instance never with the task gone but the dungeon still shut.
    const int kills = killAtEveryWrite(
        [] { EXPECT_TRUE(npcs().npcCompleteSettlement("1001", false, UNLOCK_FEATURES::DailyDungeon)); },
        [&] { return saved() == before || saved() == after; });
    EXPECT_GE(kills, 1);
    EXPECT_TRUE(npcs().npcCompleteSettlement("1001", false, UNLOCK_FEATURES::DailyDungeon));
    EXPECT_EQ(saved(), after);
}

TEST_F(NpcTasks, UnlocksAreAnnouncedInTurnAndAlsoAfterASceneChangeCutOneShort) {
    EXPECT_TRUE(npcs().unlockFeatures(UNLOCK_FEATURES::Home));
    EXPECT_TRUE(npcs().unlockFeatures(UNLOCK_FEATURES::MonsterCards));
    // At 2.8 seconds the first text is up and the second still waits; at 4.3 seconds they have
    // changed places.
    driver.wait(2.8f);
    EXPECT_TRUE(driver.sees(localText(514030)));
    EXPECT_FALSE(driver.sees(localText(560032)));
    driver.wait(1.5f);
    EXPECT_FALSE(driver.sees(localText(514030)));
    EXPECT_TRUE(driver.sees(localText(560032)));

    // Replacing the scene cuts off the announcement on show. If the queue went on waiting for its
    // end, the next unlock would not appear within the second allowed here.
    driver.show(Node::create());
    EXPECT_TRUE(npcs().unlockFeatures(UNLOCK_FEATURES::Home));
    EXPECT_TRUE(driver.until(localText(514030), 1));
}

TEST_F(NpcTasks, SartosOpensTheDailyDungeonForTheHeroWhoReachesFloorTen) {
    reachFloor(2);
    enterTown();
    talk(Sartos, "I will do it");
    EXPECT_EQ(npcs().getNPCTaskIds(), std::vector<std::string>{"1001"});
    EXPECT_EQ(front().getChildByTag(666), nullptr);

    reachFloor(10);
    enterTown();
    talk(Sartos, "Thank you");
    EXPECT_TRUE(DataController::getDailyDuplicateSwitch());
    EXPECT_TRUE(driver.sees(localText(700125)));
    answer(true);

    talk(Sartos, "Take them");
    answer(true);
    EXPECT_EQ(GameController::getEndlessScore(), 6);
    EXPECT_EQ(npcs().getNPCLocalTaskId(Sartos), 2800011);
}

TEST_F(NpcTasks, SartosSecondTaskOpensTheRunesAndTheGuidePointsAtTheBag) {
    constexpr int kRunesGuide = 1000030;
    reachFloor(2);
    enterTown();
    doTask(Sartos, "1001", [] { reachFloor(10); });
    answer(true);
    // The daily event comes before a new offer, so it has to be dealt with before Sartos will
    // offer 1002.
    talk(Sartos, "Take them");
    answer(true);

    // Marks the guide as not finished, so that unlocking the runes can bring it up.
    DataController::setIsFinishGuide(kRunesGuide, false);
    {
        // The goal is a bare write to the save in the middle of the task, so the preparing scope
        // is open around the whole of it.
        const DBUtil::PreparingSave preparing;
        doTask(Sartos, "1002", [] { EXPECT_TRUE(DataController::setEndlessAchievementsDifficulty(1)); });
    }
    EXPECT_TRUE(DataController::getRunesSwitch());
    EXPECT_EQ(game().getRunesScore(TOLM_MODE_NORMAL), 100);
    EXPECT_TRUE(driver.sees("NoviceGuideLayer"));
}

TEST_F(NpcTasks, AmandasOfferCanWaitAndHerSecondTaskOpensTheExpeditions) {
    reachFloor(10);
    enterTown();
    // Declining leaves the list empty and the offer standing, as doTask can accept it right after.
    talk(Amanda, "Not now");
    EXPECT_TRUE(npcs().getNPCTaskIds().empty());
    doTask(Amanda, "1003", [] { reachFloor(15); });

    {
        const DBUtil::PreparingSave preparing;
        // The second task is put on the list directly, without its offer; reaching floor 30 meets
        // its goal, and the talk hands it in.
        EXPECT_TRUE(npcs().addNPCTask("1009"));
    }
    reachFloor(30);
    enterTown();
    talk(Amanda, "Thank you");
    EXPECT_TRUE(DataController::getPetExploreSwitch());
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 50);
}

TEST_F(NpcTasks, LaotaipoOffersTheHouseOnceTheFirstBossIsDead) {
    HeroManager::getInstance()->nowLevel = 8;
    // The level is set in memory and the town is not entered again before the talk, so the
    // settlement is run by hand to put the offer in place.
    settled(Laotaipo);
    doTask(Laotaipo, "1010", [] {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(npcs().addKillBossIds("5001"));
    });
    EXPECT_TRUE(DataController::getHomeSwitch());
    Player(driver).readOn();
    tapBox("bound_1");
    tapBox("toucharea_soleft");
    EXPECT_TRUE(driver.sees("HeroHomeOutSideRoomRootLayer"));
}

TEST_F(NpcTasks, MerlinOpensTheCardsAtFloorFortyAndHasNothingMoreToAsk) {
    reachFloor(20);
    enterTown();
    doTask(Merlin, "1011", [] { reachFloor(40); });
    EXPECT_TRUE(DataController::getCardSwitch());
    enterTown();
    EXPECT_EQ(npcs().getNPCLocalTaskId(Merlin), 0);

    // With no task there is no reply to pick, so the test taps the box itself instead of using
    // talk.
    turnTo(TOWNS_BUILDING::Smithy);
    tapBox("bound_6");
    EXPECT_TRUE(driver.sees("MonsterCardRootLayer")) << "with no task, Merlin shows the cards";
}
