#include <algorithm>
#include <cstdint>
#include <map>
#include <span>

#include "data/ModeTable.h"
#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "foundation/KeptRows.h"
#include "foundation/SoleInstance.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/GoodsLists.h"

namespace {

/// The statements that write the rows of goods to one table, each bound from values.
struct BoundTexts {
    std::string insert, update, remove;

    /// `columns` start with "have_id"; an update sets all the others of the row of one goods.
    BoundTexts(const std::string& table, const std::vector<std::string>& columns) {
        const sql::Literal mark = sql::Literal::raw("?");
        sql::Fields all, others;
        for (const std::string& column : columns) {
            all.push_back({column, mark});
            if (&column != &columns.front()) others.push_back({column, mark});
        }
        const std::string ofGoods = sql::equals(columns.front(), mark);
        insert = sql::insert(table, all);
        update = sql::update(table, others, ofGoods);
        remove = sql::deleteFrom(table, ofGoods);
    }
};

/// What the bag's own tables held after this process last committed them: the rows of each goods, which a commit
/// compares with the goods as they are, to write only those that changed. Trusted only while nothing else has written
/// those tables since.
struct WrittenBag {
    enum Table { kPieces, kBlocks, kStacks };
    struct Goods {
        GoodsRows rows;
        GoodsImage image;         ///< what `rows` were made of
        bool ownRowKnown = true;  ///< false once its row was changed by other means
        std::uint64_t pass = 0;   ///< the last commit that found it in the bag
    };
    using Key = std::pair<bool, int>;  ///< equipment or not, and the serial number

    std::vector<std::string> tables;  ///< by `Table`
    std::vector<BoundTexts> texts;
    std::map<Key, Goods> goods;
    std::vector<std::uint64_t> writes;
    std::uint64_t epoch = 0, pass = 0;
    const void* connection = nullptr;
    bool known = false;

    static std::vector<std::uint64_t> writesTo(const std::vector<std::string>& tables) {
        std::vector<std::uint64_t> counts;
        for (const std::string& table : tables) counts.push_back(DBUtil::writesTo(table));
        return counts;
    }
    static Key keyOf(const GoodsData& one) {
        return {dynamic_cast<const EquipmentData*>(&one) != nullptr, one.have_id};
    }

    bool holds(const std::vector<std::string>& bagTables) const {
        return known && bagTables == tables && epoch == DBUtil::writeEpoch() && connection == DBUtil::pDB &&
               writes == writesTo(bagTables);
    }
    /// The tables that the next write is for: a bag's own, or those of its run copy.
    void useTables(std::vector<std::string> bagTables) {
        if (bagTables == tables) return;
        known = false;
        texts = {BoundTexts(bagTables[kPieces], EquipmentData::pieceColumns()),
                 BoundTexts(bagTables[kBlocks], EquipmentData::blockColumns()),
                 BoundTexts(bagTables[kStacks], ItemData::stackColumns())};
        tables = std::move(bagTables);
    }
    void note() {
        writes = writesTo(tables);
        epoch = DBUtil::writeEpoch();
        connection = DBUtil::pDB;
        known = true;
    }

    [[nodiscard]] static bool run(const std::string& text, std::span<const sql::Value> values) {
        return DBUtil::excBound(text, values);
    }
    [[nodiscard]] static bool runOn(const std::string& text, int haveId) {
        const sql::Value serial{std::int64_t{haveId}};
        return run(text, std::span(&serial, 1));
    }
    const BoundTexts& ownTexts(bool equipment) const { return texts[equipment ? kPieces : kStacks]; }

    [[nodiscard]] bool insert(bool equipment, const GoodsRows& rows) const {
        if (!run(ownTexts(equipment).insert, rows.own)) return false;
        return std::ranges::all_of(rows.blocks,
                                   [this](const auto& block) { return run(texts[kBlocks].insert, block); });
    }
    [[nodiscard]] bool remove(bool equipment, int haveId) const {
        return runOn(ownTexts(equipment).remove, haveId) && (!equipment || runOn(texts[kBlocks].remove, haveId));
    }
    /// Writes what changed of the rows of one goods since they were written as `kept`.
    [[nodiscard]] bool change(bool equipment, const Goods& kept, const GoodsRows& rows) const {
        const int haveId = static_cast<int>(std::get<std::int64_t>(rows.own.front()));
        if (!kept.ownRowKnown || kept.rows.own != rows.own) {
            std::vector<sql::Value> bound(rows.own.begin() + 1, rows.own.end());
            bound.push_back(rows.own.front());
            if (!run(ownTexts(equipment).update, bound)) return false;
        }
        if (kept.rows.blocks == rows.blocks) return true;
        if (!runOn(texts[kBlocks].remove, haveId)) return false;
        return std::ranges::all_of(rows.blocks,
                                   [this](const auto& block) { return run(texts[kBlocks].insert, block); });
    }

