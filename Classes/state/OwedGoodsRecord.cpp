/*
 * Keeps goods that the player is owed in one table of the save, from the moment they are asked for
 * or earned until their row is dropped. A request starts with ask(), which stores a row marked as
 * asked; credit() fills in its reward and clears the mark, and goods that need no request enter
 * through owe(). The lists then offer the unmarked rows, and drop() removes a row. Writers and
 * most readers go through ensureTable(), which makes the table when it is first needed and moves
 * in what older saves kept elsewhere.
 */
#include "state/OwedGoodsRecord.h"

#include <fmt/core.h>

#include <array>

#include "engine/core/Clock.h"
#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/SqlTable.h"
#include "foundation/Text.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace owed {
namespace {

// These names are written into the save, so changing one would make the rows already stored under
// it read as Bundle.
constexpr std::array<std::pair<Source, const char*>, 6> kSourceNames{{
    {Source::Bundle, "bundle"},
    {Source::Paid, "paid"},
    {Source::Mail, "mail"},
    {Source::GiftCode, "giftcode"},
    {Source::Wheel, "wheel"},
    {Source::Pack, "pack"},
}};

const char* nameOf(Source source) {
    for (const auto& [each, name] : kSourceNames) {
        if (each == source) return name;
    }
    return "bundle";
}

// An unknown name gives Bundle, so the row still loads as an entry instead of being lost.
Source sourceNamed(const std::string& name) {
    for (const auto& [each, eachName] : kSourceNames) {
        if (name == eachName) return each;
    }
    return Source::Bundle;
}

// What older saves kept owed, each in a table of its own.
constexpr char kOldPaidTable[] = "paid_rewards_owed";
constexpr char kOldMailTable[] = "table_mail_kept_rewards";
constexpr char kOldMailSeparator[] = "|";
constexpr char kSpinnerTable[] = "table_spinner";
constexpr char kSpinnerCategory[] = "_spinner_category";
constexpr char kSpinnerOwed[] = "_spinner_owed";
/// The wheel's rows: the first holds the reward, the second the kind.
constexpr int kSpinnerRewardRow = 1, kSpinnerKindRow = 2;

constexpr char kAskedCondition[] = "asked = 1";

/// Made when the first goods are owed.
const sql::Table kOwedTable{kTable,
                            {{"owedId", "text primary key"},
                             {"source", "text"},
                             {"asked", "integer", "0"},
                             {"detail", "text", "''"},
                             {"rewardText", "text", "''"}}};
// Only ever read and dropped, so that a save downloaded from an older game keeps them until they are taken over.
const sql::Table kOldPaidGoods{kOldPaidTable, {{"rewardText", "text"}}};
const sql::Table kOldMailGoods{kOldMailTable, {{"id", "integer primary key", "1"}, {"rewards", "text", "''"}}};

// Predicts the rowid that SQLite gives the next insert: with rows 4 and 7 it is 8, and in an empty
// table ifnull makes it 1. It holds only while no other insert comes between, so callers use it in
// the same transaction as their insert.
long long nextRow() {
    const std::optional<sql::Row> last =
        sql::firstRow(fmt::format("select ifnull(max(rowid), 0) + 1 as next from {}", kTable));
    return last ? last->getLong("next") : 1;
}

// Reads the rowid under the name `row`, so each select that feeds it has to contain "rowid as
// row".
Entry entryOf(const sql::Row& row) {
    return {.row = row.getLong("row"),
            .id = row.getString("owedId"),
            .source = sourceNamed(row.getString("source")),
            .asked = row.getInt("asked") != 0,
            .detail = row.getString("detail"),
            .rewardText = row.getString("rewardText")};
}

// The condition goes into the SQL as it stands, so callers build it from constants or with
// sql::equals. Ordering by rowid lists the oldest entry first, since new rows go after the highest
// one.
std::vector<Entry> entriesWhere(const std::string& condition) {
    notActedOn(ensureTable(), "loading");
    std::vector<Entry> entries;
    for (const sql::Row& row : sql::query(fmt::format(
             "select rowid as row, owedId, source, asked, detail, rewardText from {} where {} order by rowid", kTable,
             condition)))
        entries.push_back(entryOf(row));
    return entries;
}

// The id is the primary key, so a second row with the same id is refused.
[[nodiscard]] bool insert(const std::string& id, Source source, bool asked, const std::string& detail,
                          const std::string& rewardText) {
    return sql::run(sql::insert(kTable, {{"owedId", id},
                                         {"source", nameOf(source)},
                                         {"asked", asked},
                                         {"detail", detail},
                                         {"rewardText", rewardText}}));
}

/// False when a write of it did not hold: the older tables then stay, to be taken over at the next start.
[[nodiscard]] bool takeOverOlderTables() {
    // owe() calls ensureTable() again from in here. That ends at once because the new table was
    // made just before, so the table has to be created ahead of this step.
    if (DBUtil::tableIsExist(kOldPaidTable)) {
        for (const sql::Row& row : sql::query(fmt::format("select rewardText from {} order by rowid", kOldPaidTable)))
            if (owe(Source::Paid, row.getString("rewardText")) == 0) return false;
        // An old table goes only after each of its rows has been owed anew; an earlier failure
        // returns before the drop.
        if (!kOldPaidGoods.drop()) return false;
    }
    if (DBUtil::tableIsExist(kOldMailTable)) {
        for (const sql::Row& row : sql::query(fmt::format("select rewards from {}", kOldMailTable))) {
            // One old mail row can hold several rewards: "a|b" becomes two entries.
            for (const std::string& text : GameController::split(row.getString("rewards"), kOldMailSeparator))
                if (owe(Source::Mail, text) == 0) return false;
        }
        if (!kOldMailGoods.drop()) return false;
    }
    // The spinner table can exist without the owed column, and selecting a missing column would be
    // an SQL error.
    if (DBUtil::tableIsExist(kSpinnerTable) && DBUtil::checkColumnExist(kSpinnerTable, kSpinnerOwed)) {
        const auto cell = [](int category) {
            const std::optional<sql::Row> row = sql::firstRow(fmt::format(
                "select {0} from {1} where {2} = {3}", kSpinnerOwed, kSpinnerTable, kSpinnerCategory, category));
            return row ? row->getInt(kSpinnerOwed) : 0;
        };
        // A kind of 0 means that no prize is owed. The spinner table itself is not dropped; only
        // its owed column is set to 0 once the prize has its new row.
        if (const int kind = cell(kSpinnerKindRow); kind != 0) {
            if (!oweWheelPrize(kind, std::to_string(cell(kSpinnerRewardRow))) ||
                !sql::run(fmt::format("update {} set {} = 0", kSpinnerTable, kSpinnerOwed)))
                return false;
        }
    }
    return true;
}

}  // namespace

