#include <sqlcipher/sqlite3.h>

#include <fmt/format.h>

#include <filesystem>

#include "bench/Measure.h"
#include "bench/SaveContents.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/DatabaseFile.h"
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

constexpr double kAimMilliseconds = 8;

/// The pages that a connection has written to its file since the last call: what the disk has to take of a commit.
int pagesWrittenBy(sqlite3* connection) {
    int pages = 0, most = 0;
    sqlite3_db_status(connection, SQLITE_DBSTATUS_CACHE_WRITE, &pages, &most, 1);
    return pages;
}

/// One transaction that writes one row through a compiled statement, on a kept connection to a copy of the save beside
/// it: what any commit costs at the least, the disk's share included. A copy, so that the game's own connection is not
/// made to read its file afresh.
class BareCommit {
public:
    BareCommit() {
        const std::string copy = DataController::databasePath() + ".bare";
        DBUtil::releaseFiles();
        std::filesystem::copy_file(DataController::databasePath(), copy,
                                   std::filesystem::copy_options::overwrite_existing);
        database_file::open(copy, DBUtil::pageKey(), handle_);
        const std::string update =
            fmt::format("update {} set {} = ? where {} = 1", TABLE_GAMECONTROLLER_NAME, "_gold", COL_NAME_ID);
        sqlite3_prepare_v2(handle_.get(), update.c_str(), -1, &update_, nullptr);
    }
    ~BareCommit() { sqlite3_finalize(update_); }

    /// The pages that the last run wrote.
    int pagesWritten() const { return pagesWritten_; }

    [[gnu::noinline]] bool run(int gold) {
        if (!update_) return false;
        pagesWrittenBy(handle_.get());
        sqlite3_exec(handle_.get(), "begin", nullptr, nullptr, nullptr);
        sqlite3_bind_int(update_, 1, gold);
        const bool written = sqlite3_step(update_) == SQLITE_DONE;
        sqlite3_reset(update_);
        const bool committed = sqlite3_exec(handle_.get(), "commit", nullptr, nullptr, nullptr) == SQLITE_OK;
        pagesWritten_ = pagesWrittenBy(handle_.get());
        return committed && written;
    }

private:
    database_file::Handle handle_;
    sqlite3_stmt* update_ = nullptr;
    int pagesWritten_ = 0;
};

/// The commit that is measured, apart, so that counting its instructions leaves out the commits that set the run up.
/// Returns the pages that it wrote.
[[gnu::noinline]] int measuredCommit() {
    const sql::Access access;
    pagesWrittenBy(DBUtil::pDB);
    GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor);
    return pagesWrittenBy(DBUtil::pDB);
}

/// A veteran's run on floor 100, his pets, cards, house, tasks and achievements in the save, with every bag page
/// bought and the pages that his goods leave free filled with rare equipment. Between two commits the hero takes a
/// step, earns a coin, looks at one of his goods and kills a monster, which the tasks, the achievements and the pass
/// count, as in play. Aim: a median within 8 ms.
struct Commit : Stage<GameTest> {
    static constexpr int kBagPages = 5, kRareSword = 210005;

    bool setUp() {
        driver.launch();
        if (!startAsVeteran(driver)) return false;
        GameController::setBagPageCount(kBagPages);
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
        game().addGold(TOLM_MODE_NORMAL, 1);
        const GoodsList goods = bag();
        GoodsData* seen = goods[static_cast<std::size_t>(round) % goods.size()].get();
        seen->setWasNew(!seen->new_goods);
        const GameLogic::List<MonsterBase>& monsters = GameLogic::getInstance()->getMonsters();
        if (!monsters.empty()) roleRun().monsterKilled(*monsters[static_cast<std::size_t>(round) % monsters.size()]);
    }

    void measure(benchmark::State& state) {
        if (!setUp()) return state.SkipWithError("the veteran did not reach floor 100");
        if (!reportSaveUsesEveryFeature(state)) return;
        BareCommit bare;
        GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor);
        Samples commits, commitsCpu, bares, baresCpu, pages, barePages;
        int round = 0;
        for ([[maybe_unused]] auto iteration : state) {
            playABit(++round);
            const Stopwatch commit;
            pages.add(measuredCommit());
            state.SetIterationTime(commit.wall() / 1000);
            commits.add(commit.wall());
            commitsCpu.add(commit.cpu());

            const Stopwatch least;
            if (!bare.run(round)) state.SkipWithError("the bare commit failed");
            bares.add(least.wall());
            baresCpu.add(least.cpu());
            barePages.add(bare.pagesWritten());
        }
        fmt::print("  {} goods in the bag, {} cells on the floor\n", bag().size(),
                   MapManager::getInstance()->mapData->usedTileDatas.size());
        reportAgainstAim("commit, median", commits.median(), "ms", kAimMilliseconds);
        reportAgainstAim("commit, 90th percentile", commits.percentile(90), "ms", kAimMilliseconds);
        reportAgainstAim("commit on the processor, median", commitsCpu.median(), "ms", kAimMilliseconds);
        reportAgainstBare("commit against the bare commit of one value", commits.median(), "ms", bares.median(),
                          std::nullopt);
        reportAgainstBare("commit, 90th percentile, against the bare one's", commits.percentile(90), "ms",
                          bares.percentile(90), std::nullopt);
        reportAgainstBare("commit on the processor against the bare one", commitsCpu.median(), "ms", baresCpu.median(),
                          std::nullopt);
        fmt::print("  pages written a commit: {:.0f} in the median, {:.0f} at most; the bare commit {:.0f}\n",
                   pages.median(), pages.most(), barePages.median());
        state.counters["commit_ms_median"] = commits.median();
        state.counters["commit_ms_p90"] = commits.percentile(90);
        state.counters["commit_cpu_ms_median"] = commitsCpu.median();
        state.counters["of_aim_8ms"] = commits.median() / kAimMilliseconds;
        state.counters["bare_ms_median"] = bares.median();
        state.counters["times_bare"] = commits.median() / bares.median();
        state.counters["pages_median"] = pages.median();
        state.counters["goods"] = static_cast<double>(bag().size());
        state.counters["cells"] = static_cast<double>(MapManager::getInstance()->mapData->usedTileDatas.size());
    }
};

BENCHMARK(play<Commit>)->Name("Commit")->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
