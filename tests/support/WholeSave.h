/*
 * Reads the whole save into memory and names the tables in which two such readings differ,
 * including a table that only one of them has.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/Sql.h"

/// Every table of the save with its rows, to compare two moments of it.
using WholeSave = std::map<std::string, sql::Rows>;

inline WholeSave wholeSave() {
    WholeSave save;
    for (const sql::Row& table : sql::query("select name from sqlite_master where type = 'table'"))
        save[table.getString("name")] = sql::query("select * from " + table.getString("name"));
    return save;
}

inline std::vector<std::string> tablesThatDiffer(const WholeSave& one, const WholeSave& other) {
    std::set<std::string> names;
    // Compared both ways, since a table that only `other` has is missed when walking `one`. A
    // table changed in both is found twice, and the set keeps one name.
    for (const auto& [from, to] : {std::pair{&one, &other}, {&other, &one}}) {
        for (const auto& [name, rows] : *from) {
            if (!to->contains(name) || to->at(name) != rows) names.insert(name);
        }
    }
    return {names.begin(), names.end()};
}
