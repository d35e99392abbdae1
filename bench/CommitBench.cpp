#include <sqlcipher/sqlite3.h>

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "bench/Measure.h"
#include "bench/SaveContents.h"
#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/DatabaseFile.h"
#include "foundation/Sql.h"
#include "foundation/SqlStatements.h"
#include "managers/inventory/Inventory.h"
#include "managers/run/GameLogic.h"
#include "map/model/FloorCodes.h"
#include "map/model/MapManager.h"
#include "roles/RoleRun.h"
#include "roles/hero/Hero.h"
#include "roles/monsters/MonsterBase.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StateColumns.h"
#include "tests/support/GameTest.h"
#include "tests/support/driver/Veteran.h"

namespace {

constexpr double kAimMilliseconds = 8, kMostTimesTheBare = 2;

/// The pages that a connection has written to its file since the last call: what the disk has to take of a commit.
int pagesWrittenBy(sqlite3* connection) {
    int pages = 0, most = 0;
    sqlite3_db_status(connection, SQLITE_DBSTATUS_CACHE_WRITE, &pages, &most, 1);
    return pages;
}

/// A column's value as the file holds it.
using Value = std::variant<std::monostate, sqlite3_int64, double, std::string, std::vector<unsigned char>>;

Value valueOf(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT:
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                               static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, column));
            return std::vector<unsigned char>(bytes, bytes + sqlite3_column_bytes(statement, column));
        }
        default: return std::monostate{};
    }
}

void bind(sqlite3_stmt* statement, int index, const Value& value) {
    std::visit(
        [&](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, sqlite3_int64>) {
                sqlite3_bind_int64(statement, index, held);
            } else if constexpr (std::is_same_v<Held, double>) {
                sqlite3_bind_double(statement, index, held);
            } else if constexpr (std::is_same_v<Held, std::string>) {
                sqlite3_bind_text(statement, index, held.data(), static_cast<int>(held.size()), SQLITE_STATIC);
            } else if constexpr (std::is_same_v<Held, std::vector<unsigned char>>) {
                sqlite3_bind_blob(statement, index, held.data(), static_cast<int>(held.size()), SQLITE_STATIC);
            } else {
                sqlite3_bind_null(statement, index);
            }
        },
        value);
}

/// What a file holds: each table's columns, the first of them its key (its primary key, or the row id where it has
/// none), and its rows by their key.
struct Contents {
    struct Table {
        std::vector<std::string> columns;
        std::size_t keyColumns = 1;
        std::map<std::vector<Value>, std::vector<Value>> rows;
        bool operator==(const Table&) const = default;
    };
    std::map<std::string, Table> tables;

    static Contents of(sqlite3* connection) {
        Contents contents;
        for (const std::vector<Value>& name : rowsOf(connection,
                                                     "select name from sqlite_master where type = "
                                                     "'table' and name not like 'sqlite_%'")) {
            const std::string& table = std::get<std::string>(name.front());
            Table& read = contents.tables[table];
            std::vector<std::pair<sqlite3_int64, std::string>> keys;
            std::vector<std::string> others;
            for (const std::vector<Value>& column :
                 rowsOf(connection, fmt::format("pragma table_info({})", sql::quoteName(table)))) {
                const std::string& columnName = std::get<std::string>(column[1]);
                if (const sqlite3_int64 key = std::get<sqlite3_int64>(column[5]); key > 0)
                    keys.emplace_back(key, columnName);
                else
                    others.push_back(columnName);
            }
            std::ranges::sort(keys);
            if (keys.empty()) keys.emplace_back(1, "rowid");
            for (const auto& [order, key] : keys) read.columns.push_back(key);
            read.keyColumns = keys.size();
            read.columns.insert(read.columns.end(), others.begin(), others.end());
            for (std::vector<Value>& row :
                 rowsOf(connection, fmt::format("select {} from {}", listOf(read.columns), sql::quoteName(table)))) {
                std::vector<Value> key(std::make_move_iterator(row.begin()),
                                       std::make_move_iterator(row.begin() + static_cast<long>(read.keyColumns)));
                row.erase(row.begin(), row.begin() + static_cast<long>(read.keyColumns));
                read.rows.emplace(std::move(key), std::move(row));
            }
        }
        return contents;
    }

