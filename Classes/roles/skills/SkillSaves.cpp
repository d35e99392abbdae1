/*
 * Carries skill and rune levels between the records in memory and their tables, which exist per
 * mode as the save's own and as a run copy. Loading builds fresh records and then lays the saved
 * rows over them. Single changes are written row by row while `isWriteToDb` is set, whereas
 * `commitDataToDB` rewrites both tables and skips one that is unchanged. The record classes supply
 * the SQL, which is joined here into batches.
 */
#include <tuple>
#include <utility>
#include <vector>

#include "foundation/KeptRows.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "foundation/XqUtils.h"
#include "roles/skills/SkillManager.h"

namespace {

template <class Record>
sql::Statements saveSql(const std::vector<engine::RefPtr<Record>>& records, TOLM_MODE mode, bool runCopy) {
    sql::Statements batch;
    for (const auto& record : records) sql::append(batch, record->makeSaveSql(mode, runCopy));
    return batch;
}

/// The batch that last rewrote the rows of one kind of record, and the records' fields that it was made of.
template <class Record>
struct WrittenRecords {
    using Fields = decltype(std::apply([](const auto&... field) { return std::tuple(field...); },
                                       std::declval<const Record&>().savedFields()));

    sql::KeptBatch kept;
    sql::Statements batch;
    // Held as values, not references, so that a later change to a record shows up as a difference.
    std::vector<Fields> fields;
    TOLM_MODE mode = TOLM_MODE_NORMAL;
    bool runCopy = false;
    // Set only after a rewrite has succeeded; until then nothing counts as already written.
    bool known = false;

    /// Whether `records` would make the batch last sent, and it is still in the tables as it left them.
    bool holds(const std::vector<engine::RefPtr<Record>>& records, TOLM_MODE forMode, bool toRunCopy) const {
        // Records are compared by position, so the same records in another order count as changed
        // too.
        if (!known || forMode != mode || toRunCopy != runCopy || records.size() != fields.size()) return false;
        for (std::size_t at = 0; at < records.size(); ++at)
            if (records[at]->savedFields() != fields[at]) return false;
        return kept.holds(batch);
    }
};

/// A commit mostly finds the skills and runes as the last one left them, and then neither makes their rows nor sends
/// them.
template <class Record>
bool rewriteTable(const std::vector<engine::RefPtr<Record>>& records, TOLM_MODE mode, bool runCopy) {
    // There is one of these for each record type, so skills and runes are remembered apart. It
    // knows just the last mode and target, and a commit to another one writes in full.
    static WrittenRecords<Record> written;
    const sql::Access access;
    if (written.holds(records, mode, runCopy)) return true;
    // Forgotten before the write, so that after a failure the next commit sends the rows again.
    written.known = false;
    // The delete has to lead the batch, or it would remove the rows that follow it. It also clears
    // rows whose record is no longer in the list.
    sql::Statements batch = Record::makeDeleteAllDataSql(mode, runCopy);
    sql::append(batch, saveSql(records, mode, runCopy));
    if (!written.kept.run(batch)) return false;
    written.fields.clear();
    for (const auto& record : records) written.fields.emplace_back(record->savedFields());
    written.batch = std::move(batch);
    written.mode = mode;
    written.runCopy = runCopy;
    written.known = true;
    return true;
}

using TableSql = sql::Statements (*)(TOLM_MODE mode, bool runCopy);

/// The endless mode shares the normal mode's tables, so there are eight in all.
bool runOnEveryTable(TableSql forSkills, TableSql forRunes) {
    sql::Statements batch;
    for (const TableSql makeSql : {forSkills, forRunes}) {
        for (const TOLM_MODE mode : {TOLM_MODE_NORMAL, TOLM_MODE_DREAM}) {
            for (const bool runCopy : {false, true}) sql::append(batch, makeSql(mode, runCopy));
        }
    }
    return sql::run(batch);
}

}  // namespace

