#include "managers/casino/SignDataManage.h"

#include <fmt/core.h>

#include "foundation/SqlTable.h"

namespace {

constexpr const char* kColumns[] = {COL_NAME_LAMP_SIGAN_NUM, COL_NAME_LAMP_TYPE,     COL_NAME_LAMP_ID,
                                    COL_NAME_LAMP_NUMBER,    COL_NAME_LAMP_RESERVED, COL_NAME_LAMP_RESERVED_1};

const sql::Table kLampTable{TABLE_LAMP, [] {
                                sql::Columns columns;
                                for (const char* column : kColumns) columns.push_back({column, "integer", "0"});
                                return columns;
                            }()};

/// A single number of the table; with several rows the last one counts, with none it is 0.
int lastValue(const char* column) {
    int value = 0;
    if (const auto rows = sql::tryQuery(fmt::format("select {} from {}", column, kLampTable.name())))
        for (const sql::Row& row : *rows) value = row.getInt(column);
    return value;
}

}  // namespace

SignDataManage* SignDataManage::getInstance() {
    static SignDataManage instance;
    return &instance;
}

void SignDataManage::initTable() {
    sql::Fields zeros;
    for (const char* column : kColumns) zeros.push_back({column, 0});
    sql::run(sql::Statements{kLampTable.createSql(), kLampTable.insertSql(zeros)});
}

void SignDataManage::setSignLampNumber() {
    sql::run(fmt::format("update {0} set {1} = case when {1} >= {2} then 0 else {1} + 1 end", kLampTable.name(),
                         COL_NAME_LAMP_SIGAN_NUM, kLamps));
}

int SignDataManage::getSignLampNumber() { return lastValue(COL_NAME_LAMP_SIGAN_NUM); }

int SignDataManage::getSignType() { return lastValue(COL_NAME_LAMP_TYPE); }

void SignDataManage::setRewardData(const std::string& type, const std::string& id, const std::string& number) {
    // Only numbers go into the statement.
    const auto number_ = [](const std::string& text) { return std::atoi(text.c_str()); };
    sql::run(kLampTable.updateSql({{COL_NAME_LAMP_TYPE, number_(type)},
                                   {COL_NAME_LAMP_ID, number_(id)},
                                   {COL_NAME_LAMP_NUMBER, number_(number)}}));
}

std::vector<std::map<std::string, std::string>> SignDataManage::getRewardData() {
    std::vector<std::map<std::string, std::string>> rows;
    const auto found = sql::tryQuery(kLampTable.selectSql());
    if (!found) return rows;
    for (const sql::Row& row : *found) {
        std::map<std::string, std::string> entry;
        for (const char* column : {COL_NAME_LAMP_TYPE, COL_NAME_LAMP_ID, COL_NAME_LAMP_NUMBER})
            entry[column] = row.getString(column);
        rows.push_back(std::move(entry));
    }
    return rows;
}
