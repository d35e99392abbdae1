#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Table.h"
#include "engine/scene/Node.h"
#include "foundation/Answers.h"
#include "foundation/GameModes.h"
#include "managers/achievements/AchieveEntity.h"
#include "state/StoredManager.h"

namespace achievements {
struct Hook;
}

/// A banner in the line of those that drop in above the middle of the window: waiting for its turn, and then shown
/// while its animation plays. The unlock popups go on the running scene. Another feature's banner goes on a node of its
/// own, and is dropped when that node is gone before its turn.
class ShowAchieveView : public engine::Node {
public:
    using Start = std::function<void(ShowAchieveView& banner)>;

    static ShowAchieveView* create() { return engine::make<ShowAchieveView>(); }
    /// `start` plays the banner once it stands on `stage`, and marks it finished when it has played.
    static ShowAchieveView* createOn(engine::Node* stage, int zOrder, Start start);
    ~ShowAchieveView() override { finished = true; }

    bool started = false;
    bool finished = false;
    /// The achievement that an unlock popup announces.
    int achievementId = 0;

    engine::WeakRef<engine::Node> stage;
    int stageZOrder = 0;
    Start start;
};

/// Counts the player's feats and announces those that reach their goal.
///
/// Progress lives in "table_Achievement" and its run copy. Out of a run every hook writes at once; in a run the
/// changes wait for the commit into the run copy, which only a return to town alive makes permanent. A few hooks
/// write both tables at once, so that what they count survives a lost run.
class AchievementManager : public StoredManager {
public:
    using Entries = std::map<int, engine::RefPtr<AchieveEntity>>;

    static constexpr int popupTag = 100;

    static AchievementManager* getInstance();

    // Tables and the run cycle (AchievementStore.cpp)

    [[nodiscard]] bool initTable();
    [[nodiscard]] bool updateTable();
    [[nodiscard]] bool dropTable();
    void updateData(bool fromRunCopy);
    [[nodiscard]] bool commitDataToDB();
    void switchToWriteToTemp(bool on) { writeToTemp = on; }
    void switchToWriteToDb(bool on) { writeToDb = on; }
    [[nodiscard]] bool copyOfficialToTemp();
    [[nodiscard]] bool saveTempToOfficial();

    // Entries, in ascending order of their ids (AchievementStore.cpp)

    /// Refills the entries first from the table in use when asked to, or when there are none.
    const Entries& getAllAchieveEntity(bool reload);
    const Entries& getAllAchieveEntityFromDB(bool fromRunCopy);
    /// New entries from the configuration, with no progress.
    std::vector<engine::RefPtr<AchieveEntity>> getAllAchieveEntityFromPlist();
    engine::Table getAchieveDictionary();
    /// The update of one entry's progress; empty for none.
    std::string makeAchieveSQL(const AchieveEntity* entry, bool toRunCopy) const;
    /// Keeps the collected mark in both tables at once, whatever the switches say; false when it could not.
    [[nodiscard]] bool setIsGotRewards(int achievementId, bool got);
    /// A row of the table in use, with its id, name, goal and progress; null when there is none.
    AchieveEntity* doGetAchieveFromDBFunc(int achievementId);

    // Collecting (AchievementStore.cpp)

    enum class [[nodiscard]] Collection{Collected, NotWaiting, NotSaved, Held, Unreadable};
    /// Collects the reward of a finished achievement: its coins to the normal mode's gold and its diamonds, with
    /// the collected mark, in one commit. Unless it answers Collected, nothing has changed; while the save cannot be
    /// read the player is told so, and it answers Unreadable. Held: another program held the save against its commit.
    [[nodiscard]] Collection collectReward(int achievementId);

    // Totals (AchievementStore.cpp)

    int getMaxKillMonsters();
    int getMaxEnterFloors();
    int getMaxCoins();
    int getMaxEquipLV();
    /// The points of the collected achievements.
    int getMaxAchievePoints();
    /// Whether a finished achievement waits to be collected.
    bool haveUnGotAchieve();
    /// Whether its reward has been collected.
    bool judgeAchieveComplete(int achievementId);
    /// Whether it has reached its goal, collected or not.
    bool isAchieveFinished(int achievementId);

    // Unlock popups (AchievementHooks.cpp, AchievementPopups.cpp)

    void showAchieve(AchieveEntity* entry);
    void doShowAchieveFunc(float seconds);
    void updateAchieveSeq();
    /// Lines up another feature's banner that drops in where the unlock popups do: it starts at once when none shows
    /// or waits before it and nothing keeps them back, and otherwise in its turn.
    void queueBanner(ShowAchieveView* banner);
    /// No banner starts while `screen` is shown: what it draws lies where they drop in.
    void keepBannersBackWhile(engine::Node* screen);
    /// Forgets the unlock popups that still wait their turn, for a save made outside play, whose achievements were
    /// reached long before it is shown.
    void forgetWaitingPopups();
    /// Forgets the unlock popups still waiting whose achievement no longer stands at its goal: what they announce went
    /// back with an operation that the save did not keep.
    void forgetPopupsOfGoalsNotReached();
    /// The achievements whose unlock popups wait their turn.
    std::vector<int> waitingPopups() const;