    static std::string listOf(const std::vector<std::string>& columns) {
        std::string list;
        for (const std::string& column : columns) list += (list.empty() ? "" : ", ") + sql::quoteName(column);
        return list;
    }

private:
    static std::vector<std::vector<Value>> rowsOf(sqlite3* connection, const std::string& query) {
        std::vector<std::vector<Value>> rows;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection, query.c_str(), -1, &statement, nullptr) != SQLITE_OK) return rows;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<Value>& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                row.push_back(valueOf(statement, column));
        }
        sqlite3_finalize(statement);
        return rows;
    }
};

/// A change of one row: the statement that makes it, and the values to bind.
struct RowChange {
    std::string sql;
    std::vector<Value> values;
    /// The statement compiled on the connection that writes it.
    sqlite3_stmt* compiled = nullptr;
};

/// The rows that differ from `before` to `after`, each as the plain statement that writes it: an insert of a new row,
/// an update of the columns that changed, a delete of a row that went.
std::vector<RowChange> changesFrom(const Contents& before, const Contents& after) {
    std::vector<RowChange> changes;
    for (const auto& [name, table] : after.tables) {
        const auto was = before.tables.find(name);
        if (was == before.tables.end()) continue;
        const std::vector<std::string>& columns = table.columns;
        const auto keyMatch = [&] {
            std::string where;
            for (std::size_t column = 0; column < table.keyColumns; ++column)
                where += fmt::format("{}{} = ?", column ? " and " : "", sql::quoteName(columns[column]));
            return where;
        };
        for (const auto& [key, row] : table.rows) {
            const auto old = was->second.rows.find(key);
            if (old == was->second.rows.end()) {
                std::string marks;
                for (std::size_t column = 0; column < columns.size(); ++column) marks += column ? ", ?" : "?";
                RowChange& insert = changes.emplace_back();
                insert.sql = fmt::format("insert into {} ({}) values ({})", sql::quoteName(name),
                                         Contents::listOf(columns), marks);
                insert.values = key;
                insert.values.insert(insert.values.end(), row.begin(), row.end());
                continue;
            }
            if (old->second == row) continue;
            RowChange& update = changes.emplace_back();
            std::string set;
            for (std::size_t column = 0; column < row.size(); ++column) {
                if (row[column] == old->second[column]) continue;
                set += fmt::format("{}{} = ?", set.empty() ? "" : ", ",
                                   sql::quoteName(columns[table.keyColumns + column]));
                update.values.push_back(row[column]);
            }
            update.sql = fmt::format("update {} set {} where {}", sql::quoteName(name), set, keyMatch());
            update.values.insert(update.values.end(), key.begin(), key.end());
        }
        for (const auto& [key, row] : was->second.rows) {
            if (table.rows.contains(key)) continue;
            changes.push_back({fmt::format("delete from {} where {}", sql::quoteName(name), keyMatch()), key});
        }
    }
    return changes;
}

/// The bare cost of a commit: the rows that the game's commit changed, found by reading the save before and after it,
/// written by plain statements in one transaction, on a kept connection to a copy of the save beside it, opened as
/// the game opens its own. A copy, so that the game's own connection is not made to read its file afresh. What else
/// the save took between two commits is written to the copy before each, apart from the time.
class BareCommit {
public:
    BareCommit() {
        const std::string copy = DataController::databasePath() + ".bare";
        DBUtil::releaseFiles();
        std::filesystem::copy_file(DataController::databasePath(), copy,
                                   std::filesystem::copy_options::overwrite_existing);
        database_file::open(copy, DBUtil::pageKey(), copy_);
        copyHolds_ = Contents::of(copy_.get());
    }
    ~BareCommit() {
        for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    }

    /// Reads the save as it stands before the game's commit, on the game's connection, whose pages are at hand.
    void before() {
        const sql::Access access;
        before_ = Contents::of(DBUtil::pDB);
        std::vector<RowChange> meanwhile = changesFrom(copyHolds_, before_);
        if (!compile(meanwhile) || !write(meanwhile)) failed_ = true;
    }

