#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <fmt/core.h>

#include "bench/Measure.h"
#include "bench/SaveContents.h"
#include "data/EquipmentData.h"
#include "data/ItemData.h"
#include "data/ModeTable.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "managers/inventory/Inventory.h"
#include "tests/support/GameTest.h"
#include "tests/support/driver/Veteran.h"

// Aim: the game reads a veteran's full bag within three times what the same queries cost on a bare connection that is
// kept open, with statements prepared once; and the cost grows linearly with the bag.

namespace {

constexpr double kMostTimes = 3;
constexpr double kMostExponent = 1.15;
constexpr int kReads = 200;
constexpr TOLM_MODE kNormal = TOLM_MODE_NORMAL;

const std::string& piecesTable() {
    static const std::string name = placeTableName("equip_base", SAVE_TYPE::Bag);
    return name;
}
const std::string& blocksTable() {
    static const std::string name = placeTableName("equip_add", SAVE_TYPE::Bag);
    return name;
}
const std::string& stacksTable() {
    static const std::string name = placeTableName("item_base", SAVE_TYPE::Bag);
    return name;
}

/// SQLCipher itself, on a connection of its own that stays open, with each query prepared once.
class BareReader {
public:
    BareReader() {
        sqlite3_open_v2(DataController::databasePath().c_str(), &connection_, SQLITE_OPEN_READONLY, nullptr);
        const std::string key = DBUtil::pageKey();
        sqlite3_key(connection_, key.data(), static_cast<int>(key.size()));
        for (const std::string* table : {&piecesTable(), &blocksTable(), &stacksTable()}) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(connection_, fmt::format("select * from {}", *table).c_str(), -1, &statement, nullptr);
            statements_.push_back(statement);
        }
    }
    ~BareReader() {
        for (sqlite3_stmt* statement : statements_) sqlite3_finalize(statement);
        sqlite3_close(connection_);
    }

    /// Every value of every row, as a number or a text as it is stored; answers the rows read.
    [[gnu::noinline]] int read() {
        int rows = 0;
        for (sqlite3_stmt* statement : statements_) {
            sqlite3_reset(statement);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                ++rows;
                for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                    if (sqlite3_column_type(statement, column) == SQLITE_TEXT)
                        benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
                    else
                        benchmark::DoNotOptimize(sqlite3_column_int64(statement, column));
                }
            }
        }
        return rows;
    }

private:
    sqlite3* connection_ = nullptr;
    std::vector<sqlite3_stmt*> statements_;
};

/// What the game reads when it loads the bag: its equipment with their attribute blocks, and its stacks of items.
int readAsTheGame() {
    const sql::Access access;
    const GoodsList pieces = EquipmentData::selectAllEquip(kNormal, false, SAVE_TYPE::Bag);
    const GoodsList stacks = ItemData::selectAllItem(kNormal, false, SAVE_TYPE::Bag);
    engine::pool::drain();
    return static_cast<int>(pieces.size() + stacks.size());
}

/// The veteran's bag alone, apart from the reads of the bags doubled after it, for counting its instructions.
[[gnu::noinline]] int readVeteransBagAsTheGame() { return readAsTheGame(); }

/// The median milliseconds of a read.
template <class Read>
double timeReads(Read read) {
    Samples milliseconds;
    for (int reads = 0; reads < kReads; ++reads) {
        const Stopwatch watch;
        benchmark::DoNotOptimize(read());
        milliseconds.add(watch.cpu());
    }
    return milliseconds.median();
}

int rowsOf(const std::string& table) { return DBUtil::getDataCount(fmt::format("select count(*) from {}", table)); }

/// Doubles the bag's goods under new serial numbers, each with its attribute blocks.
bool doubleTheBag() {
    sql::Transaction whole;
    const int offset =
        DBUtil::getDataCount(fmt::format("select max(have_id) from (select have_id from {} union all "
                                         "select have_id from {})",
                                         piecesTable(), stacksTable()));
    for (const std::string* table : {&piecesTable(), &stacksTable(), &blocksTable()}) {
        std::vector<std::string> columns;
        for (const sql::Row& column : sql::query(fmt::format("pragma table_info({})", *table))) {
            if (column.getString("name") != "id") columns.push_back(column.getString("name"));
        }
        std::string list, values;
        for (const std::string& column : columns) {
            list += (list.empty() ? "" : ", ") + column;
            values +=
                (values.empty() ? "" : ", ") + (column == "have_id" ? fmt::format("have_id + {}", offset) : column);
        }
        // A copy that fails costs the commit its answer.
        if (!sql::run(fmt::format("insert into {0} ({1}) select {2} from {0}", *table, list, values))) break;
    }
    return whole.commit().kept();
}

struct SaveRead : Stage<GameTest> {
    void measure(benchmark::State& state) {
        driver.launch();
        ASSERT_TRUE(startAsVeteran(driver));
        if (!reportSaveUsesEveryFeature(state)) return;
        const sql::Access kept;
        const int rows = rowsOf(piecesTable()) + rowsOf(blocksTable()) + rowsOf(stacksTable());

        for ([[maybe_unused]] auto iteration : state) {
            BareReader bare;
            ASSERT_EQ(bare.read(), rows);
            const double bareMs = timeReads([&] { return bare.read(); });
            const double gameMs = timeReads(readVeteransBagAsTheGame);
            fmt::print("  a veteran's full bag: {} goods in {} rows\n", readAsTheGame(), rows);
            reportAgainstBare("reading the bag through the game", gameMs, "ms", bareMs, kMostTimes);

            std::vector<std::pair<double, double>> rowsAndMilliseconds{{rows, gameMs}};
            for (int doubling = 1; doubling <= 3; ++doubling) {
                ASSERT_TRUE(doubleTheBag());
                rowsAndMilliseconds.emplace_back(rowsOf(piecesTable()) + rowsOf(blocksTable()) + rowsOf(stacksTable()),
                                                 timeReads(readAsTheGame));
            }
            reportGrowth("reading the bag", "rows", rowsAndMilliseconds, kMostExponent);
        }
    }
};

BENCHMARK(play<SaveRead>)->Name("SaveRead")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
