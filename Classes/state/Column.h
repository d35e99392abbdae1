#pragma once

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "foundation/DataController.h"
#include "state/StateColumns.h"

// Row handlers that store a row's first column in an int and in a std::string. NULL leaves the target as it is.
int select_gamecontroller_calback(void* number, int columnCount, char** values, char** columnNames);
int select_gamecontroller_calback_string(void* text, int columnCount, char** values, char** columnNames);
/// The text handler, for the root table.
int select_rootTable_calback(void* text, int columnCount, char** values, char** columnNames);

/// Single values of the save, each read or written in one access. A value that the save does not hold (a new save, a
/// missing row, table or column, a null) reads as the column's fallback. A read that fails, as while another process
/// holds the file locked, is logged: `get` then gives the fallback as well, while `read` answers nothing, for a caller
/// whose decision would stand on it. Inside an operation on the save no decision may stand on such a fallback: the
/// check build stops at `get` there (`fallbackTaken`). A write answers whether it held; one that fails changes nothing,
/// and inside a transaction costs that its commit.
namespace state {

/// Stands for "long ago" in stored times.
inline constexpr std::int64_t kEarliestTime = 1400000000;

enum class Place {
    StateRow,     ///< Row 1 of the permanent game-state table.
    RunRow,       ///< Row 1 of its run twin.
    AnyStateRow,  ///< The permanent table without a row condition.
    RootRow,      ///< The root table, whose one row has no id.
};

constexpr Place stateRow(bool runTwin) { return runTwin ? Place::RunRow : Place::StateRow; }

int readInt(const char* column, Place place, int fallback, const std::string& file);
std::string readText(const char* column, Place place, std::string fallback, const std::string& file);
/// The same, but nothing when the save could not be read; the fallback still stands for a value that it does not hold.
std::optional<int> tryReadInt(const char* column, Place place, int fallback, const std::string& file);
std::optional<std::string> tryReadText(const char* column, Place place, std::string fallback, const std::string& file);
/// Said where a read that failed is given its fallback: inside an operation on the game's save, the check build stops
/// there (`DBUtil::fallbackTaken`).
void fallbackTaken(const char* column, const std::string& file);
/// Within a gathering scope a write of row 1 waits and answers true: the transaction around the scope answers for it.
[[nodiscard]] bool write(const char* column, Place place, const sql::Literal& value);
/// The same in the save `file`, at once; the rows of the game database gathered for it are not touched.
[[nodiscard]] bool write(const char* column, Place place, const sql::Literal& value, const std::string& file);

/// An int, a bool or a 64-bit time. A null name stands for a value that is not stored.
template <class T>
struct Column {
    const char* name = nullptr;
    T fallback{};
    Place place = Place::StateRow;

    T get(const std::string& file = DataController::DB_NAME) const {
        if (const std::optional<T> value = read(file)) return *value;
        fallbackTaken(name, file);
        return fallback;
    }
    /// Nothing when the save could not be read.
    std::optional<T> read(const std::string& file = DataController::DB_NAME) const {
        if constexpr (sizeof(T) > sizeof(int)) {
            const std::optional<std::string> text = tryReadText(name, place, std::to_string(fallback), file);
            if (!text) return std::nullopt;
            return std::strtoll(text->c_str(), nullptr, 10);
        } else {
            const std::optional<int> number = tryReadInt(name, place, fallback, file);
            if (!number) return std::nullopt;
            return static_cast<T>(*number);
        }
    }
    [[nodiscard]] bool set(T value) const { return write(name, place, value); }
    [[nodiscard]] bool set(T value, const std::string& file) const { return write(name, place, value, file); }
};

/// A time of which saves keep the low 32 bits, as a signed number.
struct StampColumn {
    const char* name;