    /// Reads what the game's commit changed, and compiles the statements that write it; answers the rows.
    std::size_t after() {
        const sql::Access access;
        Contents after = Contents::of(DBUtil::pDB);
        changes_ = changesFrom(before_, after);
        copyHolds_ = std::move(after);
        if (!compile(changes_)) failed_ = true;
        return changes_.size();
    }

    /// Whether the copy holds what the save holds, as it must when the bare writing wrote every change.
    bool copyMatchesSave() const {
        const sql::Access access;
        return Contents::of(copy_.get()).tables == Contents::of(DBUtil::pDB).tables;
    }

    /// The pages that the last run wrote.
    int pagesWritten() const { return pagesWritten_; }

    /// Writes the rows that the game's last commit changed.
    [[gnu::noinline]] bool run() {
        pagesWrittenBy(copy_.get());
        const bool written = write(changes_);
        pagesWritten_ = pagesWrittenBy(copy_.get());
        return written && !failed_;
    }

private:
    /// Statements are compiled once for each form, as a program that writes its rows itself keeps them.
    bool compile(std::vector<RowChange>& changes) {
        for (RowChange& change : changes) {
            sqlite3_stmt*& statement = statements_[change.sql];
            if (!statement && sqlite3_prepare_v2(copy_.get(), change.sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
                return false;
            change.compiled = statement;
        }
        return true;
    }

    bool write(const std::vector<RowChange>& changes) {
        if (changes.empty()) return true;
        sqlite3* connection = copy_.get();
        bool written = sqlite3_exec(connection, "begin", nullptr, nullptr, nullptr) == SQLITE_OK;
        for (const RowChange& change : changes) {
            for (std::size_t value = 0; value < change.values.size(); ++value)
                bind(change.compiled, static_cast<int>(value) + 1, change.values[value]);
            written = sqlite3_step(change.compiled) == SQLITE_DONE && written;
            sqlite3_reset(change.compiled);
            sqlite3_clear_bindings(change.compiled);
        }
        if (!written) {
            sqlite3_exec(connection, "rollback", nullptr, nullptr, nullptr);
            return false;
        }
        return sqlite3_exec(connection, "commit", nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    database_file::Handle copy_;
    Contents copyHolds_, before_;
    std::vector<RowChange> changes_;
    std::map<std::string, sqlite3_stmt*> statements_;
    int pagesWritten_ = 0;
    bool failed_ = false;
};

/// The commit that is measured, apart, so that counting its instructions leaves out the commits that set the run up.
/// Returns the pages that it wrote.
[[gnu::noinline]] int measuredCommit(benchmark::State& state) {
    const sql::Access access;
    pagesWrittenBy(DBUtil::pDB);
    if (!GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor)) state.SkipWithError("a measured commit failed");
    return pagesWrittenBy(DBUtil::pDB);
}

/// A veteran's run on floor 100, his pets, cards, house, tasks and achievements in the save, with every bag page
/// bought and the pages that his goods leave free filled with rare equipment. Between two commits the hero takes a
/// step, earns a coin, looks at one of his goods and kills a monster, which the tasks, the achievements and the pass
/// count, as in play. Aims: a median within 8 ms, and within twice the bare cost of writing the rows that it changed.
struct Commit : Stage<GameTest> {
    static constexpr int kBagPages = 5, kRareSword = 210005;

    bool setUp() {
        driver.launch();
        if (!startAsVeteran(driver)) return false;
        if (!GameController::setBagPageCount(kBagPages)) return false;
        while (inventory().addEquipmenOrItem(TOLM_MODE_NORMAL,
                                             inventory().createEquipmentOrItem(TOLM_MODE_NORMAL, kRareSword), false)) {
        }
        if (!descend(driver, TOLM_MODE_NORMAL, kLastOrdinaryFloor)) return false;
        driver.wait(1);
        return GameLogic::getInstance()->getHero() != nullptr;
    }

    static GoodsList bag() { return inventory().getGoodsVec(GOODS_TYPE::Bag); }

    void playABit(int round) {
        MapManager& map = *MapManager::getInstance();
        const engine::Vec2 cell = round % 2 ? map.getRandomReachableCoordinate() : map.heroCoord;
        map.setHeroCoord(cell);
        map.openShadowAtCoord(cell, MapManager::kVisionRadius);
        // The run's gold waits in memory for its commit, which this bench measures.
        notActedOn(game().addGold(TOLM_MODE_NORMAL, 1), "memory");
        const GoodsList goods = bag();
        GoodsData* seen = goods[static_cast<std::size_t>(round) % goods.size()].get();
        seen->setWasNew(!seen->new_goods);
        const GameLogic::List<MonsterBase>& monsters = GameLogic::getInstance()->getMonsters();
        if (!monsters.empty()) roleRun().monsterKilled(*monsters[static_cast<std::size_t>(round) % monsters.size()]);
    }

    void measure(benchmark::State& state) {
        if (!setUp()) return state.SkipWithError("the veteran did not reach floor 100");
        if (!reportSaveUsesEveryFeature(state)) return;
        if (!GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor))
            return state.SkipWithError("the first commit failed");
        BareCommit bare;
        Samples commits, commitsCpu, bares, baresCpu, pages, barePages, rows;
        int round = 0;
        for ([[maybe_unused]] auto iteration : state) {
            playABit(++round);
            state.PauseTiming();
            bare.before();
            state.ResumeTiming();
            const Stopwatch commit;
            pages.add(measuredCommit(state));
            state.SetIterationTime(commit.wall() / 1000);
            commits.add(commit.wall());
            commitsCpu.add(commit.cpu());

            state.PauseTiming();
            rows.add(static_cast<double>(bare.after()));
            const Stopwatch least;
            if (!bare.run()) state.SkipWithError("the bare commit failed");
            bares.add(least.wall());
            baresCpu.add(least.cpu());
            barePages.add(bare.pagesWritten());
            state.ResumeTiming();
        }
        if (!bare.copyMatchesSave()) return state.SkipWithError("the bare writing left the copy unlike the save");
        fmt::print("  {} goods in the bag, {} cells on the floor\n", bag().size(),
                   MapManager::getInstance()->mapData->usedTileDatas.size());
        fmt::print("  rows that a commit changed: {:.0f} in the median, {:.0f} at most\n", rows.median(), rows.most());
        reportAgainstAim("commit, median", commits.median(), "ms", kAimMilliseconds);
        reportAgainstAim("commit, 90th percentile", commits.percentile(90), "ms", kAimMilliseconds);
        reportAgainstAim("commit on the processor, median", commitsCpu.median(), "ms", kAimMilliseconds);
        reportAgainstBare("commit against the bare writing of the rows that it changed", commits.median(), "ms",
                          bares.median(), kMostTimesTheBare);
        reportAgainstBare("commit, 90th percentile, against the bare writing's", commits.percentile(90), "ms",
                          bares.percentile(90), kMostTimesTheBare);
        reportAgainstBare("commit on the processor against the bare writing", commitsCpu.median(), "ms",
                          baresCpu.median(), kMostTimesTheBare);
        fmt::print("  pages written a commit: {:.0f} in the median, {:.0f} at most; the bare writing {:.0f}\n",
                   pages.median(), pages.most(), barePages.median());
        state.counters["commit_ms_median"] = commits.median();
        state.counters["commit_ms_p90"] = commits.percentile(90);
        state.counters["commit_cpu_ms_median"] = commitsCpu.median();
        state.counters["of_aim_8ms"] = commits.median() / kAimMilliseconds;
        state.counters["bare_ms_median"] = bares.median();
        state.counters["times_bare"] = commits.median() / bares.median();
        state.counters["rows_median"] = rows.median();
        state.counters["pages_median"] = pages.median();
        state.counters["goods"] = static_cast<double>(bag().size());
        state.counters["cells"] = static_cast<double>(MapManager::getInstance()->mapData->usedTileDatas.size());
    }
};

BENCHMARK(play<Commit>)->Name("Commit")->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
