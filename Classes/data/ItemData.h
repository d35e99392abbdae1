#pragma once

#include <string>
#include <tuple>

#include "data/GoodsData.h"
#include "data/Imbue.h"

/// A stack of items.
class ItemData : public GoodsData {
public:
    /// Always takes a serial number. Null for an id that the mode's item table lacks.
    static ItemData* create(TOLM_MODE mode, int goodsId);
    ItemData();
    bool analysisId(TOLM_MODE mode, int goodsId);

    ItemData* asItem() override { return this; }
    const std::string& getDes2() const { return des2_; }
    void setDes2(std::string text) { des2_ = std::move(text); }
    std::vector<AttributeLine> getDesAttr() const override;

    // Use, which the game around the records carries out (managers/run/ItemUse.cpp)

    bool judgeUse() const override;
    /// `done` may be empty, and is told at most once. `showEffect` matters to potions only.
    void use(const UseCallback& done, bool showEffect) override;

    // Tables of a place (ItemData.cpp)

    static sql::Statements makeInitSql(bool runCopy, SAVE_TYPE place);
    static sql::Statements makeDropSql(bool runCopy, SAVE_TYPE place);
    static sql::Statements makeDeleteAllDataSql(bool runCopy, SAVE_TYPE place);
    static std::string tableOf(SAVE_TYPE place, bool runCopy);
    /// Removes the stacks without the gold mark.
    static sql::Statements makeCleanSql(bool runCopy, SAVE_TYPE place);
    static sql::Statements makeTransferSql(TOLM_MODE mode, bool fromRunCopy, bool toRunCopy);
    /// Deletes the rows of empty stacks as it meets them.
    static GoodsList selectAllItem(TOLM_MODE mode, bool runCopy, SAVE_TYPE place);
    static ItemData* selectItem(TOLM_MODE mode, SAVE_TYPE place, int goodsId, bool runCopy);
    static ItemData* analysisDbData(TOLM_MODE mode, const sql::Row& row);

    // The row of this stack (ItemData.cpp)

    sql::Statements makeSaveSql(bool runCopy) const override;
    sql::Statements makeDeleteSql(bool runCopy) const override;
    std::string makeBaseChangeSql(bool runCopy) const override;
    std::string makeNewMarkSql(bool runCopy) const override;
    GoodsRows makeRows(bool runCopy) const override;
    GoodsImage makeImage(bool runCopy) const override;
    bool showsImage(const GoodsImage& image, bool runCopy) const override;
    /// The fields of the stack's row, in the order of its columns.
    auto savedFields() const {
        return std::tie(have_id, goods_id, gold_point, lock, have_num, in_ware_house, new_goods);
    }
    /// The columns of the row of `makeRows`.
    static const std::vector<std::string>& stackColumns();

    engine::RefPtr<Imbue> imbue1;
    engine::RefPtr<Imbue> imbue2;

private:
    void describeHealing();

    std::string des2_;
};
