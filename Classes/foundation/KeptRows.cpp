/*
 * Remembers what was last sent to the database, so that a repeated save sends only what differs. A
 * write first asks whether the memory still holds, by the write epoch, the connection and the
 * write counts of the tables, and drops its trust before the first statement. Only success brings
 * the trust back, so a failure halfway makes the next write start from nothing. Changes of single
 * rows keep the memory in step but cannot restore lost trust; a full write does that.
 */
#include "foundation/KeptRows.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "foundation/DBUtil.h"

namespace sql {

// A value that is none of the three tested kinds becomes the SQL word null.
Literal literalOf(const Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return Literal(*whole);
    if (const auto* real = std::get_if<double>(&value)) return Literal(*real);
    if (const auto* text = std::get_if<std::string>(&value)) return Literal(*text);
    return Literal::raw("null");
}

// Stops at the shorter of the two lists. With the columns x, y, type and `first` 2, only type is
// left, which suits the set part of an update whose key has two columns.
Fields fieldsOf(const std::vector<std::string>& columns, const std::vector<Value>& values, std::size_t first) {
    Fields fields;
    for (std::size_t index = first; index < columns.size() && index < values.size(); ++index)
        fields.push_back({columns[index], literalOf(values[index])});
    return fields;
}

KeptRows::KeptRows(std::vector<std::string> columns, std::size_t keyWidth)
    : columns_(std::move(columns)), keyWidth_(keyWidth) {}

// The count is that of this table alone, so writes to other tables do not cost the trust.
bool KeptRows::knows(const std::string& table) const {
    return known_ && table == table_ && epoch_ == DBUtil::writeEpoch() && connection_ == DBUtil::pDB &&
           writes_ == DBUtil::writesTo(table);
}

void KeptRows::prepareTexts(const std::string& table) {
    // The columns are fixed at construction, so the texts depend on the table's name alone.
    if (table == table_ && !insertText_.empty()) return;
    table_ = table;
    std::string names, marks, assignments;
    for (std::size_t index = 0; index < columns_.size(); ++index) {
        const std::string& column = columns_[index];
        names += (index ? "," : "") + column;
        marks += index ? ",?" : "?";
        // For x, y, type with two key columns the update reads "update tile_data set type=? where
        // x=? and y=?", so its values are bound with the key last.
        if (index >= keyWidth_) assignments += (assignments.empty() ? "" : ",") + column + "=?";
    }
    const std::string condition = conditionOn(keyWidth_);
    insertText_ = "insert into " + table + " (" + names + ") values (" + marks + ")";
    // Where the key takes every column there is nothing to set, and the text stays empty.
    updateText_ = assignments.empty() ? "" : "update " + table + " set " + assignments + " where " + condition;
    deleteText_ = "delete from " + table + " where " + condition;
    clearText_ = "delete from " + table;
}

bool KeptRows::write(const std::string& table, std::vector<Values> rows) {
    // Asked before prepareTexts, which puts the new name into table_ and would make rows of
    // another table pass for this one's.
    const bool changesOnly = knows(table);
    prepareTexts(table);
    known_ = false;
    if (!(changesOnly ? writeChanges(rows) : writeAll(rows))) return false;

    known_ = true;
    epoch_ = DBUtil::writeEpoch();
    connection_ = DBUtil::pDB;
    // Read after the statements, so that this write's own changes do not look like someone else's.
    writes_ = DBUtil::writesTo(table);
    return true;
}

bool KeptRows::writeAll(std::vector<Values>& rows) {
    rows_.clear();
    order_.clear();
    for (Values& row : rows) {
        Values key(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(keyWidth_));
        // Of two rows with the same key the later wins, and the table gets one insert for it. Map
        // iterators outlast further insertions, so order_ can hold them.
        order_.push_back(rows_.insert_or_assign(std::move(key), Kept{std::move(row)}).first);
    }
    if (!DBUtil::excBound(clearText_, {})) return false;
    for (const auto& [key, kept] : rows_)
        if (!DBUtil::excBound(insertText_, kept.row)) return false;
    return true;
}

// Compares each row with the one kept under its key in place, since a floor's cells mostly stay as they were.
bool KeptRows::writeChanges(std::vector<Values>& rows) {
    // Each row sent or found unchanged gets this number, and those left without it are deleted at
    // the end. Counting starts at 1, so the 0 that writeAll leaves is never taken for a current
    // pass.
    const std::uint64_t pass = ++pass_;
    std::vector<KeptMap::iterator> order;
    order.reserve(rows.size());
    for (Values& row : rows) {
        const std::span<const Value> key(row.data(), keyWidth_), rest = restOf(row);
        const std::size_t place = order.size();
        // The fifth row is first compared with the fifth of the last write. A row added at the
        // front shifts the others by one place, and these are then found through the map.
        const bool inPlace = place < order_.size() && std::ranges::equal(order_[place]->first, key);
        const auto kept = inPlace ? order_[place] : rows_.find(key);
        if (kept == rows_.end()) {
            if (!DBUtil::excBound(insertText_, row)) return false;
            // The key is a view into the row, so it is copied before the row is given away.
            Values newKey(key.begin(), key.end());
            order.push_back(rows_.emplace(std::move(newKey), Kept{std::move(row), pass}).first);
            continue;
        }
        order.push_back(kept);
        kept->second.pass = pass;
        if (std::ranges::equal(restOf(kept->second.row), rest)) continue;
        // The row {3, 4, 1} with two key columns is bound as 1, 3, 4, in the order of the marks in
        // updateText_.
        Values bound(rest.begin(), rest.end());
        bound.insert(bound.end(), key.begin(), key.end());
        if (!DBUtil::excBound(updateText_, bound)) return false;
        kept->second.row = std::move(row);
    }
    // Each row that is not in this write is about to be erased, and so is in none of the orders.
    order_ = std::move(order);
    for (auto kept = rows_.begin(); kept != rows_.end();) {
        if (kept->second.pass == pass) {
            ++kept;
            continue;
        }
        // The statement binds the key held in the map, so the entry may go only afterwards.
        if (!DBUtil::excBound(deleteText_, kept->first)) return false;
        kept = rows_.erase(kept);
    }
    return true;
}

// The epoch and the connection need no new values, since knows has just found them current; only
// the table's count moves on. Without trust the change still reaches the table, but the memory
// stays unproven.
template <class Change>
bool KeptRows::change(const std::string& table, Change changeRows) {
    const bool trusted = knows(table);
    prepareTexts(table);
    known_ = false;
    if (!changeRows(trusted)) return false;
    if (!trusted) return true;
    known_ = true;
    writes_ = DBUtil::writesTo(table);
    return true;
}

std::string KeptRows::conditionOn(std::size_t width) const {
    std::string condition;
    for (std::size_t index = 0; index < width; ++index) condition += (index ? " and " : "") + columns_[index] + "=?";
    return condition;
}

bool KeptRows::updateOne(const std::string& table, const Values& row) {
    const auto split = row.begin() + static_cast<std::ptrdiff_t>(keyWidth_);
    const Values key(row.begin(), split);
    return change(table, [&](bool trusted) {
        const auto kept = rows_.find(key);
        // A trusted memory without the key means that the table has no such row, so there is
        // nothing to send.
        if (trusted && (kept == rows_.end() || std::ranges::equal(restOf(kept->second.row), restOf(row)))) return true;
        Values bound(split, row.end());
        bound.insert(bound.end(), key.begin(), key.end());
        if (updateText_.empty()) return true;  // the key is all there is
        if (!DBUtil::excBound(updateText_, bound)) return false;
        if (kept != rows_.end()) kept->second.row = row;
        return true;
    });
}

bool KeptRows::insertOne(const std::string& table, const Values& row) {
    Values key(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(keyWidth_));
    return change(table, [&](bool) {
        if (!DBUtil::excBound(insertText_, row)) return false;
        // The row gets no place in order_; the next write finds it by its key.
        rows_.insert_or_assign(std::move(key), Kept{row, pass_});
        return true;
    });
}

bool KeptRows::eraseWhere(const std::string& table, const Values& keyStart) {
    return change(table, [&](bool) {
        if (!DBUtil::excBound("delete from " + table + " where " + conditionOn(keyStart.size()), keyStart))
            return false;
        // Some of these iterators may point to rows about to be erased. The next write looks its
        // rows up by key instead.
        order_.clear();
        std::erase_if(rows_, [&keyStart](const auto& kept) {
            // Reads as many values of the key as `keyStart` has, so that may be no longer than the
            // key.
            return std::equal(keyStart.begin(), keyStart.end(), kept.first.begin());
        });
        return true;
    });
}

bool KeptBatch::holds(const Statements& batch) const {
    if (!known_ || epoch_ != DBUtil::writeEpoch() || connection_ != DBUtil::pDB || batch != batch_) return false;
    return std::ranges::all_of(written_,
                               [](const auto& table) { return DBUtil::writesTo(table.first) == table.second; });
}

bool KeptBatch::run(const Statements& batch) {
    // Qualified, since the member functions of the same name would hide the free one.
    return run(batch, [&batch] { return sql::run(batch); });
}

bool KeptBatch::run(const Statements& batch, const std::function<bool()>& write) {
    const Access access;
    if (holds(batch)) return true;
    // A batch that fails is thus sent again, even when the next one is equal.
    known_ = false;
    const DBUtil::WriteCounts before = DBUtil::writeCounts();
    if (!write()) return false;

    // Every statement but an insert is compiled anew and so seen by the connection's count, even one that changes
    // no row; an insert always adds one. So the tables whose count moved are all that the batch wrote. The schema's
    // own table changes with any table made or dropped anywhere, and a drop of one of these is counted as theirs.
    written_.clear();
    for (const auto& [table, count] : DBUtil::writeCounts()) {
        if (table.starts_with("sqlite_")) continue;
        const auto earlier = before.find(table);
        // Keeps the count as it stands after the batch, so any later write to the table makes
        // holds fail.
        if (earlier == before.end() || earlier->second != count) written_.emplace(table, count);
    }
    batch_ = batch;
    epoch_ = DBUtil::writeEpoch();
    connection_ = DBUtil::pDB;
    known_ = true;
    return true;
}

bool KeptRows::replaceWhere(const std::string& table, const Values& keyStart, const Values& row) {
    if (knows(table) && keepsAlone(keyStart, row)) return true;
    // Deletes first, so that an old row with the same key is out of the insert's way.
    return eraseWhere(table, keyStart) && insertOne(table, row);
}

bool KeptRows::keepsAlone(const Values& keyStart, const Values& row) const {
    // The keys that start alike stand together in the key order, from the first that is not less than the start.
    const auto startsAlike = [&](auto kept) {
        return kept != rows_.end() && std::equal(keyStart.begin(), keyStart.end(), kept->first.begin());
    };
    const auto first = rows_.lower_bound(keyStart);
    // The step to the next row is taken only when the first one matched, and so never from the
    // end.
    return startsAlike(first) && first->second.row == row && !startsAlike(std::next(first));
}

}  // namespace sql
