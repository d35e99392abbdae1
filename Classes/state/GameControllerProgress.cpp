/*
 * Keeps the player's progress: the chosen mode and difficulty, floors, checkpoints, the equipment
 * set and the highest serial of the goods. A typical setter changes a field and then hands a DB_
 * writer to storeIfWritingThrough; its getter gives cachedOrStored both the field and a DB_
 * reader. The DB_ functions ask small helpers for the column that fits the mode, the difficulty
 * and the run twin, so those choices are made in one place. progressColumns declares the same
 * columns for the setup of the tables. The unlocked mode, the equipment set and the serial leave
 * this pattern in places, as noted there.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Events.h"
#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "state/Column.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

using namespace engine;
using namespace state;

// The endless mode has nothing of its own. Its difficulties are stored in the normal mode's columns but cached in the
// dream mode's fields, and its best floors are the dream mode's.

namespace {

// The progress through the modes and difficulties.
constexpr Declared COL_NAME_CURRENT_FLOOR = number("_currentFloor");
// The strings are the names in the save's file, odd spelling included, and they match the list of
// column orders in the schema. A changed string would count as a missing column: it would be added
// with its seed, and the old value would no longer be read.
constexpr Declared COL_NAME_MAX_FLOOR_DIFFCULTY1 = number("_maxFloor_diffculty1");
constexpr Declared COL_NAME_MAX_FLOOR_DIFFCULTY2 = number("_maxFloor_diffculty2");
constexpr Declared COL_NAME_MAX_FLOOR_DIFFCULTY3 = number("_maxFloor_diffculty3");
constexpr Declared COL_NAME_MAX_FLOOR_DIFFCULTY4 = number("_maxFloor_diffculty4");
// The dream mode has columns for difficulties 1 and 2 only.
constexpr Declared COL_NAME_MAX_FLOOR_DREAM_DIFFCULTY1 = number("COL_NAME_MAX_FLOOR_DREAM_DIFFCULTY1");
constexpr Declared COL_NAME_MAX_FLOOR_DREAM_DIFFCULTY2 = number("COL_NAME_MAX_FLOOR_DREAM_DIFFCULTY2");
constexpr Declared COL_NAME_CHECKPOINT1 = number("_checkPoint_1");
constexpr Declared COL_NAME_CHECKPOINT2 = number("_checkPoint_2");
constexpr Declared COL_NAME_CHECKPOINT3 = number("_checkPoint_3");
constexpr Declared COL_NAME_CHECKPOINT4 = number("_checkPoint_4");
// The second argument is the seed, the value that a new row starts with and that fills the column
// when an older save gains it.
constexpr Declared COL_NAME_VISIT_MAX_FLOOR = number("COL_NAME_VISIT_MAX_FLOOR", "1");
constexpr Declared COL_NAME_VISIT_MAX_FLOOR_DIFFCULTY3 = number("COL_NAME_VISIT_MAX_FLOOR_DIFFCULTY3", "1");
constexpr Declared COL_NAME_CHOOSE_DIFFICULTY = number("_choose_difficulty", "1");
constexpr Declared COL_NAME_UNLOCK_DIFFICULTY = number("_unlock_difficulty", "1");
constexpr Declared COL_NAME_FINISH_DIFFICULTY = number("COL_NAME_FINISH_DIFFICULTY");
constexpr Declared COL_NAME_CHOOSE_DIFFICULTY_DREAM = number("COL_NAME_CHOOSE_DIFFICULTY_DREAM", "1");
constexpr Declared COL_NAME_UNLOCK_DIFFICULTY_DREAM = number("COL_NAME_UNLOCK_DIFFICULTY_DREAM");
constexpr Declared COL_NAME_FINISH_DIFFICULTY_DREAM = number("COL_NAME_FINISH_DIFFICULTY_DREAM");
constexpr Declared COL_NAME_CHOOSE_TOLM_MODE = number("COL_NAME_CHOOSE_TOLM_MODE", "1");
constexpr Declared COL_NAME_UNLOCK_TOLM_MODE = number("COL_NAME_UNLOCK_TOLM_MODE", "1");
constexpr Declared COL_NAME_MAX_HAVEID = number("COL_NAME_MAX_HAVEID");
// Here the string differs from the constant's name. The string is what the save holds.
constexpr Declared COL_NAME_SAVE_EQUIPMENTS_ID = number("COL_NAME_EQUIP_ID", "1");
constexpr Declared COL_NAME_SAVE_EQUIPMENTS_ID_DREAM = number("COL_NAME_SAVE_EQUIPMENTS_ID_DREAM", "1");
constexpr Declared COL_NAME_SAVE_EQUIPMENTS_ID_ENDLESS = number("COL_NAME_SAVE_EQUIPMENTS_ID_ENDLESS", "1");

// Used to count the floors of the difficulties below the unlocked one.
constexpr int kFloorsPerDifficulty = 100;
constexpr int kFirstEquipmentSet = 1;

// Ordered by difficulty, first entry for difficulty 1; entryFor depends on this order.
constexpr std::array kMaxFloorColumns{COL_NAME_MAX_FLOOR_DIFFCULTY1, COL_NAME_MAX_FLOOR_DIFFCULTY2,
                                      COL_NAME_MAX_FLOOR_DIFFCULTY3, COL_NAME_MAX_FLOOR_DIFFCULTY4};
constexpr std::array kDreamMaxFloorColumns{COL_NAME_MAX_FLOOR_DREAM_DIFFCULTY1, COL_NAME_MAX_FLOOR_DREAM_DIFFCULTY2};
constexpr std::array kCheckPointColumns{COL_NAME_CHECKPOINT1, COL_NAME_CHECKPOINT2, COL_NAME_CHECKPOINT3,
                                        COL_NAME_CHECKPOINT4};

// The second value is the fallback for reading. It is separate from the seed above, which is what
// gets written into the table.
constexpr Column<int> kChosenMode{COL_NAME_CHOOSE_TOLM_MODE, TOLM_MODE_NORMAL};
constexpr Column<int> kUnlockedMode{COL_NAME_UNLOCK_TOLM_MODE, TOLM_MODE_NORMAL};
constexpr Column<int> kMaxHaveId{COL_NAME_MAX_HAVEID};

bool isNormal(TOLM_MODE mode) { return mode == TOLM_MODE_NORMAL; }
bool isDream(TOLM_MODE mode) { return mode == TOLM_MODE_DREAM; }
// Nightmare itself does not count as beyond; only the difficulties above it do.
bool isBeyondNightmare(int difficulty) { return difficulty > TOLM_DIFFICULTY_NIGHTMARE; }

/// A difficulty's entry; 0 or null for a difficulty that has none.
template <class T, std::size_t Count>
T entryFor(const std::array<T, Count>& entries, int difficulty) {
    // Difficulties count from 1. With four entries, difficulty 4 reads index 3, while 0 and 5 fall
    // outside and give T{}.
    return difficulty >= 1 && difficulty <= static_cast<int>(Count) ? entries[difficulty - 1] : T{};
}

// Drops a value whose difficulty has no entry, without telling the caller.
template <std::size_t Count>
void setEntry(std::array<int, Count>& entries, int difficulty, int value) {
    if (difficulty >= 1 && difficulty <= static_cast<int>(Count)) entries[difficulty - 1] = value;
}

Column<int> chosenDifficultyColumn(TOLM_MODE mode) {
    return {isDream(mode) ? COL_NAME_CHOOSE_DIFFICULTY_DREAM : COL_NAME_CHOOSE_DIFFICULTY, TOLM_DIFFICULTY_NORMAL};
}

// runTwin selects, through stateRow, whether the official row or that of the run twin is meant.
// The same holds for the other helpers that take it.
Column<int> unlockedDifficultyColumn(TOLM_MODE mode, bool runTwin) {
    return {isDream(mode) ? COL_NAME_UNLOCK_DIFFICULTY_DREAM : COL_NAME_UNLOCK_DIFFICULTY, TOLM_DIFFICULTY_NORMAL,
            stateRow(runTwin)};
}

// The fallback 0 lies below the first difficulty, so nothing counts as finished until something
// has been stored.
Column<int> finishedDifficultyColumn(TOLM_MODE mode, bool runTwin) {
    return {isDream(mode) ? COL_NAME_FINISH_DIFFICULTY_DREAM : COL_NAME_FINISH_DIFFICULTY, 0, stateRow(runTwin)};
}

Column<int> currentFloorColumn(bool runTwin) { return {COL_NAME_CURRENT_FLOOR, 0, stateRow(runTwin)}; }

// Every mode but the normal one uses the dream's names. The name is null for a difficulty without
// an entry; when reading, DB_getMaxFloor redirects the difficulties beyond nightmare before they
// get here.
Column<int> maxFloorColumn(TOLM_MODE mode, int difficulty, bool runTwin) {
    const char* name =
        isNormal(mode) ? entryFor(kMaxFloorColumns, difficulty) : entryFor(kDreamMaxFloorColumns, difficulty);
    return {name, 0, stateRow(runTwin)};
}

// Only the normal mode stores visited floors, and in two columns: one shared by the difficulties
// up to nightmare, one for those beyond. Other modes get a column without a name.
Column<int> visitedFloorColumn(TOLM_MODE mode, int difficulty) {
    if (!isNormal(mode)) return {};
    return {isBeyondNightmare(difficulty) ? COL_NAME_VISIT_MAX_FLOOR_DIFFCULTY3 : COL_NAME_VISIT_MAX_FLOOR};
}

// The dream mode's checkpoints have a field but no column, so they are not kept in the save.
Column<int> checkPointColumn(TOLM_MODE mode, int difficulty, bool runTwin) {
    if (!isNormal(mode)) return {};
    return {entryFor(kCheckPointColumns, difficulty), 0, stateRow(runTwin)};
}

// The fallback is kNotLoaded so that readEquipmentSet can tell a column that gives no value from a
// stored set. No real set may therefore have that number.
Column<int> equipmentSetColumn(TOLM_MODE mode) {
    return {isDream(mode) ? COL_NAME_SAVE_EQUIPMENTS_ID_DREAM : COL_NAME_SAVE_EQUIPMENTS_ID,
            GameController::kNotLoaded};
}

}  // namespace

// A column has to stand in the first list to exist in the tables. The second list gives the new
// game's own values to three of them: the best floors of difficulties 1 and 2 begin at
// start.maxFloor, those of 3 and 4 at their plain seeds.
Declarations state::progressColumns(const NewGame& start) {
    return declare({COL_NAME_CURRENT_FLOOR,
                    COL_NAME_MAX_FLOOR_DIFFCULTY1,
                    COL_NAME_MAX_FLOOR_DIFFCULTY2,
                    COL_NAME_MAX_FLOOR_DIFFCULTY3,
                    COL_NAME_MAX_FLOOR_DIFFCULTY4,
                    COL_NAME_MAX_FLOOR_DREAM_DIFFCULTY1,
                    COL_NAME_MAX_FLOOR_DREAM_DIFFCULTY2,
                    COL_NAME_CHECKPOINT1,
                    COL_NAME_CHECKPOINT2,
                    COL_NAME_CHECKPOINT3,
                    COL_NAME_CHECKPOINT4,
                    COL_NAME_VISIT_MAX_FLOOR,
                    COL_NAME_VISIT_MAX_FLOOR_DIFFCULTY3,
                    COL_NAME_CHOOSE_DIFFICULTY,
                    COL_NAME_UNLOCK_DIFFICULTY,
                    COL_NAME_FINISH_DIFFICULTY,
                    COL_NAME_CHOOSE_DIFFICULTY_DREAM,
                    COL_NAME_UNLOCK_DIFFICULTY_DREAM,
                    COL_NAME_FINISH_DIFFICULTY_DREAM,
                    COL_NAME_CHOOSE_TOLM_MODE,
                    COL_NAME_UNLOCK_TOLM_MODE,
                    COL_NAME_MAX_HAVEID,
                    COL_NAME_SAVE_EQUIPMENTS_ID,
                    COL_NAME_SAVE_EQUIPMENTS_ID_DREAM,
                    COL_NAME_SAVE_EQUIPMENTS_ID_ENDLESS},
                   {{COL_NAME_CURRENT_FLOOR, start.floor},
                    {COL_NAME_MAX_FLOOR_DIFFCULTY1, start.maxFloor},
                    {COL_NAME_MAX_FLOOR_DIFFCULTY2, start.maxFloor}});
}

// Mode

TOLM_MODE GameController::getChooseTolmMode() const {
    return cachedOrStored(chooseTolmMode, [](bool) { return DB_getChooseTolmMode(); });
}

// The event about the mode is posted by DB_setChooseTolmMode, so it goes out only if
// storeIfWritingThrough calls the function.
bool GameController::setChooseTolmMode(TOLM_MODE mode) {
    chooseTolmMode = mode;
    return storeIfWritingThrough([mode](bool) { return DB_setChooseTolmMode(mode); });
}

TOLM_MODE GameController::DB_getChooseTolmMode() { return static_cast<TOLM_MODE>(kChosenMode.get()); }

bool GameController::DB_setChooseTolmMode(TOLM_MODE mode) {
    // Stored before the event, so that a listener reading the column can find the new mode. The
    // event is posted even if the save refused the value; only the result tells the caller.
    const bool stored = kChosenMode.set(mode);
    events::postValue<int>(CHANGE_MODE_EVENT, mode);
    return stored;
}

int GameController::getUnlockTolmMode() { return kUnlockedMode.get(); }
// Returns an optional instead of the fallback, so a caller can tell an unknown mode from a real
// normal mode.
std::optional<int> GameController::knownUnlockTolmMode() { return kUnlockedMode.read(); }
bool GameController::setUnlockTolmMode(int mode) { return kUnlockedMode.set(mode); }

// Difficulties

TOLM_DIFFICULTY GameController::getChooseDifficulty(TOLM_MODE mode) const {
    // Neither the field nor the column is consulted for the endless mode.
    if (mode == TOLM_MODE_ENDLESS) return TOLM_DIFFICULTY_NORMAL;
    const int cached = isNormal(mode) ? chooseDifficulty : chooseDifficultyDream;
    return static_cast<TOLM_DIFFICULTY>(cachedOrStored(cached, [mode](bool) { return DB_getChooseDifficulty(mode); }));
}

bool GameController::setChooseDifficulty(TOLM_MODE mode, int difficulty) {
    (isNormal(mode) ? chooseDifficulty : chooseDifficultyDream) = difficulty;
    return storeIfWritingThrough([=](bool) { return DB_setChooseDifficulty(mode, difficulty); });
}

// The DB_ functions go past the fields: a value written through one leaves the cached copy as it
// was.
int GameController::DB_getChooseDifficulty(TOLM_MODE mode) { return chosenDifficultyColumn(mode).get(); }

bool GameController::DB_setChooseDifficulty(TOLM_MODE mode, int difficulty) {
    return chosenDifficultyColumn(mode).set(difficulty);
}

int GameController::getUnlockDifficulty(TOLM_MODE mode) const {
    return cachedOrStored(isNormal(mode) ? unlockDifficulty : unlockDifficultyDream,
                          [mode](bool runTwin) { return DB_getUnlockDifficulty(mode, runTwin); });
}

std::optional<int> GameController::knownUnlockDifficulty(TOLM_MODE mode) const {
    // While the save is not written through, the field is what counts. Otherwise the column is
    // read, with isWriteToTemp choosing the run twin's row, and the result stays empty if there is
    // no value to give.
    if (!isWriteToDb) return isNormal(mode) ? unlockDifficulty : unlockDifficultyDream;
    return unlockedDifficultyColumn(mode, isWriteToTemp).read();
}

bool GameController::setUnlockDifficulty(TOLM_MODE mode, int difficulty) {
    (isNormal(mode) ? unlockDifficulty : unlockDifficultyDream) = difficulty;
    return storeIfWritingThrough([=](bool runTwin) { return DB_setUnlockDifficulty(mode, difficulty, runTwin); });
}

int GameController::DB_getUnlockDifficulty(TOLM_MODE mode, bool runTwin) {
    return unlockedDifficultyColumn(mode, runTwin).get();
}

bool GameController::DB_setUnlockDifficulty(TOLM_MODE mode, int difficulty, bool runTwin) {
    return unlockedDifficultyColumn(mode, runTwin).set(difficulty);
}

int GameController::getFinishDiffculty(TOLM_MODE mode) const {
    return cachedOrStored(isNormal(mode) ? finishDifficulty : finishDifficultyDream,
                          [mode](bool runTwin) { return DB_getFinishDiffculty(mode, runTwin); });
}

bool GameController::setFinishDiffculty(TOLM_MODE mode, int difficulty) {
    // The finished difficulty never goes down. With 3 finished, a call with 2 changes nothing and
    // reports success, while a call with 3 again goes on and stores it once more.
    if (getFinishDiffculty(mode) > difficulty) return true;
    (isNormal(mode) ? finishDifficulty : finishDifficultyDream) = difficulty;
    return storeIfWritingThrough([=](bool runTwin) { return DB_setFinishDiffculty(mode, difficulty, runTwin); });
}

bool GameController::getIsFinishDiffculty(TOLM_MODE mode, int difficulty) const {
    // Finishing a difficulty counts for those below it: with 2 finished, 1 and 2 answer true and 3
    // answers false.
    return getFinishDiffculty(mode) >= difficulty;
}

int GameController::DB_getFinishDiffculty(TOLM_MODE mode, bool runTwin) {
    return finishedDifficultyColumn(mode, runTwin).get();
}

bool GameController::DB_setFinishDiffculty(TOLM_MODE mode, int difficulty, bool runTwin) {
    // The endless mode would land in the normal mode's column here and mark its difficulties as
    // finished. The write is therefore skipped and reported as a success.
    return mode == TOLM_MODE_ENDLESS || finishedDifficultyColumn(mode, runTwin).set(difficulty);
}

// Floors

int GameController::getCurrentFloor() const { return cachedOrStored(currentFloor, DB_getCurrentFloor); }

// There is one current floor, whatever the mode and difficulty.
bool GameController::setCurrentFloor(int floor) {
    currentFloor = floor;
    return storeIfWritingThrough([floor](bool runTwin) { return DB_setCurrentFloor(floor, runTwin); });
}

int GameController::DB_getCurrentFloor(bool runTwin) { return currentFloorColumn(runTwin).get(); }
bool GameController::DB_setCurrentFloor(int floor, bool runTwin) { return currentFloorColumn(runTwin).set(floor); }

int GameController::getMaxFloor(TOLM_MODE mode, int difficulty) const {
    // Outside the normal mode, a difficulty beyond nightmare reads the normal mode's first entry.
    // DB_getMaxFloor makes the same detour, and the two have to change together or the cached and
    // stored answers would differ.
    const int cached = isNormal(mode)                  ? entryFor(maxFloor, difficulty)
                       : isBeyondNightmare(difficulty) ? maxFloor[0]
                                                       : entryFor(maxFloorDream, difficulty);
    return cachedOrStored(cached, [=](bool runTwin) { return DB_getMaxFloor(mode, difficulty, runTwin); });
}

// Takes the floor before the difficulty, while setVisitMaxFloor and setCheckPoint take it last.
// All are plain ints, so the compiler does not notice a swap. The floor is stored as given, even
// if it is lower than the best so far.
bool GameController::setMaxFloor(TOLM_MODE mode, int floor, int difficulty) {
    if (isNormal(mode)) {
        setEntry(maxFloor, difficulty, floor);
    } else {
        setEntry(maxFloorDream, difficulty, floor);
    }
    return storeIfWritingThrough([=](bool runTwin) { return DB_setMaxFloor(mode, floor, difficulty, runTwin); });
}

int GameController::DB_getMaxFloor(TOLM_MODE mode, int difficulty, bool runTwin) {
    // Calls itself once at most, since the second call is for the normal mode and fails this test.
    if (!isNormal(mode) && isBeyondNightmare(difficulty)) {
        return DB_getMaxFloor(TOLM_MODE_NORMAL, TOLM_DIFFICULTY_NORMAL, runTwin);
    }
    return maxFloorColumn(mode, difficulty, runTwin).get();
}

bool GameController::DB_setMaxFloor(TOLM_MODE mode, int floor, int difficulty, bool runTwin) {
    return maxFloorColumn(mode, difficulty, runTwin).set(floor);
}

int GameController::getVisitMaxFloor(TOLM_MODE mode, int difficulty) const {
    // In the normal mode, index 0 serves the difficulties up to nightmare and index 1 those
    // beyond, like the two columns. The other modes have an entry for each difficulty, and a
    // difficulty below 1 reads the first.
    const int cached = isNormal(mode) ? visitMaxFloor[isBeyondNightmare(difficulty) ? 1 : 0]
                                      : entryFor(visitMaxFloorDream, std::max(difficulty, 1));
    return cachedOrStored(cached, [=](bool) { return DB_getVisitMaxFloor(mode, difficulty); });
}

bool GameController::setVisitMaxFloor(TOLM_MODE mode, int difficulty, int floor) {
    if (isNormal(mode)) {
        visitMaxFloor[isBeyondNightmare(difficulty) ? 1 : 0] = floor;
    } else {
        setEntry(visitMaxFloorDream, difficulty, floor);
    }
    return storeIfWritingThrough([=](bool) { return DB_setVisitMaxFloor(mode, difficulty, floor); });
}

int GameController::DB_getVisitMaxFloor(TOLM_MODE mode, int difficulty) {
    return visitedFloorColumn(mode, difficulty).get();
}

bool GameController::DB_setVisitMaxFloor(TOLM_MODE mode, int difficulty, int floor) {
    return visitedFloorColumn(mode, difficulty).set(floor);
}

int GameController::getCheckPoint(TOLM_MODE mode, int difficulty) const {
    // The endless mode has no field for checkpoints, so its cached value is a plain 0.
    const int cached = isNormal(mode)  ? entryFor(checkPoint, difficulty)
                       : isDream(mode) ? entryFor(checkPointDream, difficulty)
                                       : 0;
    return cachedOrStored(cached, [=](bool runTwin) { return DB_getCheckPoint(mode, difficulty, runTwin); });
}

bool GameController::setCheckPoint(TOLM_MODE mode, int difficulty, int floor) {
    if (isNormal(mode)) setEntry(checkPoint, difficulty, floor);
    if (isDream(mode)) setEntry(checkPointDream, difficulty, floor);
    return storeIfWritingThrough([=](bool runTwin) { return DB_setCheckPoint(mode, difficulty, floor, runTwin); });
}

int GameController::DB_getCheckPoint(TOLM_MODE mode, int difficulty, bool runTwin) {
    return checkPointColumn(mode, difficulty, runTwin).get();
}

bool GameController::DB_setCheckPoint(TOLM_MODE mode, int difficulty, int floor, bool runTwin) {
    return checkPointColumn(mode, difficulty, runTwin).set(floor);
}

// Counts floors across the normal difficulties, taking each one below the unlocked one as fully
// climbed. With difficulty 2 unlocked and a best floor of 37 there, the result is (2 - 1) * 100 +
// 37 = 137. A difficulty out of range adds no hundreds, and the result is at least 1.
int GameController::getCompleteMaxTolmLevel() const {
    const int difficulty = getUnlockDifficulty(TOLM_MODE_NORMAL);
    const bool known = difficulty >= TOLM_DIFFICULTY_NORMAL && difficulty <= TOLM_DIFFICULTY_PURGATORY;
    const int mastered = known ? (difficulty - 1) * kFloorsPerDifficulty : 0;
    return std::max(mastered + getMaxFloor(TOLM_MODE_NORMAL, difficulty), 1);
}

// Goods

int GameController::getMaxHaveID() { return loadedOnce(maxHaveID, highestSerialInSave); }

// A serial joins a commit that is under way; outside one it stays in memory until the next, so that goods only shown
// cost the save nothing. Goods stored meanwhile carry their serial, and the next start counts from the highest stored.
bool GameController::setMaxHaveID(int id) {
    maxHaveID = id;
    // Outside a transaction the function answers true without writing, so success here does not
    // prove that the serial is in the save.
    return storeIfWritingThrough([id](bool) { return !DBUtil::inTransaction() || kMaxHaveId.set(id); });
}

void GameController::loadMaxHaveID() {
    // Assigned directly rather than through loadedOnce, so the save is searched again and the
    // result replaces a serial held in memory.
    maxHaveID = highestSerialInSave();
    // Once a start, the save catches up with the serials that its goods carry.
    // The goods hold their serials already, so a refused catch-up costs nothing but the same work at the next start.
    if (isWriteToDb && maxHaveID > DB_getMaxHaveID())
        notActedOn(
            saveCycle::keptOrLogged([this] { return kMaxHaveId.set(maxHaveID); }, "the highest serial of the goods"),
            "retried");
}

// Takes the larger of the stored serial and the highest one found on goods. With 40 stored and
// tables that reach 38 and 52, the answer is 52, so that new goods do not repeat a serial in use.
int GameController::highestSerialInSave() {
    int highest = DB_getMaxHaveID();
    // In LIKE an underscore stands for any one character; the escape makes it literal. The closing
    // % takes in every table whose name starts this way, whatever its ending.
    const sql::Rows tables = sql::query(
        "select name from sqlite_master where type = 'table' and (name like 'equip\\_base%' escape '\\' or "
        "name like 'item\\_base%' escape '\\')");
    for (const sql::Row& table : tables) {
        const std::string name = table.getString("name");
        // max() over an empty table still yields one row, holding null. Since highest starts at
        // the stored serial and only std::max changes it, the result never falls below that.
        if (const auto row = sql::firstRow("select max(have_id) as highest from " + sql::quoteName(name)))
            highest = std::max(highest, row->getInt("highest"));
    }
    return highest;
}

int GameController::DB_getMaxHaveID() { return kMaxHaveId.get(); }

int GameController::getChooseEquipID(TOLM_MODE mode) {
    return loadedOnce(isDream(mode) ? chooseEquipIDDream : chooseEquipID,
                      [this, mode] { return readEquipmentSet(mode); });
}

int GameController::readEquipmentSet(TOLM_MODE mode) {
    const Column<int> column = equipmentSetColumn(mode);
    // Any value but the fallback is a stored set and is returned as it is.
    if (const int set = column.get(); set != kNotLoaded) return set;

    // The save is older than the second set and has not been upgraded yet.
    chooseEquipID = chooseEquipIDDream = kFirstEquipmentSet;
    // The upgrade adds the missing columns with the seed 1, the same set that is returned here, so
    // memory and save agree. The answer does not wait on the outcome of the upgrade.
    notActedOn(updateTable(), "loading");
    return kFirstEquipmentSet;
}

bool GameController::setChooseEquipID(TOLM_MODE mode, int set) {
    (isDream(mode) ? chooseEquipIDDream : chooseEquipID) = set;
    // Goes straight to the column, without storeIfWritingThrough, so isWriteToDb is not asked
    // here. The field has its new value even if the write fails.
    return equipmentSetColumn(mode).set(set);
}
