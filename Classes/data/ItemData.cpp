/*
 * Loads item stacks from the mode's definitions and from the goods tables, and makes the SQL that
 * stores them. A new stack gets its serial number and definition in `create`; a stored one passes
 * through `analysisDbData`, which joins the definition with the saved fields. The stack's
 * `in_ware_house` decides which table its row statements address. Saving, row and image methods
 * share one field order, and using an item is handed on to the inventory view.
 */
#include "data/ItemData.h"

#include "data/Definitions.h"
#include "data/InventoryView.h"
#include "data/ModeTable.h"
#include "engine/core/Log.h"
#include "foundation/KeptRows.h"
#include "foundation/Text.h"

using namespace engine;

namespace {

constexpr char kStacks[] = "item_base";

/// The home's displays hold no stacks.
const PlaceTables kStackTables{kStacks,
                               {{"have_id", "integer primary key"},
                                {"goods_id", "integer"},
                                {"gold_point", "integer"},
                                {"lock", "integer"},
                                {"have_num", "integer"},
                                {"in_ware_house", "integer"},
                                {"new_goods", "integer"}},
                               isHomeDisplay};

// A home display has no entry in `kStackTables`, so it gets the bag's table here, while
// `placeTableName` would still build a name from the display's own number.
const sql::TwinTable& stackTable(SAVE_TYPE place) { return kStackTables.of(place); }

// Null stands for a missing imbue as well as for one marked "-1", so callers need only one check.
Imbue* readImbue(const Table& entry) {
    auto* imbue = make<Imbue>();
    return imbue->initData(entry) ? imbue : nullptr;
}

bool heals(const Imbue* imbue) { return imbue && (imbue->getImbueAttr() == "hp" || imbue->getImbueAttr() == "mp"); }

// A potion's text is a template that takes the level, while a material gets level and chance
// appended: level 3 with rate 20 ends in "Lv3  20%". An imbue without text gives an empty string.
std::string describe(const Imbue& imbue, ItemType type) {
    if (imbue.getDes().empty()) return {};
    switch (type) {
        case ItemType::Potion: return formatText(imbue.getDes(), imbue.level);
        case ItemType::Material: return fmt::format("{}  Lv{}  {}%", imbue.getDes(), imbue.level, imbue.rate);
        default: return imbue.getDes();
    }
}

}  // namespace

ItemData::ItemData() { have_num = 1; }

// `kNoGoods` returns before a serial number is taken. An unknown id is noticed only afterwards, so
// its number stays used.
ItemData* ItemData::create(TOLM_MODE mode, int goodsId) {
    if (goodsId == kNoGoods) return nullptr;
    auto* item = make<ItemData>();
    item->have_id = nextHaveId();
    item->goods_id = goodsId;
    if (!item->analysisId(mode, goodsId)) {
        logError("没有道具ID={} 配置文件", goodsId);
        return nullptr;
    }
    item->refresType();
    if (mode == TOLM_MODE_DREAM) item->in_ware_house = SAVE_TYPE::DreamBag;
    return item;
}

// Scalar keys that the entry lacks keep the record's current values, but both imbues are replaced,
// by null if need be. An unknown id returns before anything is changed.
bool ItemData::analysisId(TOLM_MODE mode, int goodsId) {
    const Table entry = definitions::items(mode)[goodsId];
    if (!entry) return false;
    if (entry.has("name")) setGoodsName(localText(entry["name"].asString()));
    if (entry.has("des1")) setDes(localText(entry["des1"].asString()));
    if (entry.has("des2")) setDes2(localText(entry["des2"].asString()));
    setIconName(entry["icon"].stringOr(getIconName()));
    level = entry["level"].intOr(level);
    itemType = static_cast<ItemType>(entry["type"].intOr(static_cast<int>(itemType)));
    value = entry["value"].intOr(value);
    price = entry["price"].intOr(price);
    sell_price = entry["sellprice"].intOr(sell_price);
    mpcost = entry["mpcost"].intOr(mpcost);
    rewardvalue = entry["rewardvalue"].stringOr(rewardvalue);
    imbue1 = readImbue(entry["imbue"]["imbue1"]);
    imbue2 = readImbue(entry["imbue"]["imbue2"]);
    // This comes last because it needs the type, the raw second text and both imbues.
    if (itemType == ItemType::Potion) describeHealing();
    return true;
}

