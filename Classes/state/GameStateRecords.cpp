/*
 * Answers reads and writes of state records by looking the record up in one of two constant tables
 * and calling the static getter or setter of GameController found there. Flags, integers and times
 * share the number table, where they travel as 64-bit values; strings have a table of their own. A
 * record that is absent from the table asked is logged and gets a neutral answer. The sound switch
 * is the exception: it comes from the controller's instance and needs no table.
 */
#include "state/GameStateRecords.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "state/GameController.h"

namespace {

// Finds the parameter type of a setter from its pointer type. Only the form `bool (*)(T)` is
// defined, so a setter with another signature stops the build instead of being called wrongly.
template <class T>
struct ArgumentOf;
template <class T>
struct ArgumentOf<bool (*)(T)> {
    using type = T;
};

/// A flag, integer or time column, seen as a 64-bit number. `known` answers nothing when the save could not be read;
/// a column that no decision stands on has none.
struct NumberAccess {
    std::int64_t (*get)();
    bool (*set)(std::int64_t);
    // Stays null for columns made by number(), so it has to be tested before a call.
    std::optional<std::int64_t> (*known)() = nullptr;
};

// Get and Set are template arguments, so the lambdas capture nothing and convert to plain function
// pointers. That is what lets the whole table be constexpr.
template <auto Get, auto Set>
constexpr NumberAccess number() {
    // A bool getter gives 0 or 1. On the way back the value is cast to the setter's own type: any
    // non-zero number becomes true for a bool, and a narrower integer type does not keep the full
    // 64-bit range.
    return {[] { return static_cast<std::int64_t>(Get()); },
            [](std::int64_t value) { return Set(static_cast<typename ArgumentOf<decltype(Set)>::type>(value)); }};
}

// Adds to number() a reader that can say that the value is unknown. Known has to return something
// like an optional, which is tested and then dereferenced.
template <auto Get, auto Set, auto Known>
constexpr NumberAccess knowable() {
    NumberAccess access = number<Get, Set>();
    access.known = []() -> std::optional<std::int64_t> {
        // Tests whether there is a value, not what it is: a switch known to be off gives 0, and
        // only a failed read gives nothing.
        if (const auto value = Known()) return static_cast<std::int64_t>(*value);
        return std::nullopt;
    };
    return access;
}

// The member name `record` is shared with TextColumn, because columnOf searches both kinds of
// table through it.
struct NumberColumn {
    StateRecord record;
    NumberAccess access;
};

// Strings need no conversion, so the controller's functions are stored directly, without the
// wrapping lambdas of the number columns.
struct TextAccess {
    std::string (*get)();
    bool (*set)(const std::string&);
};

struct TextColumn {
    StateRecord record;
    TextAccess access;
};

// Each record should stand here once, as the search takes the first match. A record on which a
// decision depends needs knowable(), as the ones named Switch have; with number() its knownNumber
// gives nothing and logs an error.
constexpr NumberColumn kNumbers[] = {
    {StateRecord::RefreshCrossDaysTime,
     number<GameController::DB_getRefreshCrossDaysTime, GameController::DB_setRefreshCrossDaysTime>()},
    {StateRecord::RefreshEveryWeekTime,
     number<GameController::DB_getRefreshEveryWeekTime, GameController::DB_setRefreshEveryWeekTime>()},
    {StateRecord::LimitedTime, number<GameController::DB_getLimitedTime, GameController::DB_setLimitedTime>()},
    {StateRecord::LifelongLimitedTime,
     number<GameController::DB_getLifelongLimitedTime, GameController::DB_setLifelongLimitedTime>()},
    {StateRecord::IsFirstPayOne, number<GameController::DB_getIsFirstPayOne, GameController::DB_setIsFirstPayOne>()},
    {StateRecord::IsFirstPayTwo, number<GameController::DB_getIsFirstPayTwo, GameController::DB_setIsFirstPayTwo>()},
    {StateRecord::IsFirstPayThree,
     number<GameController::DB_getIsFirstPayThree, GameController::DB_setIsFirstPayThree>()},
    {StateRecord::IsFirstPayFour, number<GameController::DB_getIsFirstPayFour, GameController::DB_setIsFirstPayFour>()},
    {StateRecord::IsFirstPayFive, number<GameController::DB_getIsFirstPayFive, GameController::DB_setIsFirstPayFive>()},
    {StateRecord::IsFirstPaySix, number<GameController::DB_getIsFirstPaySix, GameController::DB_setIsFirstPaySix>()},
    {StateRecord::DailyDungeonStyleIndex,
     number<GameController::DB_getDailyDungeonStyleIndex, GameController::DB_setDailyDungeonStyleIndex>()},
    {StateRecord::EndlessGoldTime,
     number<GameController::DB_getEndlessGoldTime, GameController::DB_setEndlessGoldTime>()},
    {StateRecord::EndlessEquipmentTime,
     number<GameController::DB_getEndlessEquipmentTime, GameController::DB_setEndlessEquipmentTime>()},
    {StateRecord::EndlessDifficulty,
     number<GameController::DB_getEndlessDifficulty, GameController::DB_setEndlessDifficulty>()},
    {StateRecord::EndlessAchievementsDifficulty, number<GameController::DB_getEndlessAchievementsDifficulty,
                                                        GameController::DB_setEndlessAchievementsDifficulty>()},
    {StateRecord::IsKillBoss, number<GameController::DB_getIsKillBoss, GameController::DB_setIsKillBoss>()},
    {StateRecord::DailyDuplicateSwitch,
     knowable<GameController::DB_getUnlockDailyDuplicate, GameController::DB_setUnlockDailyDuplicate,
              GameController::knownUnlockDailyDuplicate>()},
    {StateRecord::RunesSwitch, knowable<GameController::DB_getUnlockRunes, GameController::DB_setUnlockRunes,
                                        GameController::knownUnlockRunes>()},
    {StateRecord::PetSwitch,
     knowable<GameController::DB_getUnlockPet, GameController::DB_setUnlockPet, GameController::knownUnlockPet>()},
    {StateRecord::HomeSwitch,
     knowable<GameController::DB_getUnlockHome, GameController::DB_setUnlockHome, GameController::knownUnlockHome>()},
    {StateRecord::CardSwitch,
     knowable<GameController::DB_getCardSwitch, GameController::DB_setCardSwitch, GameController::knownCardSwitch>()},
    {StateRecord::DailyDuplicateTime,
     number<GameController::DB_getDailyDuplicateTime, GameController::DB_setDailyDuplicateTime>()},
    {StateRecord::PetExploreSwitch,
     knowable<GameController::DB_getUnlockPetExplore, GameController::DB_setUnlockPetExplore,
              GameController::knownUnlockPetExplore>()},
};

// A record listed here is unknown to number() and setNumber(), and one in the table above is
// unknown to text() and setText(), so callers must use the pair that fits the record.
constexpr TextColumn kTexts[] = {
    {StateRecord::AllPackagesId, {GameController::DB_getAllPackagesId, GameController::DB_setAllPackagesId}},
    {StateRecord::LifelongLimitedPackagesId,
     {GameController::DB_getLifelongLimitedPackagesId, GameController::DB_setLifelongLimitedPackagesId}},
    {StateRecord::OneTimeGiftBagId, {GameController::DB_getOneTimeGiftBagId, GameController::DB_setOneTimeGiftBagId}},
    {StateRecord::PurchasedNumber, {GameController::DB_getPurchasedNumber, GameController::DB_setPurchasedNumber}},
    {StateRecord::SartosTaskID, {GameController::DB_getSartosTaskID, GameController::DB_setSartosTaskID}},
    {StateRecord::AmandaTaskID, {GameController::DB_getAmandaTaskID, GameController::DB_setAmandaTaskID}},
    {StateRecord::LaotaipoTaskID, {GameController::DB_getLaotaipoTaskID, GameController::DB_setLaotaipoTaskID}},
    {StateRecord::MerlinTaskID, {GameController::DB_getMerlinTaskID, GameController::DB_setMerlinTaskID}},
    {StateRecord::CrackEventID, {GameController::DB_getCrackEventID, GameController::DB_setCrackEventID}},
    {StateRecord::NewTaskString, {GameController::DB_getNewTaskString, GameController::DB_setNewTaskString}},
    {StateRecord::IsKillBossIds, {GameController::DB_getIsKillBossIds, GameController::DB_setIsKillBossIds}},
};

// The array is taken by reference, so its length is known and the returned pointer goes into the
// constant table, where it stays valid. Null means that the record is not in this table, and each
// caller has to test for it.
template <class Column, std::size_t N>
const Column* columnOf(const Column (&columns)[N], StateRecord record) {
    const Column* found = std::ranges::find(columns, record, &Column::record);
    if (found != std::end(columns)) return found;
    engine::logError("no game-state column for the record {}", static_cast<int>(record));
    return nullptr;
}

}  // namespace

