#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "foundation/Served.h"
#include "foundation/SqlStatements.h"

/// The records of the permanent game-state row that `DataController` offers, one a column.
enum class StateRecord {
    // The store's bookkeeping
    RefreshCrossDaysTime,
    RefreshEveryWeekTime,
    LimitedTime,
    LifelongLimitedTime,
    AllPackagesId,
    LifelongLimitedPackagesId,
    OneTimeGiftBagId,
    PurchasedNumber,
    IsFirstPayOne,
    IsFirstPayTwo,
    IsFirstPayThree,
    IsFirstPayFour,
    IsFirstPayFive,
    IsFirstPaySix,
    // The endless mode
    DailyDungeonStyleIndex,
    EndlessGoldTime,
    EndlessEquipmentTime,
    EndlessDifficulty,
    EndlessAchievementsDifficulty,
    IsKillBoss,
    // Town tasks and feature unlocks
    SartosTaskID,
    AmandaTaskID,
    LaotaipoTaskID,
    MerlinTaskID,
    CrackEventID,
    DailyDuplicateSwitch,
    NewTaskString,
    IsKillBossIds,
    RunesSwitch,
    PetSwitch,
    HomeSwitch,
    CardSwitch,
    DailyDuplicateTime,
    PetExploreSwitch,
};

/// What the foundation asks of the game-state object: its records, and the game's sound switch. The game-state object
/// serves it; until then a record reads as the empty value of its kind, a write changes nothing and the sound is off.
class StateRecords {
public:
    virtual ~StateRecords() = default;

    /// A flag (1 or 0), an integer or a time.
    virtual std::int64_t number(StateRecord /*record*/) { return 0; }
    /// The same, but nothing when the save could not be read, for a caller whose decision stands on it.
    virtual std::optional<std::int64_t> knownNumber(StateRecord record) { return number(record); }
    /// A write answers whether the save kept it.
    [[nodiscard]] virtual bool setNumber(StateRecord /*record*/, std::int64_t /*value*/) { return false; }
    virtual std::string text(StateRecord /*record*/) { return {}; }
    /// `literal` is the text as an SQL string literal.
    [[nodiscard]] virtual bool setText(StateRecord /*record*/, const std::string& /*literal*/) { return false; }

    virtual bool soundOn() { return false; }
};

inline StateRecords& stateRecords() { return Served<StateRecords>::get(); }
inline void serveStateRecords(StateRecords* records) { Served<StateRecords>::serve(records); }

/// A record as the type that `DataController` offers it in: a flag, an integer, a time or a text.
template <class T>
T readRecord(StateRecord record) {
    if constexpr (std::is_same_v<T, std::string>) {
        return stateRecords().text(record);
    } else if constexpr (std::is_same_v<T, bool>) {
        return stateRecords().number(record) != 0;
    } else {
        return static_cast<T>(stateRecords().number(record));
    }
}

/// A flag, an integer or a time as `readRecord` gives it, or nothing when the save could not be read.
template <class T>
std::optional<T> knownRecord(StateRecord record) {
    static_assert(!std::is_same_v<T, std::string>, "texts have no known reader");
    const std::optional<std::int64_t> number = stateRecords().knownNumber(record);
    if (!number) return std::nullopt;
    if constexpr (std::is_same_v<T, bool>) {
        return *number != 0;
    } else {
        return static_cast<T>(*number);
    }
}

template <class T>
[[nodiscard]] bool writeRecord(StateRecord record, const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return stateRecords().setText(record, sql::quote(value));
    } else {
        return stateRecords().setNumber(record, value);
    }
}
