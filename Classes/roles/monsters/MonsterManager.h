#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Table.h"
#include "foundation/Answers.h"
#include "foundation/MonsterTables.h"
#include "state/StoredManager.h"

class MonsterBase;

/// A monster that the player has fought, and on which difficulties.
struct Struct_KnownMonster {
    int monsterId = 0;
    /// 1 when it was met on that difficulty, else 0.
    int difficulty1 = 0;
    int difficulty2 = 0;
    int difficulty3 = 0;
    int difficulty4 = 0;
};

/// The factory of all monsters, and the record of those met for the monster book.
class MonsterManager : public StoredManager {
public:
    static MonsterManager* getInstance();

    // Creation (MonsterManager.cpp). A monster is handed out unowned, and is null when the tables do not describe it.

    /// The attribute table of a mode and difficulty, read on first use and kept; it tests false when the pair has none.
    static engine::Table getMonsterDictionary(TOLM_MODE mode, TOLM_DIFFICULTY difficulty);
    MonsterBase* createMonster(TOLM_MODE mode, int id, TOLM_DIFFICULTY difficulty, int eliteLevel);
    /// A monster of a floor event or of the endless mode: base values for the stage, scaled by its own percentages.
    MonsterBase* createEventMonster(int id, TOLM_DIFFICULTY difficulty, int floor, bool flag, int eliteLevel);
    /// One monster of every id in the table, ids ascending.
    std::vector<engine::RefPtr<MonsterBase>> getAllMonsters(TOLM_MODE mode, TOLM_DIFFICULTY difficulty,
                                                            bool flag = false);
    /// 0 when the id is no event monster.
    int getEventMonsterSoundIDByMonsterID(int id) const;

    // Special ids (MonsterManager.cpp).

    /// They look like chests.
    static constexpr std::span<const int> treasureMonsterIDs = special_monsters::treasureMonsterIDs;
    /// They are unseen until woken.
    static constexpr std::span<const int> triggerMonsterIDs = special_monsters::triggerMonsterIDs;
    /// They have a second skeleton, which stays on the floor.
    static constexpr std::span<const int> branchMonsterIDs = special_monsters::branchMonsterIDs;
    static constexpr std::span<const int> additionalAnimMonsterIDs = special_monsters::additionalAnimMonsterIDs;
    static bool isTreasureMonster(int id);
    /// Whether it starts hidden, as treasure monsters do too.
    static bool isTriggerMonster(int id);
    static bool isBranchMonster(int id);

    // The monsters met (KnownMonsters.cpp). Only the normal mode keeps this record, and it has no run copy.

    void fightWithMonsterFirstTime(TOLM_MODE mode, const MonsterBase* monster, TOLM_DIFFICULTY difficulty);
    void addNewMonster(TOLM_MODE mode, int id, TOLM_DIFFICULTY difficulty);
    bool getIsKnownMonster(TOLM_MODE mode, int id, TOLM_DIFFICULTY difficulty) const;
    /// The ids met in the difficulty's band, in the order of the monster book.
    std::vector<std::string> getKnownMonstersID(TOLM_MODE mode, TOLM_DIFFICULTY difficulty) const;
    void updateAllKnownMonsters();
    /// The boss of an endless stage has fallen. Like the monsters met, it waits for the run's next commit, or its
    /// give-up, which keeps it with the floor that it fell on.
    void endlessBossFelled() { endlessBossDown = true; }
    /// Writes the monsters met, in the normal mode, and an endless boss's fall; answers whether the writes held.
    [[nodiscard]] bool commitDataToDB(TOLM_MODE mode) const;
    /// Starts the table afresh.
    [[nodiscard]] static bool initTable();
    [[nodiscard]] static bool dropTable();
    [[nodiscard]] static bool updateTable();

    // Orders of ids written as text (KnownMonsters.cpp).

    static void selfsort(std::vector<std::string>& ids);
    static bool less(const std::string& a, const std::string& b);
    /// The monster book's order: each boss follows the twelve monsters of its floors.
    static void selfsortMonsterDoc(std::vector<std::string>& ids);
    static bool lessMonsterDoc(const std::string& a, const std::string& b);

    /// The attribute tables of the pairs asked for so far, by file, each kept from its first use on.
    std::map<std::string, engine::Table, std::less<>> attributeDictionaries;
    std::vector<Struct_KnownMonster> knownMonsters;

    // Its steps of the save cycle
    void createTables() override { notActedOn(initTable(), "transaction"); }
    // A column that could not be added is counted by the start-up's upgrade, which is then tried again.
    void upgradeSchema() override { notActedOn(updateTable(), "retried"); }
    void dropTables() override { notActedOn(dropTable(), "transaction"); }
    void loadForTown(TOLM_MODE) override { updateAllKnownMonsters(); }
    void loadForRun(TOLM_MODE, bool) override {
        endlessBossDown = false;
        updateAllKnownMonsters();
    }
    bool commitToSave(TOLM_MODE mode) override { return commitDataToDB(mode); }

private:
    MonsterManager() = default;

    bool endlessBossDown = false;
};

/// A row reader of a count (`DBUtil::getDataInfo`): the row's first column, as an integer, into the int at `count`.
int select_monsters_calback(void* count, int columns, char** values, char** names);