// The object is built at the first call and lives until the program ends, so the registered
// pointer does not dangle. Further calls register the same object again.
void GameStateRecords::serve() {
    static GameStateRecords answers;
    serveStateRecords(&answers);
}

// A stored 0 and a record without a column look the same here; where the difference matters,
// knownNumber is the one to ask.
std::int64_t GameStateRecords::number(StateRecord record) {
    const NumberColumn* column = columnOf(kNumbers, record);
    return column ? column->access.get() : 0;
}

// Nothing can mean three things: no column, which columnOf logs; a column without a known reader,
// which is logged here; or a save that could not be read, for which this function adds no log
// line.
std::optional<std::int64_t> GameStateRecords::knownNumber(StateRecord record) {
    const NumberColumn* column = columnOf(kNumbers, record);
    if (column && column->access.known) return column->access.known();
    if (column) engine::logError("the game-state record {} has no known reader", static_cast<int>(record));
    return std::nullopt;
}

// Without a column nothing is written and the answer is false, the same as when the setter itself
// reports failure.
bool GameStateRecords::setNumber(StateRecord record, std::int64_t value) {
    const NumberColumn* column = columnOf(kNumbers, record);
    return column && column->access.set(value);
}

// A record without a column gives an empty string, which a caller cannot tell from an empty stored
// text.
std::string GameStateRecords::text(StateRecord record) {
    const TextColumn* column = columnOf(kTexts, record);
    return column ? column->access.get() : std::string();
}

bool GameStateRecords::setText(StateRecord record, const std::string& literal) {
    const TextColumn* column = columnOf(kTexts, record);
    return column && column->access.set(literal);
}

bool GameStateRecords::soundOn() { return GameController::getInstance()->getSoundFlag(); }