// Copies the requests that still wait for an answer into another save file, so that they outlast a
// change of save. They are read before the transaction on that file is opened, and without any the
// file is left untouched.
bool keepAskedIn(const std::string& fileName) {
    notActedOn(ensureTable(), "loading");
    const sql::Rows waiting = sql::query(sql::select(kTable, kAskedCondition));
    if (waiting.empty()) return true;
    sql::Transaction kept(fileName);
    bool written = DBUtil::excSql(kOwedTable.createSql());
    for (const sql::Row& request : waiting) {
        const std::string id = request.getString("owedId");
        // Deleting the same id first lets the copy be repeated without hitting the primary key.
        // After a failure the chain of && skips the remaining writes.
        written = written && DBUtil::excSql(sql::deleteFrom(kTable, sql::equals("owedId", id))) &&
                  DBUtil::excSql(sql::insert(kTable, {{"owedId", id},
                                                      {"source", request.getString("source")},
                                                      {"asked", 1},
                                                      {"detail", request.getString("detail")},
                                                      {"rewardText", request.getString("rewardText")}}));
    }
    return kept.commit() && written;
}

bool ensureTable() {
    sql::Transaction together;
    // Whether the table is there is read from the save: nothing is made or taken over while it cannot be read.
    if (!saveCycle::opened(together, sql::Needs::Reading)) return together.commit().kept();
    // An existing table ends the work here, so the older tables are looked at only when the new
    // one is made.
    if (DBUtil::tableIsExist(kTable)) return together.commit().kept();
    // Creation and takeover hold or fail together. If the new table stayed after a failed
    // takeover, the check above would skip the older goods from then on.
    if (!sql::run(kOwedTable.createSql()) || !takeOverOlderTables()) together.abandon();
    return together.commit().kept();
}

// Returns the row number, or 0 when the goods were not stored; rows start at 1, so 0 is free for
// that. Row 8 gets the id "owed-8".
long long owe(Source source, const std::string& rewardText, const std::string& detail) {
    if (!ensureTable()) return 0;
    sql::Transaction together;
    const long long row = nextRow();
    const bool owed = insert(fmt::format("owed-{}", row), source, false, detail, rewardText);
    // The commit stands first so that it runs even when the insert failed; the answer needs both.
    return together.commit() && owed ? row : 0;
}