// The order matters: rows are matched to records that must already be listed, and the free points
// are counted from the levels just read.
void SkillManager::updateData(TOLM_MODE mode, bool fromTemp) {
    initSkillData();
    readSaveSkill(mode, fromTemp);
    refreshSkillAttrOrPoint();
    initRunesData();
    readSaveRunes(mode, fromTemp);
}

void SkillManager::readSaveSkill(TOLM_MODE mode, bool fromTemp) {
    // A skill without a saved row would otherwise keep the level it had before.
    for (const auto& skill : skillVec) skill->skill_level = 0;
    for (const sql::Row& row : SkillData::selectAll(mode, fromTemp)) {
        // A row whose id matches no listed skill is passed over.
        if (SkillData* skill = getSkillData(row.getInt("skill_id"))) skill->setLevel(row.getInt("skill_level"));
    }
}

void SkillManager::readSaveRunes(TOLM_MODE mode, bool fromTemp) {
    for (const auto& rune : runesVec) rune->runes_level = 0;
    for (const sql::Row& row : RunesData::selectAll(mode, fromTemp)) {
        RunesData* rune = getRunesData(row.getInt("runes_id"));
        if (!rune) continue;
        rune->runes_judge_use = row.getInt("runes_judge_use") > 0;
        rune->setLevel(row.getInt("runes_level"));
    }
}

// False also means that nothing was tried because `isWriteToDb` is clear. A caller that must tell
// waiting from failure tests the flag first, as `upgradeSkill` does.
bool SkillManager::updateSaveSkill(TOLM_MODE mode, SkillData* skill, bool toTemp) const {
    return isWriteToDb && sql::run(skill->makeSaveSql(mode, toTemp));
}

bool SkillManager::updateSaveRunes(TOLM_MODE mode, RunesData* rune, bool toTemp) const {
    return isWriteToDb && sql::run(rune->makeSaveSql(mode, toTemp));
}

// Saves each listed record in one batch without emptying the table first, unlike `commitDataToDB`.
bool SkillManager::updateAllSaveSkill(TOLM_MODE mode, bool toTemp) const {
    return isWriteToDb && sql::run(saveSql(skillVec, mode, toTemp));
}

bool SkillManager::updateAllSaveRunes(TOLM_MODE mode, bool toTemp) const {
    return isWriteToDb && sql::run(saveSql(runesVec, mode, toTemp));
}

// Does not look at `isWriteToDb`, since this is the call that writes the changes held back while
// the flag is clear.
bool SkillManager::commitDataToDB(TOLM_MODE mode) const {
    // The result is stored first so that the skills are still written when the runes fail; joining
    // the two calls directly with `&&` would skip the second.
    const bool runesSaved = rewriteTable(runesVec, mode, isWriteToTemp);
    return rewriteTable(skillVec, mode, isWriteToTemp) && runesSaved;
}

bool SkillManager::transferData(TOLM_MODE mode, bool fromTemp, bool toTemp) {
    // With the same source and target, emptying the target would also empty the source.
    if (fromTemp == toTemp) return false;
    sql::Statements batch = SkillData::makeTransferSql(mode, fromTemp, toTemp);
    sql::append(batch, RunesData::makeTransferSql(mode, fromTemp, toTemp));
    // A copy first empties its target, so one that fails halfway must leave nothing behind.
    sql::Transaction transaction;
    if (!sql::run(batch)) transaction.abandon();
    return transaction.commit().kept();
}

bool SkillManager::initTable() { return runOnEveryTable(SkillData::makeInitSql, RunesData::makeInitSql); }

bool SkillManager::dropTable() { return runOnEveryTable(SkillData::makeDropSql, RunesData::makeDropSql); }

// For "101:3;102:5" the skill 101 gets level 3 and 102 gets level 5. An entry without a colon or
// with an unknown id is skipped. Free points are not recounted here.
void SkillManager::addTestSkills(const std::string& text) {
    for (const std::string& entry : XqUtils::split(text, ';')) {
        const std::vector<std::string> parts = XqUtils::split(entry, ':');
        SkillData* skill = parts.size() >= 2 ? getSkillData(toInt(parts[0])) : nullptr;
        if (skill) skill->setLevel(toInt(parts[1]));
    }
}