// The second text has one placeholder for each healing imbue: hp 50 with mp 20 fills in 50 and 20,
// a lone mp 20 just 20. The filled text overwrites the template, so it has to be loaded again
// before another pass.
void ItemData::describeHealing() {
    if (heals(imbue1) && heals(imbue2)) {
        des2_ = formatText(des2_, imbue1->level, imbue2->level);
    } else if (heals(imbue1) || heals(imbue2)) {
        des2_ = formatText(des2_, (heals(imbue1) ? imbue1 : imbue2)->level);
    }
}

// An imbue without text still takes up a line, an empty one; only null imbues are skipped.
std::vector<AttributeLine> ItemData::getDesAttr() const {
    std::vector<AttributeLine> lines;
    for (const Imbue* imbue : {imbue1.get(), imbue2.get()}) {
        if (imbue) lines.push_back({describe(*imbue, itemType)});
    }
    return lines;
}

// Keeps the stored serial number and takes no new one. The result of `analysisId` is not checked,
// so a row whose id has no definition still gives a stack with its saved fields.
ItemData* ItemData::analysisDbData(TOLM_MODE mode, const sql::Row& row) {
    auto* item = make<ItemData>();
    item->goods_id = row.getInt("goods_id");
    item->analysisId(mode, item->goods_id);
    item->have_id = row.getInt("have_id");
    item->have_num = row.getInt("have_num");
    item->setGoldPoint(row.getBool("gold_point"));
    item->lock = row.getBool("lock");
    item->in_ware_house = static_cast<SAVE_TYPE>(row.getInt("in_ware_house"));
    item->new_goods = row.getBool("new_goods");
    item->refresType();
    return item;
}

// Stacks with a count of 0 or less are left out of the result, and their deletions are gathered
// and run together after the loop. A failed deletion does not affect the returned list.
GoodsList ItemData::selectAllItem(TOLM_MODE mode, bool runCopy, SAVE_TYPE place) {
    const sql::Rows rows = sql::query(sql::select(placeTableName(kStacks, place, runCopy)));
    logInfo("selectAllEquip num ={}", rows.size());
    GoodsList stacks;
    sql::Statements deletions;
    for (const sql::Row& row : rows) {
        ItemData* item = analysisDbData(mode, row);
        if (item->have_num > 0) {
            stacks.push_back(item);
        } else {
            sql::append(deletions, item->makeDeleteSql(runCopy));
        }
    }
    // Empty stacks that stay in the table are left out again at the next read.
    if (!deletions.empty() && !sql::run(deletions)) logInfo("selectAllItem: empty stacks stay in the table");
    return stacks;
}

// Looks only at the first row with this goods id. If that one is empty the answer is null, and
// unlike `selectAllItem` nothing is deleted.
ItemData* ItemData::selectItem(TOLM_MODE mode, SAVE_TYPE place, int goodsId, bool runCopy) {
    const auto row =
        sql::firstRow(sql::select(placeTableName(kStacks, place, runCopy), sql::equals("goods_id", goodsId)));
    return row && row->getInt("have_num") > 0 ? analysisDbData(mode, *row) : nullptr;
}

sql::Statements ItemData::makeInitSql(bool runCopy, SAVE_TYPE place) { return {stackTable(place).createSql(runCopy)}; }

sql::Statements ItemData::makeDropSql(bool runCopy, SAVE_TYPE place) {
    return {sql::dropTable(placeTableName(kStacks, place, runCopy))};
}

sql::Statements ItemData::makeDeleteAllDataSql(bool runCopy, SAVE_TYPE place) {
    // `makeSaveSql` writes a run-only place only to its run copy, so outside a run there is
    // nothing to clear.
    if (isRunOnly(place) && !runCopy) return {};
    return {sql::deleteFrom(placeTableName(kStacks, place, runCopy))};
}

