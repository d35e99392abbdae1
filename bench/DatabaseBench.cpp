#include <benchmark/benchmark.h>

#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kTableCount = 120;
constexpr char kOneRowQuery[] = "select gold from table_0 where id = 1";

/// A save with as many tables as a real one.
struct Save {
    Save() {
        engine::files::setWritablePath(folder.path());
        engine::bridge::setSetting("pageKey", "a1key2for3bench");
        DBUtil::setUpDB(DataController::databasePath());
        const sql::Transaction transaction;
        for (int index = 0; index < kTableCount; ++index) {
            const std::string table = "table_" + std::to_string(index);
            sql::run(sql::createTable(table, {{"id", "integer"}, {"gold", "integer"}}));
            sql::run(sql::insertByPosition(table, {1, 100}));
        }
    }

    TempFolder folder;
};

void OneRowOnAnOpenConnection(benchmark::State& state) {
    const Save save;
    const sql::Access access;
    for (auto _ : state) benchmark::DoNotOptimize(DBUtil::getDataCount(kOneRowQuery));
}
BENCHMARK(OneRowOnAnOpenConnection);

/// Should stay within three times the above.
void OneRowInAWholeAccess(benchmark::State& state) {
    const Save save;
    for (auto _ : state) {
        DBUtil::initDB(DataController::databasePath());
        benchmark::DoNotOptimize(DBUtil::getDataCount(kOneRowQuery));
        DBUtil::closeDB();
    }
}
BENCHMARK(OneRowInAWholeAccess);

}  // namespace
