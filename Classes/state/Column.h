#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/DataController.h"
#include "state/StateColumns.h"

// Row handlers that store a row's first column in an int and in a std::string. NULL leaves the target as it is.
int select_gamecontroller_calback(void* number, int columnCount, char** values, char** columnNames);
int select_gamecontroller_calback_string(void* text, int columnCount, char** values, char** columnNames);
/// The text handler, for the root table.
int select_rootTable_calback(void* text, int columnCount, char** values, char** columnNames);

/// Single values of the save, each read or written in one access. A failed read gives the column's fallback and a
/// failed write changes nothing; neither is reported.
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
void write(const char* column, Place place, const sql::Literal& value);

/// An int, a bool or a 64-bit time. A null name stands for a value that is not stored.
template <class T>
struct Column {
    const char* name = nullptr;
    T fallback{};
    Place place = Place::StateRow;

    T get(const std::string& file = DataController::DB_NAME) const {
        if constexpr (sizeof(T) > sizeof(int)) {
            return std::strtoll(readText(name, place, std::to_string(fallback), file).c_str(), nullptr, 10);
        } else {
            return static_cast<T>(readInt(name, place, fallback, file));
        }
    }
    void set(T value) const { write(name, place, value); }
};

/// A time of which saves keep the low 32 bits, as a signed number.
struct StampColumn {
    const char* name;

    std::int64_t get() const { return static_cast<std::uint32_t>(Column<int>{name}.get()); }
    void set(std::int64_t time) const { Column<int>{name}.set(static_cast<std::int32_t>(time)); }
};

struct TextColumn {
    const char* name;
    Place place = Place::StateRow;

    std::string get(const std::string& file = DataController::DB_NAME) const { return readText(name, place, {}, file); }
    void set(const std::string& text) const { write(name, place, text); }
    void setLiteral(const std::string& literal) const { write(name, place, sql::Literal::raw(literal)); }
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

/// A balance after a gain or a loss: never below 0, and never wrapping around.
int clampedSum(int balance, int amount);
/// Adds to a stored balance and answers the new one.
int addTo(const Column<int>& balance, int amount);

}  // namespace state