std::string ItemData::tableOf(SAVE_TYPE place, bool runCopy) { return placeTableName(kStacks, place, runCopy); }

sql::Statements ItemData::makeCleanSql(bool runCopy, SAVE_TYPE place) {
    return {sql::deleteFrom(placeTableName(kStacks, place, runCopy),
                            sql::equals("gold_point", false) + " and " + sql::equals("in_ware_house", place))};
}

sql::Statements ItemData::makeTransferSql(TOLM_MODE mode, bool fromRunCopy, bool toRunCopy) {
    // This check also covers the dereference below: `isTransferred` is false for a mode that has
    // no bag.
    if (!isTransferred(mode, fromRunCopy, toRunCopy)) return {};
    return copySql(stackTable(*bagOf(mode)), fromRunCopy, toRunCopy);
}

// The values must follow the column order of `kStackTables`, as `savedFields` does; a new column
// has to be added in all three.
sql::Statements ItemData::makeSaveSql(bool runCopy) const {
    if (isRunOnly(in_ware_house) && !runCopy) return {};
    return {sql::insertByPosition(placeTableName(kStacks, in_ware_house, runCopy),
                                  {have_id, goods_id, gold_point, lock, have_num, in_ware_house, new_goods})};
}

GoodsRows ItemData::makeRows(bool runCopy) const {
    if (isRunOnly(in_ware_house) && !runCopy) return {};
    GoodsRows rows;
    // The fold pushes the fields from left to right, so the values line up with the names from
    // `stackColumns`.
    std::apply([&rows](const auto&... field) { (rows.own.push_back(sql::valueOf(field)), ...); }, savedFields());
    return rows;
}

GoodsImage ItemData::makeImage(bool runCopy) const {
    if (isRunOnly(in_ware_house) && !runCopy) return {};
    return {wholeNumbersOf(savedFields()), {}};
}

// Mirrors `makeImage`: where that gives an empty image, only an empty one matches here. The two
// conditions must change together, or a stack would look changed when it is not.
bool ItemData::showsImage(const GoodsImage& image, bool runCopy) const {
    if (isRunOnly(in_ware_house) && !runCopy) return image == GoodsImage{};
    return image.blocks.empty() && areWholeNumbersOf(image.own, savedFields());
}

// The names are gathered once, at the first call. The bag can stand for the other places because
// `kStackTables` gives them all the same columns.
const std::vector<std::string>& ItemData::stackColumns() {
    static const std::vector<std::string> columns = [] {
        const sql::TwinTable& table = stackTable(SAVE_TYPE::Bag);
        std::vector<std::string> names;
        for (const sql::Column& column : table.columns()) names.push_back(column.columnName);
        return names;
    }();
    return columns;
}

// The table follows the current `in_ware_house`, so for a stack that moves, this statement has to
// be made before that field changes.
sql::Statements ItemData::makeDeleteSql(bool runCopy) const {
    return {sql::deleteFrom(placeTableName(kStacks, in_ware_house, runCopy), sql::equals("have_id", have_id))};
}

// The serial number finds the row, and the goods id is left out, so a stack cannot turn into
// another item through this statement.
std::string ItemData::makeBaseChangeSql(bool runCopy) const {
    return sql::update(placeTableName(kStacks, in_ware_house, runCopy),
                       {{"gold_point", gold_point},
                        {"lock", lock},
                        {"have_num", have_num},
                        {"in_ware_house", in_ware_house},
                        {"new_goods", new_goods}},
                       sql::equals("have_id", have_id));
}

std::string ItemData::makeNewMarkSql(bool runCopy) const {
    return sql::update(placeTableName(kStacks, in_ware_house, runCopy), {{"new_goods", new_goods}},
                       sql::equals("have_id", have_id));
}

bool ItemData::judgeUse() const { return inventoryView().judgeUse(*this); }
void ItemData::use(const UseCallback& done, bool showEffect) { inventoryView().use(*this, done, showEffect); }
