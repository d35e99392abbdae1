#include "managers/casino/SignDataManage.h"

#include "foundation/DataController.h"
#include "foundation/Sql.h"

namespace {

const std::string& lampTable() {
    static const std::string name = DataController::makeTableName(TABLE_LAMP, false);
    return name;
}

/// A single number of the table; with several rows the last one counts, with none it is 0.
int lastValue(const char* column) {
    int value = 0;
    if (const auto rows = sql::tryQuery(std::string("select ") + column + " from " + lampTable()))
        for (const sql::Row& row : *rows) value = row.getInt(column);
    return value;
}

}  // namespace

SignDataManage* SignDataManage::getInstance() {
    static SignDataManage instance;
    return &instance;
}

void SignDataManage::initTable() {
    const char* columns[] = {COL_NAME_LAMP_SIGAN_NUM, COL_NAME_LAMP_TYPE,     COL_NAME_LAMP_ID,
                             COL_NAME_LAMP_NUMBER,    COL_NAME_LAMP_RESERVED, COL_NAME_LAMP_RESERVED_1};
    std::string create = "create table if not exists " + lampTable() + "(";
    std::string names;
    for (const char* column : columns) {
        create += std::string(column) + " integer default 0,";
        names += std::string(names.empty() ? "" : ", ") + column;
    }
    create.back() = ')';
    sql::run(sql::Statements{create, "insert into " + lampTable() + "(" + names + ") values ( 0,0,0,0,0,0)"});
}

void SignDataManage::setSignLampNumber() {
    const std::string column = COL_NAME_LAMP_SIGAN_NUM;
    sql::run("update " + lampTable() + " set " + column + " = CASE WHEN " + column + ">= 7 then 0 else " + column +
             " +1 end");
}

int SignDataManage::getSignLampNumber() { return lastValue(COL_NAME_LAMP_SIGAN_NUM); }

int SignDataManage::getSignType() { return lastValue(COL_NAME_LAMP_TYPE); }

void SignDataManage::setRewardData(const std::string& type, const std::string& id, const std::string& number) {
    // Only numbers go into the statement.
    const auto number_ = [](const std::string& text) { return std::to_string(std::atoi(text.c_str())); };
    sql::run("update " + lampTable() + " set " + COL_NAME_LAMP_TYPE + " = " + number_(type) + " , " + COL_NAME_LAMP_ID +
             " = " + number_(id) + " , " + COL_NAME_LAMP_NUMBER + " = " + number_(number));
}

std::vector<std::map<std::string, std::string>> SignDataManage::getRewardData() {
    std::vector<std::map<std::string, std::string>> rows;
    const auto found = sql::tryQuery(std::string("select ") + COL_NAME_LAMP_TYPE + " , " + COL_NAME_LAMP_ID + " , " +
                                     COL_NAME_LAMP_NUMBER + " from " + lampTable());
    if (!found) return rows;
    for (const sql::Row& row : *found) {
        std::map<std::string, std::string> entry;
        for (const char* column : {COL_NAME_LAMP_TYPE, COL_NAME_LAMP_ID, COL_NAME_LAMP_NUMBER})
            entry[column] = row.getString(column);
        rows.push_back(std::move(entry));
    }
    return rows;
}
