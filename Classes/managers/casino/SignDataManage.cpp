/*
 * Runs a seven-lamp ring and its waiting reward through one database row. Reads go through
 * readInto with one of the two row callbacks at the end of the reading code; writes are single
 * statements built from kLampTable. lightForSpin raises the lamp count up to seven, and
 * collectReward then pays the stored reward, draws its successor and puts the lamps out. These
 * steps depend on one another, so collectReward binds them in one transaction, while lightForSpin
 * relies on the transaction of its caller.
 */
#include "managers/casino/SignDataManage.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/ItemData.h"
#include "engine/core/Random.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/SoleInstance.h"
#include "foundation/Sql.h"
#include "foundation/SqlTable.h"
#include "foundation/Text.h"
#include "managers/inventory/EquipmentManager.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace {

// Both the table definition and the zero row of initTable are built from this list, so a column
// added here reaches the two together.
constexpr const char* kColumns[] = {COL_NAME_LAMP_SIGAN_NUM, COL_NAME_LAMP_TYPE,     COL_NAME_LAMP_ID,
                                    COL_NAME_LAMP_NUMBER,    COL_NAME_LAMP_RESERVED, COL_NAME_LAMP_RESERVED_1};

const sql::Table kLampTable{TABLE_LAMP, [] {
                                sql::Columns columns;
                                for (const char* column : kColumns) columns.push_back({column, "integer", "0"});
                                return columns;
                            }()};

/// Reads the rows of `query` into `target` through `reader`. A read that failed leaves it as it is, which inside an
/// operation the check build stops at; a table or column that the save lacks holds nothing.
void readInto(const std::string& query, DBUtil::RowReader reader, void* target) {
    const sql::Access access;
    if (const int result = DBUtil::getDataInfo(query, reader, target);
        result != DBUtil::kSucceeded && !DBUtil::isMissingFromSchema(result, DBUtil::errMsg))
        DBUtil::fallbackTaken(DataController::databasePath(), query);
}

/// A single number of the table; with several rows the last one counts, with none it is 0.
int lastValue(const char* column) {
    int value = 0;
    // The reader overwrites value for each row, which is how the last row wins. The starting 0
    // also survives a null column or a failed read, so a 0 from here does not prove that the save
    // holds one.
    readInto(fmt::format("select {} from {}", column, kLampTable.name()), select_sign_gamecontroller_calback, &value);
    return value;
}

}  // namespace

SignDataManage* SignDataManage::getInstance() {
    return soleInstance<SignDataManage>([](void* at) { new (at) SignDataManage; });
}

bool SignDataManage::initTable() {
    sql::Fields zeros;
    for (const char* column : kColumns) zeros.push_back({column, 0});
    // A new game's ring starts unlit, in the one row, whatever an earlier game left.
    return sql::run(sql::Statements{kLampTable.createSql(), fmt::format("delete from {}", kLampTable.name()),
                                    kLampTable.insertSql(zeros)});
}

bool SignDataManage::keepOneRow() {
    {
        const sql::Access access;
        // Without a table there is nothing to trim, which counts as success.
        if (!DBUtil::tableIsExist(kLampTable.name())) return true;
    }
    const auto counted = sql::firstRow(fmt::format("select count(*) as lampRows from {}", kLampTable.name()));
    if (!counted || counted->getInt("lampRows") <= 1) return true;
    // The highest rowid marks the last row: of rows 1, 2 and 3, the first two are deleted.
    return sql::run(fmt::format("delete from {0} where rowid <> (select max(rowid) from {0})", kLampTable.name()));
}

bool SignDataManage::setSignLampNumber() {
    // The count cycles within the statement itself: 0 becomes 1, 6 becomes 7, and 7 becomes 0.
    // Lighting a lamp and putting out a full ring are therefore the same call, and callers must
    // know which of the two they are asking for.
    return sql::run(fmt::format("update {0} set {1} = case when {1} >= {2} then 0 else {1} + 1 end", kLampTable.name(),
                                COL_NAME_LAMP_SIGAN_NUM, kLamps));
}

bool SignDataManage::lightForSpin() {
    // A full ring has to stop here, since one more step would wrap 7 to 0 and lose a reward not
    // yet collected.
    if (getSignLampNumber() >= kLamps) return false;
    // Within the spin's transaction, whose commit answers for the lamp.
    return setSignLampNumber();
}

int SignDataManage::getSignLampNumber() { return lastValue(COL_NAME_LAMP_SIGAN_NUM); }

int SignDataManage::getSignType() { return lastValue(COL_NAME_LAMP_TYPE); }

bool SignDataManage::setRewardData(const std::string& type, const std::string& id, const std::string& number) {
    // Only numbers go into the statement.
    const auto number_ = [](const std::string& text) { return std::atoi(text.c_str()); };
    // Text that does not begin with a number is stored as 0.
    return sql::run(kLampTable.updateSql({{COL_NAME_LAMP_TYPE, number_(type)},
                                          {COL_NAME_LAMP_ID, number_(id)},
                                          {COL_NAME_LAMP_NUMBER, number_(number)}}));
}

