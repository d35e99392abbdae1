#include "managers/story/StoryStore.h"

#include <algorithm>
#include <set>

#include "engine/core/Value.h"
#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"

using namespace engine;

namespace {

void addOnce(std::vector<RefPtr<StoryPage>>& pages, StoryPage* page) {
    if (std::ranges::find(pages, page, &RefPtr<StoryPage>::get) == pages.end()) pages.emplace_back(page);
}

Table valuesOf(const sql::Row& row) {
    Value values = Value::map();
    for (const auto& [column, text] : row) values.set(column, text);
    return Table::of(std::move(values));
}

}  // namespace

StoryPage* StoryStore::findPage(int id) const {
    const auto found = pages_.find(id);
    return found == pages_.end() ? nullptr : found->second.get();
}

bool StoryStore::collect(int id) {
    StoryPage* page = findPage(id);
    if (!page || page->collected) return false;
    page->collected = page->isNew = true;
    queue(page);
    return true;
}

void StoryStore::markRead(int id) {
    StoryPage* page = findPage(id);
    if (page && std::exchange(page->isNew, false)) queue(page);
}

void StoryStore::queue(StoryPage* page) {
    forgetChangesOfOtherDatabase();
    settleWritten();
    if (page) addOnce(pending_, page);
}

void StoryStore::forgetChangesOfOtherDatabase() {
    if (std::exchange(pendingDatabase_, DataController::DB_NAME) != DataController::DB_NAME) forgetChanges();
}

void StoryStore::forgetChanges() {
    pending_.clear();
    written_.clear();
}

void StoryStore::settleWritten() {
    if (written_.empty()) return;
    if (DBUtil::writeEpoch() != writtenAt_) {
        for (StoryPage* page : written_) addOnce(pending_, page);
        written_.clear();
    } else if (!DBUtil::inTransaction()) {
        // No rollback since, and the transaction that wrote them is over: it held.
        written_.clear();
    }
}

bool StoryStore::loadPages(const Table& definitions) {
    if (definitions.empty()) return false;
    pages_.clear();
    for (const Table definition : definitions) {
        StoryPage* page = createPage(definition);
        if (!page) continue;
        page->id = definition.intKey();
        pages_[page->id] = page;
    }
    return true;
}

int StoryStore::countTables() const {
    return DBUtil::tableIsExist(table_.name(true)) + DBUtil::tableIsExist(table_.name(false));
}

bool StoryStore::insertMissingRows() {
    sql::Statements inserts;
    for (const bool runCopy : {true, false}) {
        std::set<int> stored;
        for (const sql::Row& row : table_.rows(runCopy)) stored.insert(row.getInt("id"));
        for (const auto& [id, page] : pages_) {
            if (!stored.contains(id)) inserts.push_back(page->insertSQL(runCopy));
        }
    }
    return sql::run(inserts);
}

bool StoryStore::initTable() {
    loadDefinitions();
    sql::Transaction allOrNothing;
    if (countTables() != 0) {
        allOrNothing.abandon();
        return true;
    }
    if (!table_.create() || !insertMissingRows()) allOrNothing.abandon();
    return allOrNothing.commit().kept();
}

bool StoryStore::updateTable() {
    // The game starts over here, perhaps on a save that has replaced the one these changes were made in.
    forgetChanges();
    loadDefinitions();
    const sql::Access database;
    if (countTables() != 2) return false;
    return insertMissingRows();
}

void StoryStore::setUpFromDB(bool fromRunCopy) {
    // A run copy that no commit writes knows of no progress.
    const sql::Rows rows = table_.rows(fromRunCopy && target_ == CommitTarget::RunCopy);
    if (rows.empty()) return;
    // Memory follows the save now, also after a commit that it refused.
    forgetChanges();
    pages_.clear();
    for (const sql::Row& row : rows) {
        StoryPage* page = createPage(valuesOf(row));
        if (!page) continue;
        page->id = row.getInt("id");
        page->collected = row.getBool("collected");
        page->isNew = row.getBool("isNew");
        pages_[page->id] = page;
    }
    // A save that lacks the table is given it again at the next load, the failure having been logged.
    notActedOn(sql::run(table_.createSql(false)), "loading");
    buildChapters();
}

bool StoryStore::commitDataToDB() {
    forgetChangesOfOtherDatabase();
    settleWritten();
    sql::Statements updates;
    for (const StoryPage* page : pending_) updates.push_back(page->updateSQL(target_ == CommitTarget::RunCopy));
    // The pages stay changes until the transaction around this commit has held: any manager may still refuse it.
    if (!sql::run(updates)) return false;
    for (StoryPage* page : pending_) addOnce(written_, page);
    pending_.clear();
    writtenAt_ = DBUtil::writeEpoch();
    return true;
}

bool StoryStore::saveTemp() { return table_.transfer(true, false); }

bool StoryStore::dropTable() {
    forgetChanges();
    return table_.drop();
}
