#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/GoodsData.h"
#include "foundation/SqlTable.h"

/// Keeps a shop's list of goods in step with its table of counts and prices, and with the place of the inventory that
/// stores the goods' own records. No shop table has a run copy.
class ShopStock {
public:
    struct Column {
        const char* name;
        int GoodsData::*field;
        const char* defaultValue = "";
    };

    /// What tells one shop's stock from another's.
    struct Layout {
        /// Declared with the columns that `tableColumns` gives of `priceColumns`.
        const sql::Table* table;
        std::optional<SAVE_TYPE> place;
        /// After the serial number, the goods id and the count.
        std::span<const Column> priceColumns;
        bool (*comesBefore)(const GoodsData*, const GoodsData*);
        /// The mode in which a row whose record is gone is made anew. Without one the row is dropped.
        std::optional<TOLM_MODE> remakeMode;
    };

    ShopStock(GoodsList& goods, Layout layout);

    /// A shop table's columns: the serial number, the goods id, the count, then the prices.
    static sql::Columns tableColumns(std::span<const Column> priceColumns);

    const sql::Table& table() const { return *layout_.table; }
    bool isSaved() const;
    void read() const;
    /// Rewrites the whole table and the stored records.
    [[nodiscard]] bool save() const;
    /// Leaves the list as it is.
    [[nodiscard]] bool clearSaved() const;
    [[nodiscard]] bool replaceWith(GoodsList goods) const;
    void sort() const;

    /// Takes goods out of the list, the inventory and the table.
    [[nodiscard]] bool remove(GoodsData* goods) const;
    [[nodiscard]] bool storeCount(const GoodsData* goods) const;

    /// What `save` sends, to tell whether saving again would change anything.
    sql::Statements savedForm(bool runCopy) const;
    /// Whether the inventory holds the records of the place as `save` leaves them: those of the list, in its order.
    bool recordsFollowList() const;

    [[nodiscard]] bool createTable() const;
    // Empty for null goods.
    std::string saveSql(const GoodsData* goods) const;
    std::string updateSql(const GoodsData* goods) const;
    std::string deleteSql(const GoodsData* goods) const;

private:
    /// Whether the table stands with the columns of this stock, in their order.
    bool hasOwnLayout() const;
    GoodsData* recordOf(const sql::Row& row, const GoodsList& stored) const;

    GoodsList& goods_;
    Layout layout_;
    std::string table_;
    std::vector<Column> columns_;
};