    std::int64_t get() const {
        if (const std::optional<std::int64_t> time = read()) return *time;
        fallbackTaken(name, DataController::DB_NAME);
        return 0;
    }
    std::optional<std::int64_t> read() const {
        const std::optional<int> stored = Column<int>{name}.read();
        if (!stored) return std::nullopt;
        return static_cast<std::uint32_t>(*stored);
    }
    [[nodiscard]] bool set(std::int64_t time) const { return Column<int>{name}.set(static_cast<std::int32_t>(time)); }
};

struct TextColumn {
    const char* name;
    Place place = Place::StateRow;

    std::string get(const std::string& file = DataController::DB_NAME) const { return readText(name, place, {}, file); }
    std::optional<std::string> read(const std::string& file = DataController::DB_NAME) const {
        return tryReadText(name, place, {}, file);
    }
    [[nodiscard]] bool set(const std::string& text) const { return write(name, place, text); }
    [[nodiscard]] bool setLiteral(const std::string& literal) const {
        return write(name, place, sql::Literal::raw(literal));
    }
};

/// While one lives, the writes to row 1 of the game-state table and of its run twin wait. When it ends they go out as
/// one statement a row, of those columns only whose value differs from what this process last wrote there, so a
/// commit that changed two values writes two. Reads within it see the writes. Scopes nest.
class GatheredWrites {
public:
    GatheredWrites();
    ~GatheredWrites();

    GatheredWrites(const GatheredWrites&) = delete;
    GatheredWrites& operator=(const GatheredWrites&) = delete;
};

/// Which of the save's state tables a declared column lives in.
enum class Stored {
    Twins,         ///< the game-state table and its run twin
    OfficialOnly,  ///< the game-state table alone; its run twin lacks it
    Root,          ///< the root table, which a reset leaves alone
};

/// A stored column of the game-state or root row, declared once beside the accessors that read and write it. Its seed
/// is an SQL literal: the first value of a new save, and what an older save that lacks the column is given. It reads
/// as its stored name wherever a name is asked for.
struct Declared {
    const char* name = nullptr;
    const char* type = "integer";
    const char* seed = "0";
    Stored in = Stored::Twins;

    constexpr operator const char*() const { return name; }
};

constexpr Declared number(const char* name, const char* seed = "0", Stored in = Stored::Twins) {
    return {name, "integer", seed, in};
}
constexpr Declared text(const char* name, Stored in = Stored::Twins) { return {name, "text", "''", in}; }
/// A time kept as text, seeded with 0.
constexpr Declared timeText(const char* name) { return {name, "text", "0", Stored::Twins}; }

/// A declared column as the schema builds it, its seed maybe replaced by a new game's starting value.
struct Declaration {
    Declared column;
    std::string seed;
};
using Declarations = std::vector<Declaration>;

/// A new game's starting value of a column, in the place of its seed.
struct Start {
    const char* name;
    std::int64_t value;
};

Declarations declare(std::initializer_list<Declared> columns, std::initializer_list<Start> starts = {});

/// What a new game starts with, where it differs from the seeds.
struct NewGame {
    int gold = 100;
    int floor = 2001;
    int maxFloor = 0;
    int bagPages = 1;
    int warehousePages = 1;
};

// The columns that each part of the game state declares, beside its accessors: in GameControllerAccount.cpp,
// GameControllerCounters.cpp, GameControllerProgress.cpp, GameControllerFeatures.cpp and GameControllerSettings.cpp.
// The schema creates and upgrades the tables from these alone.

Declarations accountColumns();
Declarations storeColumns();
Declarations counterColumns(const NewGame& start);
Declarations progressColumns(const NewGame& start);
Declarations featureColumns();
Declarations settingColumns(const NewGame& start);

/// Every declared column, of every part.
Declarations allDeclaredColumns(const NewGame& start = {});

/// A balance after a gain or a loss: never below 0, and never wrapping around.
int clampedSum(int balance, int amount);
struct Added {
    int total;
    bool stored;  ///< whether the save kept the new balance
};
/// Adds to a stored balance and answers the new one. A balance that cannot be read is left as it is, and is not stored.
[[nodiscard]] Added addTo(const Column<int>& balance, int amount);

}  // namespace state