// Returns the id once the row is committed, or an empty string. A caller that sends its request
// only with a non-empty id therefore has it on record before any answer can come.
std::string ask(Source source, const std::string& detail, const std::string& rewardText) {
    if (!ensureTable()) return {};
    sql::Transaction written;
    // The player's id and the time keep it apart from the ids of other saves and other players at the service.
    const std::string id =
        fmt::format("{}-{}-{}", DataController::getWebUserID(), engine::clock::nowMilliseconds(), nextRow());
    const bool asked = insert(id, source, true, detail, rewardText);
    return written.commit() && asked ? id : std::string();
}

// Takes an answer only while the entry is still marked as asked, so a repeated answer for the same
// id returns false and changes nothing. An empty reward means that nothing was granted, and the
// request is removed.
bool credit(const std::string& id, const std::string& rewardText) {
    const std::optional<Entry> entry = find(id);
    if (!entry || !entry->asked) return false;
    if (rewardText.empty()) return drop(entry->row);
    return sql::run(
        sql::update(kTable, {{"asked", false}, {"rewardText", rewardText}}, sql::equals("rowid", entry->row)));
}

bool drop(long long row) { return ensureTable() && sql::run(sql::deleteFrom(kTable, sql::equals("rowid", row))); }

bool drop(const std::string& id) {
    return ensureTable() && sql::run(sql::deleteFrom(kTable, sql::equals("owedId", id)));
}

// The id is the primary key, so there is one match at most.
std::optional<Entry> find(const std::string& id) {
    std::vector<Entry> found = entriesWhere(sql::equals("owedId", id));
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

std::optional<Entry> find(long long row) {
    std::vector<Entry> found = entriesWhere(sql::equals("rowid", row));
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

// Leaves out open requests, whose goods are not granted yet, and the wheel's prize, which
// wheelPrize() reads on its own.
std::vector<Entry> owedGoods() {
    return entriesWhere(fmt::format("asked = 0 and source <> '{}'", nameOf(Source::Wheel)));
}

std::optional<std::vector<Entry>> knownOwedGoods() {
    // A table that the save could not take holds nothing yet, and is made at the next look; only a save that cannot be
    // read gives nothing.
    notActedOn(ensureTable(), "retried");
    // The columns have to match what entryOf reads, and the condition the one in owedGoods(), or
    // the two lists would differ.
    const std::optional<sql::Rows> rows = sql::tryRead(
        fmt::format("select rowid as row, owedId, source, asked, detail, rewardText from {} where asked = 0 and "
                    "source <> '{}' order by rowid",
                    kTable, nameOf(Source::Wheel)));
    if (!rows) return std::nullopt;
    std::vector<Entry> entries;
    for (const sql::Row& row : *rows) entries.push_back(entryOf(row));
    return entries;
}

std::vector<Entry> asked(Source source) {
    return entriesWhere(fmt::format("{} and {}", kAskedCondition, sql::equals("source", nameOf(source))));
}

// Counts open requests as well as goods already owed.
int count(Source source) { return static_cast<int>(entriesWhere(sql::equals("source", nameOf(source))).size()); }

// Keeps one wheel prize at most: the old row is deleted before the new one is owed. Kind 3 with
// reward "500" is stored as detail "3" and rewardText "500"; kind 0 only deletes, which settles
// the prize.
bool oweWheelPrize(int kind, const std::string& reward) {
    sql::Transaction together;
    // Settling a save that owes nothing yet leaves it without the table.
    if (kind == 0 && !DBUtil::tableIsExist(kTable)) return together.commit().kept();
    const bool settled =
        ensureTable() && sql::run(sql::deleteFrom(kTable, sql::equals("source", nameOf(Source::Wheel))));
    const bool owed = kind == 0 || owe(Source::Wheel, reward, std::to_string(kind)) != 0;
    return together.commit() && settled && owed;
}

// A kind of 0 with an empty reward means that no prize is owed.
std::pair<int, std::string> wheelPrize() {
    const std::vector<Entry> found = entriesWhere(sql::equals("source", nameOf(Source::Wheel)));
    if (found.empty()) return {0, {}};
    return {toInt(found.front().detail), found.front().rewardText};
}

// Tells a failed read, which gives nothing, from a read that found no prize, which gives kind 0.
std::optional<std::pair<int, std::string>> knownWheelPrize() {
    const std::optional<sql::Rows> found =
        sql::tryRead(fmt::format("select detail, rewardText from {} where {} order by rowid", kTable,
                                 sql::equals("source", nameOf(Source::Wheel))));
    if (!found) return std::nullopt;
    if (found->empty()) return std::pair<int, std::string>{0, {}};
    return std::pair{toInt(found->front().getString("detail")), found->front().getString("rewardText")};
}

}  // namespace owed
