/*
 * Moves a shop's goods between the list in memory, the shop's table and, when the layout names a
 * place, the inventory's stored records. Reading joins each row to its record by serial number;
 * saving empties or remakes the table and writes rows and records again in one transaction. One
 * column list drives the reading, the inserts and the layout check, so its order has to match the
 * declared table.
 */
#include "managers/shops/ShopStock.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/DataController.h"
#include "managers/inventory/Inventory.h"
#include "state/StoredManager.h"

namespace {

constexpr const char* kSerial = "id";
constexpr const char* kGoodsId = "goods_id";
constexpr const char* kCount = "have_num";

}  // namespace

// The list is held by reference and must outlive this object. The table name is taken from
// layout_, as the parameter has been moved from by then; this relies on layout_ being declared
// before table_.
ShopStock::ShopStock(GoodsList& goods, Layout layout)
    : goods_(goods),
      layout_(std::move(layout)),
      table_(layout_.table->name()),
      columns_{{kSerial, &GoodsData::have_id}, {kGoodsId, &GoodsData::goods_id}, {kCount, &GoodsData::have_num}} {
    columns_.insert(columns_.end(), layout_.priceColumns.begin(), layout_.priceColumns.end());
}

bool ShopStock::isSaved() const { return DataController::tableIsExist(table_); }

void ShopStock::read() const {
    const GoodsList stored = layout_.place ? inventory().getGoodsDataSave(*layout_.place) : GoodsList{};
    goods_.clear();
    for (const sql::Row& row : sql::query(sql::select(table_))) {
        GoodsData* goods = recordOf(row, stored);
        if (!goods) continue;
        // The tables of older saves lack the discount columns.
        for (const Column& column : columns_) {
            // The row wins over the record for serial, count and prices. A remade record gets the
            // row's serial here too, by which deleteSql later finds its row.
            if (row.contains(column.name)) goods->*column.field = row.getInt(column.name);
        }
        goods_.push_back(goods);
    }
    sort();
}

GoodsData* ShopStock::recordOf(const sql::Row& row, const GoodsList& stored) const {
    const auto found = std::ranges::find(stored, row.getInt(kSerial), &GoodsData::have_id);
    if (found != stored.end()) return *found;
    // The row is only left out of the list; it stays in the table until the next save.
    if (!layout_.remakeMode) return nullptr;
    GoodsData* remade = inventory().createEquipmentOrItem(*layout_.remakeMode, row.getInt(kGoodsId));
    if (remade && layout_.place) remade->in_ware_house = *layout_.place;
    return remade;
}

bool ShopStock::save() const {
    sql::Transaction whole;
    // Whether the table has this layout is read from the save: nothing is decided while it cannot be read. The stock
    // is saved within the commit of the run or of an operation, whose caller tells the player.
    if (!saveCycle::opened(whole, sql::Needs::Reading)) return false;
    // A table of this layout is only emptied: making a table anew, like dropping one, has every statement of the
    // connection compiled again.
    bool emptied = true;
    if (hasOwnLayout()) {
        emptied =
            sql::run(sql::deleteFrom(table_)) && (!layout_.place || inventory().clearAllGoodsDataSave(*layout_.place));
    } else {
        // When clearing fails, no table is created, and the transaction is abandoned below.
        emptied = clearSaved() && createTable();
    }
    sql::Statements rows;
    for (const GoodsData* goods : goods_) rows.push_back(saveSql(goods));
    const bool written = sql::run(rows) && (!layout_.place || inventory().addGoodsDataSave(*layout_.place, goods_));
    if (!emptied || !written) whole.abandon();
    return whole.commit().kept();
}

// Builds the same row inserts as save but runs nothing. The table's name comes first, so the forms
// of two empty shops still differ.
sql::Statements ShopStock::savedForm(bool runCopy) const {
    sql::Statements form{table_};
    for (const GoodsData* goods : goods_) form.push_back(saveSql(goods));
    if (layout_.place) {
        for (const GoodsData* goods : goods_) sql::append(form, goods->makeSaveSql(runCopy));
    }
    return form;
}

bool ShopStock::recordsFollowList() const {
    if (!layout_.place) return true;
    const GoodsList records = inventory().getGoodsDataSave(*layout_.place);
    // Compares the pointers, not the contents: an equal copy of a record does not match, nor do
    // the same records in another order.
    return std::ranges::equal(records, goods_, {}, &engine::RefPtr<GoodsData>::get, &engine::RefPtr<GoodsData>::get);
}

// Compares names and order only, not types or defaults. A missing table gives no rows and so never
// matches; a table of three columns fails against a layout with one price column, which makes
// four.
bool ShopStock::hasOwnLayout() const {
    const sql::Rows declared = sql::query(fmt::format("pragma table_info({})", table_));
    return std::ranges::equal(
        declared, columns_, {}, [](const sql::Row& row) { return row.getString("name"); },
        [](const Column& column) { return std::string(column.name); });
}

bool ShopStock::clearSaved() const {
    const bool dropped = sql::run(sql::dropTable(table_));
    // The drop has already run and its result is tested last, so the records are cleared even when
    // it failed.
    return (!layout_.place || inventory().clearAllGoodsDataSave(*layout_.place)) && dropped;
}

// Rows and records are written in the order given, and the list is sorted afterwards. The new
// goods stay in the list even when the save answers false.
bool ShopStock::replaceWith(GoodsList goods) const {
    goods_ = std::move(goods);
    const bool saved = save();
    sort();
    return saved;
}

void ShopStock::sort() const { std::ranges::sort(goods_, layout_.comesBefore); }

bool ShopStock::remove(GoodsData* goods) const {
    if (!goods) return true;
    // Keeps the goods alive once the list lets go of them, since both deletions below still read
    // them. A refused commit does not put them back into the list.
    const engine::RefPtr<GoodsData> sold = goods;
    sql::Transaction whole;
    std::erase(goods_, sold);
    if (!inventory().deleteGoodsDataSave(sold) || !sql::run(deleteSql(sold))) whole.abandon();
    return whole.commit().kept();
}

// Null goods answer false here, while remove takes them as done.
bool ShopStock::storeCount(const GoodsData* goods) const { return goods && sql::run(updateSql(goods)); }

sql::Columns ShopStock::tableColumns(std::span<const Column> priceColumns) {
    sql::Columns columns{{kSerial, "integer primary key"}, {kGoodsId, "integer"}, {kCount, "integer"}};
    for (const Column& column : priceColumns) columns.push_back({column.name, "integer", column.defaultValue});
    return columns;
}

bool ShopStock::createTable() const { return sql::run(layout_.table->createSql()); }

// Values go in by position, without column names, so they must follow the order of the table's
// columns.
std::string ShopStock::saveSql(const GoodsData* goods) const {
    if (!goods) return {};
    std::vector<sql::Literal> values;
    for (const Column& column : columns_) values.emplace_back(goods->*column.field);
    return sql::insertByPosition(table_, values);
}

// Matches by goods id, so rows that share an id all get this count; deleteSql matches the serial
// number, the primary key, and hits one row at most.
std::string ShopStock::updateSql(const GoodsData* goods) const {
    return goods ? sql::update(table_, {{kCount, goods->have_num}}, sql::equals(kGoodsId, goods->goods_id)) : "";
}

std::string ShopStock::deleteSql(const GoodsData* goods) const {
    return goods ? sql::deleteFrom(table_, sql::equals(kSerial, goods->have_id)) : "";
}