    /// Makes the tables hold the rows of `bag`, writing only what changed when they are known, and otherwise all
    /// after `clearAll`. False when a statement failed: the caller is to abandon the transaction around it.
    [[nodiscard]] bool write(const std::vector<const GoodsData*>& bag, bool runCopy, const sql::Statements& clearAll) {
        const bool changesOnly = holds(tables);
        known = false;
        if (!changesOnly) goods.clear();
        if (!changesOnly && !DBUtil::excSqlTogether(clearAll)) return forgetAll();
        const std::uint64_t thisPass = ++pass;
        for (const GoodsData* one : bag) {
            const Key key = keyOf(*one);
            const auto kept = goods.find(key);
            // Most goods are as they were written: their rows are not made again to be compared.
            if (kept != goods.end() && kept->second.ownRowKnown && one->showsImage(kept->second.image, runCopy)) {
                kept->second.pass = thisPass;
                continue;
            }
            GoodsRows rows = one->makeRows(runCopy);
            if (rows.own.empty()) continue;
            const bool written = kept != goods.end() ? change(key.first, kept->second, rows) : insert(key.first, rows);
            if (!written) return forgetAll();
            goods.insert_or_assign(key, Goods{std::move(rows), one->makeImage(runCopy), true, thisPass});
        }
        for (auto kept = goods.begin(); kept != goods.end();) {
            if (kept->second.pass == thisPass) {
                ++kept;
                continue;
            }
            if (!remove(kept->first.first, kept->first.second)) return forgetAll();
            kept = goods.erase(kept);
        }
        return true;
    }
    bool forgetAll() {
        goods.clear();
        return false;
    }

    /// Runs statements that change the own row of `one` alone between two commits, as a part of the transaction that
    /// the caller holds. The others stay trusted; that row is written again at the next commit, since it is no longer
    /// the one on record. A transaction rolled back afterwards leaves nothing trusted (`DBUtil::writeEpoch`).
    [[nodiscard]] bool runForOne(const GoodsData& one, const sql::Statements& statements) {
        const sql::Access access;
        const bool trusted = holds(tables);
        const bool ran = sql::run(statements);
        if (!trusted || !ran) {
            known = false;
            return ran;
        }
        if (const auto kept = goods.find(keyOf(one)); kept != goods.end()) kept->second.ownRowKnown = false;
        note();
        return true;
    }
};

WrittenBag& writtenBag() {
    return *soleInstance<WrittenBag>([](void* at) { new (at) WrittenBag; });
}

}  // namespace

bool EquipmentManager::commitDataToDB(TOLM_MODE mode) {
    if (!loaded_ || !bagOf(mode)) return true;
    // In town the normal bag is loaded whatever mode is chosen; its rows must not land in another mode's tables.
    if (bagOf(mode) != bagOf(mode_)) return commitDataToDB(mode_);
    const SAVE_TYPE place = *bagOf(mode);
    const sql::Access access;
    std::vector<std::string> tables = EquipmentData::tablesOf(place, writeToTemp_);
    tables.push_back(ItemData::tableOf(place, writeToTemp_));

    // Goods of another place are rewritten in its tables; the bag's own are written from values, and once its rows are
    // known to be in the file, only those of the goods that changed.
    sql::Statements elsewhere;
    std::vector<const GoodsData*> own;
    for (const GoodsData* goods : getGoodsVec(GOODS_TYPE::Bag)) {
        if (goods->in_ware_house == place)
            own.push_back(goods);
        else
            sql::append(elsewhere, goods->makeSaveSql(writeToTemp_));
    }
    WrittenBag& written = writtenBag();
    written.useTables(std::move(tables));
    {
        sql::Transaction together;
        if (!write(elsewhere, Write::AtOnce) ||
            !written.write(own, writeToTemp_, makeDeleteDataSql(mode, writeToTemp_, place))) {
            together.abandon();
            return false;
        }
        // Rows that the file refused at the commit are not the rows on record.
        if (!together.commit()) return false;
    }
    written.note();
    sql::Statements setUp = makeDeleteOwnedSql(mode, writeToTemp_, place);
    sql::append(setUp, makeWearRowsSql(mode, writeToTemp_));
    for (const ItemChoiceData* slot : choices_) setUp.push_back(slot->makeSaveSql(mode, writeToTemp_));
    if (writeToTemp_) sql::append(setUp, makeSaveItemPlusSql());

    // The worn set, the item bar and the boosts are rewritten whole, and mostly stay as the last commit left them.
    sql::KeptBatch& writtenSetUp = *soleInstance<sql::KeptBatch>([](void* at) { new (at) sql::KeptBatch; });
    return writtenSetUp.run(setUp, [&] { return write(sql::joinInserts(setUp), Write::AtOnce); });
}

bool EquipmentManager::commitEquipData(TOLM_MODE mode) {
    return saveCycle::keptOrTold([&] { return saveEquipmentWear(mode, writeToTemp_); });
}

void EquipmentManager::seeGoodsData(const GoodsData* goods) {
    if (!goods || !holds(goods)) return;
    // In a run, what else it has done to the goods waits for its commit, and must not reach the saved side before
    // the run ends well: only the mark is written, on both sides.
    const auto rowOn = [&](bool runCopy) {
        return writeToTemp_ ? goods->makeNewMarkSql(runCopy) : goods->makeBaseChangeSql(runCopy);
    };
    sql::Statements statements{rowOn(true)};
    if (!isRunOnly(goods->in_ware_house)) statements.push_back(rowOn(false));
    // The mark is all that looking at the goods stores, and the player, who only looked, is not told when the save
    // refused it: the goods then show as new again at the next load.
    notActedOn(saveCycle::keptOrLogged([&] { return writtenBag().runForOne(*goods, statements); }, "the goods seen"),
               "retried");
}
