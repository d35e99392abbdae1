#include "foundation/KeptRows.h"

#include <algorithm>
#include <utility>

#include "foundation/DBUtil.h"

namespace sql {

Literal literalOf(const Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return Literal(*whole);
    if (const auto* real = std::get_if<double>(&value)) return Literal(*real);
    if (const auto* text = std::get_if<std::string>(&value)) return Literal(*text);
    return Literal::raw("null");
}

Fields fieldsOf(const std::vector<std::string>& columns, const std::vector<Value>& values, std::size_t first) {
    Fields fields;
    for (std::size_t index = first; index < columns.size() && index < values.size(); ++index)
        fields.push_back({columns[index], literalOf(values[index])});
    return fields;
}

KeptRows::KeptRows(std::vector<std::string> columns, std::size_t keyWidth)
    : columns_(std::move(columns)), keyWidth_(keyWidth) {}

bool KeptRows::knows(const std::string& table) const {
    return known_ && table == table_ && epoch_ == DBUtil::writeEpoch() && connection_ == DBUtil::pDB &&
           writes_ == DBUtil::writesTo(table);
}

void KeptRows::prepareTexts(const std::string& table) {
    if (table == table_ && !insertText_.empty()) return;
    table_ = table;
    std::string names, marks, assignments;
    for (std::size_t index = 0; index < columns_.size(); ++index) {
        const std::string& column = columns_[index];
        names += (index ? "," : "") + column;
        marks += index ? ",?" : "?";
        if (index >= keyWidth_) assignments += (assignments.empty() ? "" : ",") + column + "=?";
    }
    const std::string condition = conditionOn(keyWidth_);
    insertText_ = "insert into " + table + " (" + names + ") values (" + marks + ")";
    updateText_ = assignments.empty() ? "" : "update " + table + " set " + assignments + " where " + condition;
    deleteText_ = "delete from " + table + " where " + condition;
    clearText_ = "delete from " + table;
}

bool KeptRows::write(const std::string& table, const std::vector<Values>& rows) {
    const bool changesOnly = knows(table);
    prepareTexts(table);
    known_ = false;

    std::map<Values, Values> next;
    for (const Values& row : rows) {
        const auto split = row.begin() + static_cast<std::ptrdiff_t>(keyWidth_);
        next.insert_or_assign(Values(row.begin(), split), Values(split, row.end()));
    }
    if (!(changesOnly ? writeChanges(next) : writeAll(next))) return false;

    rows_ = std::move(next);
    known_ = true;
    epoch_ = DBUtil::writeEpoch();
    connection_ = DBUtil::pDB;
    writes_ = DBUtil::writesTo(table);
    return true;
}

bool KeptRows::writeAll(const std::map<Values, Values>& rows) const {
    if (!DBUtil::excBound(clearText_, {})) return false;
    for (const auto& [key, rest] : rows)
        if (!insert(key, rest)) return false;
    return true;
}

bool KeptRows::writeChanges(const std::map<Values, Values>& rows) const {
    for (const auto& [key, rest] : rows_) {
        if (!rows.contains(key) && !DBUtil::excBound(deleteText_, key)) return false;
    }
    for (const auto& [key, rest] : rows) {
        const auto kept = rows_.find(key);
        if (kept == rows_.end()) {
            if (!insert(key, rest)) return false;
        } else if (kept->second != rest) {
            Values bound = rest;
            bound.insert(bound.end(), key.begin(), key.end());
            if (!DBUtil::excBound(updateText_, bound)) return false;
        }
    }
    return true;
}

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
    Values key(row.begin(), split), rest(split, row.end());
    return change(table, [&](bool trusted) {
        const auto kept = rows_.find(key);
        if (trusted && (kept == rows_.end() || kept->second == rest)) return true;
        Values bound = rest;
        bound.insert(bound.end(), key.begin(), key.end());
        if (updateText_.empty()) return true;  // the key is all there is
        if (!DBUtil::excBound(updateText_, bound)) return false;
        if (kept != rows_.end()) kept->second = std::move(rest);
        return true;
    });
}

bool KeptRows::insertOne(const std::string& table, const Values& row) {
    const auto split = row.begin() + static_cast<std::ptrdiff_t>(keyWidth_);
    Values key(row.begin(), split), rest(split, row.end());
    return change(table, [&](bool) {
        if (!insert(key, rest)) return false;
        rows_.insert_or_assign(std::move(key), std::move(rest));
        return true;
    });
}

bool KeptRows::eraseWhere(const std::string& table, const Values& keyStart) {
    return change(table, [&](bool) {
        if (!DBUtil::excBound("delete from " + table + " where " + conditionOn(keyStart.size()), keyStart))
            return false;
        std::erase_if(rows_, [&keyStart](const auto& kept) {
            return std::equal(keyStart.begin(), keyStart.end(), kept.first.begin());
        });
        return true;
    });
}

bool KeptRows::insert(const Values& key, const Values& rest) const {
    Values bound = key;
    bound.insert(bound.end(), rest.begin(), rest.end());
    return DBUtil::excBound(insertText_, bound);
}

}  // namespace sql