    /// Advances one entry by a step (a negative value) or to a value, if higher; null when there is no such entry.
    AchieveEntity* doAchieveFunc(int achievementId, int value);

    // Fights (AchievementHooks.cpp)

    void doAchieveKillMonster();
    void doAchieveKillSpecifyMonster(int monsterId);
    void doAchieveKillSpecifyMonsterTwo(int monsterId);
    void doAchieveKillBoss();
    void doAchieveKillSpecifyBoss(int bossId, TOLM_DIFFICULTY difficulty);
    void doAchieveSpecialKillBoss(int achievementId);
    void doAchieveDeadTimes();
    /// The deaths as memory counts them, into the permanent table: the run's commit and a run let go keep the deaths
    /// whose own write the save refused, since a run copy is carried home only with a run that comes back.
    [[nodiscard]] bool keepDeaths();

    // Progress (AchievementHooks.cpp)

    void doAchieveLevel(int level);
    void doAchieveEnterTolm();
    void doAchieveEnterNextFloor();
    void doAchieveUnlockDiffculty2();
    void doAchieveUnlockDiffculty3();
    void doAchieveUnlockDiffculty4();
    void doAchieveFinishAllLevel();
    void doAchieveUnlockDreamDiffculty1();
    void doAchieveUnlockDreamDiffculty2();
    void doAchieveCompleteMission();
    void doAchieveCollectDrama(int achievementId);
    void doAchieveCartoon1();

    // Finds (AchievementHooks.cpp)

    void doAchieveCollectCoins(int amount);
    void doAchieveOpenGoldenBox();
    void doAchieveOpenWoodenBox();
    void doAchieveOpenItemBox();
    void doAchieveOpenMaterialBox();
    void doAchieveOpenCoinBag();
    void doAchieveGetRune();
    void doAchieveOpenSecretRoom();
    void doAchieveDigWall();
    void doAchieveTolmFishing();

    // Equipment (AchievementHooks.cpp)

    void doAchieveGetGoldenEquip();
    void doAchieveGetDarkGoldenEquip();
    void doAchieveGetSpecialEquip(int achievementId);
    void doAchieveEquipLV(int qualitySum);
    void doAchieveIntensifyEquip(int level);
    void doAchieveIntensifyMaxEquip();
    void doAchieveEnchantingTimes();
    void doAchieveGoldPointing();

    // The player and the world outside (AchievementHooks.cpp)

    void doAchieveRabbitPetExplore();
    void doAchieveLoginTimes();
    void doAchieveFirstPay();
    void doAchieveShare();
    /// Counts the rating two seconds later, when the player has had time to leave for the store.
    void doAchieveGiveComment();
    void selDoAchieveGiveComment(float seconds);

    bool writeToTemp = false;
    bool writeToDb = true;

    // Its steps of the save cycle
    void createTables() override { notActedOn(initTable(), "transaction"); }
    void upgradeTables() override { notActedOn(updateTable(), "transaction"); }
    void dropTables() override { notActedOn(dropTable(), "transaction"); }
    void loadForTown(TOLM_MODE) override { updateData(false); }
    void loadForRun(TOLM_MODE, bool fromRunCopy) override { updateData(fromRunCopy); }
    void useRunTables(bool on) override { switchToWriteToTemp(on); }
    void writeThrough(bool on) override { switchToWriteToDb(on); }
    bool enterRun(TOLM_MODE) override { return copyOfficialToTemp(); }
    /// The deaths go into the permanent table as well, where their own write may have been refused.
    bool commitToSave(TOLM_MODE) override { return commitDataToDB() && keepDeaths(); }
    void carryHome(TOLM_MODE) override { notActedOn(saveTempToOfficial(), "transaction"); }

private:
    AchievementManager();

    /// Moves the hook's entries by one, or up to `value`, and writes them as its mode says; answers whether the
    /// save took the write.
    [[nodiscard]] bool count(const achievements::Hook& hook, int value = -1);
    void advance(const achievements::Hook& hook, int value = -1);
    [[nodiscard]] bool write(const std::vector<AchieveEntity*>& advanced, bool toBothTables);
    /// The progress of one entry, from the database while writing through.
    int totalOf(int achievementId);
    [[nodiscard]] bool seedMissingRows();
    /// Lets a commit find the row of an achievement without reading the whole table.
    [[nodiscard]] bool indexById();
    /// Puts the marks of what the last commit sent back on, unless nothing has been rolled back since.
    void markAgainWhatAnUndoneCommitSent();

    /// The entries whose progress the last commit sent, and the state of the file that it found: the commit around
    /// them may yet be rolled back, and their marks must then stand again.
    struct SentProgress {
        std::vector<int> ids;
        std::uint64_t epoch = 0;
        const void* connection = nullptr;
    } lastSent_;

    void startNextBanner();
    bool bannersKeptBack();

    std::vector<engine::RefPtr<ShowAchieveView>> popupQueue;
    std::vector<engine::WeakRef<engine::Node>> bannerKeepers_;
    Entries achieveDict;
};

/// The row reader of an achievement's row (`DBUtil::getDataInfo`): adds the row, each column's text by its name, to
/// the list at `rows`.
int select_achievement_callback(void* rows, int columnCount, char** values, char** columnNames);