std::vector<std::map<std::string, std::string>> SignDataManage::getRewardData() {
    std::vector<std::map<std::string, std::string>> rows;
    readInto(fmt::format("select {} , {} , {} from {}", COL_NAME_LAMP_TYPE, COL_NAME_LAMP_ID, COL_NAME_LAMP_NUMBER,
                         kLampTable.name()),
             select_sign_callback, &rows);
    return rows;
}

int select_sign_gamecontroller_calback(void* number, int columnCount, char** values, char**) {
    // A null leaves the caller's number as it was.
    if (columnCount > 0 && values[0]) *static_cast<int*>(number) = toInt(values[0]);
    return 0;
}

int select_sign_callback(void* rows, int columnCount, char** values, char** columnNames) {
    std::map<std::string, std::string> row;
    for (int column = 0; column < columnCount; ++column)
        row[columnNames[column]] = values[column] ? values[column] : "";
    // The list must be exactly of this type, as the void pointer carries no check.
    static_cast<std::vector<std::map<std::string, std::string>>*>(rows)->push_back(std::move(row));
    return 0;
}

SignDataManage::LampReward SignDataManage::storedReward() {
    const auto rows = getRewardData();
    // No row gives kind, id and count of 0, the same as a reward not yet chosen.
    if (rows.empty()) return {};
    // The lookup throws for an unknown name, so the columns asked for here must stay among those
    // that getRewardData selects.
    const auto number = [&rows](const char* column) { return std::atoi(rows.back().at(column).c_str()); };
    return {number(COL_NAME_LAMP_TYPE), number(COL_NAME_LAMP_ID), number(COL_NAME_LAMP_NUMBER)};
}

ItemData* SignDataManage::rewardItem(const LampReward& reward) {
    ItemData* item = ItemData::create(TOLM_MODE_NORMAL, reward.id);
    if (!item) return nullptr;
    item->setHaveNum(reward.count);
    item->gild();
    return item;
}

engine::Table SignDataManage::rewardTable() { return engine::Table::load("turntableBingoAttribute.plist"); }

bool SignDataManage::drawReward() {
    const engine::Table rewards = rewardTable();
    std::vector<int> keys;
    for (const engine::Table entry : rewards) keys.push_back(entry.intKey());
    // An empty reward table leaves the stored reward in place and still answers true, so it does
    // not make a collection fail.
    if (keys.empty()) return true;
    // Sorting ties the pick to the keys alone, not to the order in which the table lists them.
    std::ranges::sort(keys);
    // The remainder is an index into the sorted keys: with 4 keys, a random 10 picks index 2, the
    // third key.
    const engine::Table chosen = rewards[keys[engine::random::next() % keys.size()]];
    return setRewardData(std::to_string(chosen["type"].asInt()), std::to_string(chosen["id"].asInt()),
                         std::to_string(chosen["num"].asInt()));
}

SignDataManage::Collection SignDataManage::collectReward() {
    // The lamps lit, the reward waiting and the room in the bag are the save's own, read in the operation that hands
    // the reward over.
    sql::Transaction together;
    if (!saveCycle::openedOrTold(together)) return Collection::Unreadable;
    // This copy must be taken before drawReward overwrites the row, because the grants below pay
    // from it.
    const LampReward reward = storedReward();
    if (reward.count < 0 || getSignLampNumber() < kLamps) {
        together.abandon();
        return Collection::NotLit;
    }
    EquipmentManager& inventory = *EquipmentManager::getInstance();
    const engine::RefPtr<ItemData> item(reward.kind == kItem ? rewardItem(reward) : nullptr);
    // Gold and diamonds make no item and so skip the question of room. For an item there are three
    // answers: room, no room, or none at all when the bag could not be read; the last is told to
    // the player and returned as Unreadable.
    if (const std::optional<bool> room = item ? inventory.knownRoomFor(GoodsList{item.get()}) : true; !room || !*room) {
        together.abandon();
        if (!room) tellRefused(sql::Commit::refusal(sql::Commit::Held));
        return room ? Collection::BagFull : Collection::Unreadable;
    }
    // Abandoning does not leave the function: the remaining steps still run, and the commit below
    // then reports the failure, so a single exit handles whichever step failed.
    if (!drawReward()) together.abandon();
    if (reward.kind == kGold && reward.count > 0 &&
        !GameController::getInstance()->addGold(TOLM_MODE_NORMAL, reward.count))
        together.abandon();
    if (reward.kind == kDiamonds && reward.count > 0 && !GameController::addDiamond(reward.count)) together.abandon();
    if (item && !inventory.addEquipmenOrItem(TOLM_MODE_NORMAL, item.get(), true)) together.abandon();
    // The count was found to be at least seven above, so this step wraps it to 0 and a new ring
    // begins.
    if (!setSignLampNumber()) together.abandon();
    const sql::Commit kept = together.commit();
    if (kept) return Collection::Collected;
    // What went to memory before the commit failed is read again from the save.
    saveCycle::loadForTown(TOLM_MODE_NORMAL);
    return sql::refusedAs<Collection>(kept);
}
