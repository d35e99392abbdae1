/*
 * Turns equipment into rows of two SQL tables for each place and back: one row for the piece and
 * one for each of its attribute blocks, joined by have_id. A third table, kept for a mode, says
 * what is worn. The builders of statements only return text, and running it is left to the caller.
 * The same rows can also be given as values to bind, so both ways have to agree on the columns and
 * their order. Loading goes the other way: the piece's row, then its blocks, then the
 * strengthening bonus, then the totals.
 */
#include <array>
#include <span>

#include "data/AttributeTable.h"
#include "data/EquipmentData.h"
#include "data/ModeTable.h"
#include "engine/core/Log.h"
#include "foundation/KeptRows.h"

using namespace engine;

namespace {

constexpr char kPieces[] = "equip_base";
constexpr char kBlocks[] = "equip_add";

/// The values of the column "attr_type".
enum BlockKind { kExtraBlock = 0, kEnchantBlock = 1 };

// Rows are inserted and copied by position, so the order of the columns is part of the save format. Those that
// later versions added come last, where an upgrade puts them.
constexpr const char* kFirstPieceColumns[] = {
    "goods_id", "gold_point", "rare",          "enchant",          "lock",
    "have_num", "reform_num", "in_ware_house", "strengthen_level", "new_goods"};
// A new column belongs at the very end, and its value at the end of the list in makeInsertSql,
// since nothing but position ties the two together.
constexpr const char* kLaterPieceColumns[] = {"base_atk_min", "base_atk_max", "base_hp",  "base_def",         "price",
                                              "sell_price",   "new_level",    "new_pool", "unlock_reform_num"};
constexpr const char* kLaterBlockColumns[] = {"steal_hp", "atk_speed"};
// These attributes are looked up at compile time. walkBlockColumns follows each pointer without a
// test, so every name above has to be a key of the attribute table.
constexpr auto kLaterBlockAttributes = [] {
    std::array<const AttributeInfo*, std::size(kLaterBlockColumns)> attributes{};
    for (std::size_t index = 0; index < attributes.size(); ++index)
        attributes[index] = findAttribute(kLaterBlockColumns[index]);
    return attributes;
}();

// What is worn is written with both columns, so the default only fills the column of an older save.
const ModeTable kWear{"equip_wear", {{"have_id", "integer primary key"}, {"wear_number", "integer", "1"}}};

// The list is taken by value and returned, so calls can nest: the piece table starts from have_id,
// gains the first columns, then the later ones with a default of 0.
sql::Columns withIntegers(sql::Columns columns, std::span<const char* const> names, const char* fallback = "") {
    for (const char* name : names) columns.push_back({name, "integer", fallback});
    return columns;
}

// The order here has to match walkBlockColumns step for step, because bound rows are matched to
// the columns by position. Every column from "speed" on has a default of 0, which lets an insert
// leave out what a block lacks.
sql::Columns blockColumnsDeclared() {
    sql::Columns columns{{"id", "integer primary key autoincrement"}, {"have_id", "integer"}, {"attr_type", "integer"}};
    for (const AttributeInfo& attribute : kAttributes) {
        // "speed" is the one real among the integers and has its own place just before atk,
        // whether or not atk itself gets a column.
        if (attribute.field == &Attributes::atk) columns.push_back({"speed", "float", "0"});
        if (isDrawable(attribute)) columns.push_back({std::string(attribute.key), "integer", "0"});
    }
    columns.push_back({"reform", "integer", "0"});
    return withIntegers(columns, kLaterBlockColumns, "0");
}

// Pieces are written with every column, so the defaults only fill the later columns of an older save.
const PlaceTables kPieceTables{
    kPieces,
    withIntegers(withIntegers({{"have_id", "integer primary key"}}, kFirstPieceColumns), kLaterPieceColumns, "0")};
const PlaceTables kBlockTables{kBlocks, blockColumnsDeclared()};

const sql::TwinTable& pieceTable(SAVE_TYPE place) { return kPieceTables.of(place); }
const sql::TwinTable& blockTable(SAVE_TYPE place) { return kBlockTables.of(place); }

void logUnusualPlace(std::string_view builder, SAVE_TYPE place) {
    if (place != SAVE_TYPE::Bag) logInfo("{} saveType={}", builder, static_cast<int>(place));
}

std::string firstOf(const sql::Statements& statements) { return statements.empty() ? "" : statements.front(); }

/// A real as the insert's text writes it. Bound as that text, the column's real affinity makes of it the very number
/// that the text makes.
sql::Value realAsWritten(float number) { return sql::Literal(number).text(); }

/// Gives each column of a block's row but "id", in the table's order, the value that `makeOneInsertAddSql` leaves in
/// it: what it writes, and the column's default of 0 where it writes nothing.
template <class Visit>
void walkBlockColumns(const Attributes& block, int haveId, int attrType, Visit visit) {
    // Applies the same test as makeOneInsertAddSql: an attribute without an extraId, or with a
    // value of 0 or less, is not written there and so reads as the default. A value of -3 thus
    // becomes 0 here as well.
    const auto written = [&block](const AttributeInfo& attribute) {
        const int value = block.*attribute.field;
        return std::int64_t{attribute.extraId != 0 && value > 0 ? value : 0};
    };
    visit("have_id", std::int64_t{haveId});
    visit("attr_type", std::int64_t{attrType});
    for (const AttributeInfo& attribute : kAttributes) {
        if (attribute.field == &Attributes::atk)
            visit("speed", block.speed > 0 ? realAsWritten(block.speed) : sql::Value{0.0});
        if (isDrawable(attribute)) visit(attribute.key, written(attribute));
    }
    visit("reform", std::int64_t{block.reform ? 1 : 0});
    for (const AttributeInfo* attribute : kLaterBlockAttributes) visit(attribute->key, written(*attribute));
}

// The row leaves out "id", which the database numbers by itself. Asking blockColumns for the size
// is no loop, since that walks an empty block and makes no row.
std::vector<sql::Value> blockRow(const Attributes& block, int haveId, int attrType) {
    std::vector<sql::Value> row;
    row.reserve(EquipmentData::blockColumns().size());
    walkBlockColumns(block, haveId, attrType,
                     [&row](std::string_view, sql::Value value) { row.push_back(std::move(value)); });
    return row;
}

}  // namespace

sql::Statements EquipmentData::makeInitSql(bool isTemp, SAVE_TYPE place) {
    return {pieceTable(place).createSql(isTemp), blockTable(place).createSql(isTemp)};
}

sql::Statements EquipmentData::makeDropSql(bool isTemp, SAVE_TYPE place) {
    logUnusualPlace("makeDropSql", place);
    sql::Statements statements{sql::dropTable(placeTableName(kPieces, place, isTemp)),
                               sql::dropTable(placeTableName(kBlocks, place, isTemp))};
    // What a mode's hero wears goes with its bag, so that no worn piece outlives the pieces.
    for (const TOLM_MODE mode : {TOLM_MODE_NORMAL, TOLM_MODE_DREAM}) {
        // Each mode's wear table is dropped only along with that mode's own bag; dropping a shop
        // or the warehouse leaves what is worn alone.
        if (place == *bagOf(mode)) sql::append(statements, kWear.dropSql(mode, isTemp));
    }
    return statements;
}

sql::Statements EquipmentData::makeDeleteAllDataSql(bool isTemp, SAVE_TYPE place) {
    logUnusualPlace("makeDeleteAllDataSql", place);
    sql::Statements statements;
    // The permanent tables of a run-only bag are never written, so there is nothing to delete in
    // them. The wear table is still cleared below: for DreamBag with isTemp false, the wear
    // statement is the only one returned.
    if (isTemp || !isRunOnly(place)) {
        for (const char* table : {kPieces, kBlocks})
            statements.push_back(sql::deleteFrom(placeTableName(table, place, isTemp)));
    }
    if (place == SAVE_TYPE::Bag) statements.push_back(makeDeleteAllWearSql(TOLM_MODE_NORMAL, isTemp));
    if (place == SAVE_TYPE::DreamBag) statements.push_back(makeDeleteAllWearSql(TOLM_MODE_DREAM, isTemp));
    return statements;
}

std::vector<std::string> EquipmentData::tablesOf(SAVE_TYPE place, bool isTemp) {
    return {placeTableName(kPieces, place, isTemp), placeTableName(kBlocks, place, isTemp)};
}

// Keeps only the pieces of golden rarity or better. The order matters: the second statement finds
// blocks whose piece is gone, so it must run after the first. A piece with rare 2 is deleted, then
// its blocks, while one with rare 3 keeps both.
sql::Statements EquipmentData::makeCleanSql(bool isTemp, SAVE_TYPE place) {
    logUnusualPlace("makeCleanSql", place);
    const std::string pieces = placeTableName(kPieces, place, isTemp);
    return {sql::deleteFrom(pieces, fmt::format("rare < {} and {}", static_cast<int>(kRarityGolden),
                                                sql::equals("in_ware_house", place))),
            sql::deleteFrom(placeTableName(kBlocks, place, isTemp),
                            fmt::format("have_id not in (select have_id from {})", pieces))};
}

sql::Statements EquipmentData::makeTransferSql(TOLM_MODE mode, bool fromRunCopy, bool toRunCopy) {
    // This test comes before bagOf is dereferenced below, so a mode or direction that is not
    // transferred leaves here with no statements.
    if (!isTransferred(mode, fromRunCopy, toRunCopy)) return {};
    sql::Statements statements = copySql(pieceTable(*bagOf(mode)), fromRunCopy, toRunCopy);
    sql::append(statements, copySql(blockTable(*bagOf(mode)), fromRunCopy, toRunCopy));
    sql::append(statements, kWear.transferSql(mode, fromRunCopy, toRunCopy));
    return statements;
}

// Adds missing columns to every wear, piece and block table within one transaction. The result is
// true only if each table succeeded and the commit did too.
bool EquipmentData::upgradeTables() {
    sql::Transaction transaction;
    bool upgraded = true;
    // The call stands to the left of && here and below, so that one failure does not keep the
    // remaining tables from being upgraded.
    for (const TOLM_MODE mode : {TOLM_MODE_NORMAL, TOLM_MODE_DREAM})
        upgraded = kWear.of(mode)->addMissingColumns() && upgraded;
    for (const SAVE_TYPE place : kAllPlaces) {
        upgraded = pieceTable(place).addMissingColumns() && upgraded;
        upgraded = blockTable(place).addMissingColumns() && upgraded;
    }
    // The commit also comes first, so it is made even when a table has reported failure; the
    // caller then still gets false.
    return transaction.commit() && upgraded;
}

std::string EquipmentData::makeInitEquipWearSql(TOLM_MODE mode, bool isTemp) {
    return firstOf(kWear.createSql(mode, isTemp));
}

std::string EquipmentData::makeDeleteAllWearSql(TOLM_MODE mode, bool isTemp) {
    return firstOf(kWear.clearSql(mode, isTemp));
}

sql::Rows EquipmentData::selectAllWearEquip(TOLM_MODE mode, bool isTemp) { return kWear.rows(mode, isTemp); }

// Gives an empty text for a mode without a wear table. The two values go in by position, as
// have_id and wear_number.
std::string EquipmentData::makeSaveWearSql(TOLM_MODE mode, bool isTemp) const {
    return kWear.of(mode) ? sql::insertByPosition(kWear.name(mode, isTemp), {have_id, wearNumber}) : "";
}

// The place is read from in_ware_house, so these statements must be made before a piece is moved
// to another place; made afterwards, they would look in the new place's tables and leave the old
// rows behind.
sql::Statements EquipmentData::makeDeleteSql(bool isTemp) const {
    const std::string thisPiece = sql::equals("have_id", have_id);
    return {sql::deleteFrom(placeTableName(kPieces, in_ware_house, isTemp), thisPiece),
            sql::deleteFrom(placeTableName(kBlocks, in_ware_house, isTemp), thisPiece)};
}

// Deletes before inserting, so that saving twice is harmless. Without the delete, the second
// insert would clash on the primary key have_id, and the blocks, which have their own running id,
// would pile up as duplicates.
sql::Statements EquipmentData::makeSaveSql(bool isTemp) const {
    if (isRunOnly(in_ware_house) && !isTemp) return {};
    sql::Statements statements = makeDeleteSql(isTemp);
    sql::append(statements, makeInsertSql(isTemp));
    return statements;
}

sql::Statements EquipmentData::makeInsertSql(bool isTemp) const {
    if (isRunOnly(in_ware_house) && !isTemp) return {};
    sql::Statements statements;
    // Twenty values for twenty columns: have_id, the ten first columns and the nine later ones.
    // The member level fills the column "new_level".
    statements.push_back(
        sql::insertByPosition(placeTableName(kPieces, in_ware_house, isTemp),
                              {have_id,   goods_id,     gold_point,   rare,          enchant,
                               lock,      have_num,     reform_num,   in_ware_house, strengthen_level,
                               new_goods, base_atk_min, base_atk_max, base_hp,       base_def,
                               price,     sell_price,   level,        new_pool,      unlock_reform_num}));
    const std::string blocks = placeTableName(kBlocks, in_ware_house, isTemp);
    // Extra blocks are written first and the enchantment last, the order that everyBlockOf follows
    // too. Empty entries of the list get no row.
    for (const auto& block : addAttrVec) {
        if (block) statements.push_back(makeOneInsertAddSql(block, kExtraBlock, blocks));
    }
    if (plusData) statements.push_back(makeOneInsertAddSql(plusData, kEnchantBlock, blocks));
    return statements;
}

// Names its columns, unlike the piece's insert, and lists only what the block has, leaving the
// rest to the defaults. A block with nothing but the reform mark names just have_id, attr_type and
// reform. A change to these conditions has to be made in walkBlockColumns too, or bound rows would
// differ from inserted ones.
std::string EquipmentData::makeOneInsertAddSql(const BaseData* block, int attrType, const std::string& table) const {
    if (!block) return {};
    sql::Fields fields{{"have_id", have_id}, {"attr_type", attrType}};
    for (const AttributeInfo& attribute : kAttributes) {
        if (attribute.extraId != 0 && block->*attribute.field > 0)
            fields.push_back({std::string(attribute.key), block->*attribute.field});
    }
    if (block->speed > 0) fields.push_back({"speed", block->speed});
    if (block->reform) fields.push_back({"reform", true});
    return sql::insert(table, fields);
}

// Built once, on the first call, in the order of the table. The fields that makeRows binds have to
// come in this same order.
const std::vector<std::string>& EquipmentData::pieceColumns() {
    static const std::vector<std::string> columns = [] {
        std::vector<std::string> names{"have_id"};
        names.insert(names.end(), std::begin(kFirstPieceColumns), std::end(kFirstPieceColumns));
        names.insert(names.end(), std::begin(kLaterPieceColumns), std::end(kLaterPieceColumns));
        return names;
    }();
    return columns;
}

const std::vector<std::string>& EquipmentData::blockColumns() {
    // The names come from the very walk that yields the values, so the two cannot drift apart. The
    // empty block serves only to drive the walk, and its values are dropped.
    static const std::vector<std::string> columns = [] {
        std::vector<std::string> names;
        walkBlockColumns({}, 0, 0, [&names](std::string_view name, const sql::Value&) { names.emplace_back(name); });
        return names;
    }();
    return columns;
}

namespace {

/// Visits the blocks that have rows, in the order of their rows, each with its kind.
template <class Visit>
bool everyBlockOf(const EquipmentData& piece, Visit visit) {
    // A visitor that returns false ends the walk at once, and the function then returns false;
    // true means that every block was seen. showsImage relies on this to stop at the first
    // difference.
    for (const auto& block : piece.addAttrVec)
        if (block && !visit(kExtraBlock, static_cast<const Attributes&>(*block))) return false;
    return !piece.plusData || visit(kEnchantBlock, static_cast<const Attributes&>(*piece.plusData));
}

}  // namespace

GoodsRows EquipmentData::makeRows(bool isTemp) const {
    if (isRunOnly(in_ware_house) && !isTemp) return {};
    GoodsRows rows;
    rows.own.reserve(pieceColumns().size());
    // The fold over the comma operator pushes the fields strictly from left to right, so the row
    // keeps the order of savedFields.
    std::apply([&rows](const auto&... field) { (rows.own.push_back(sql::valueOf(field)), ...); }, savedFields());
    everyBlockOf(*this, [&](int kind, const Attributes& block) {
        rows.blocks.push_back(blockRow(block, have_id, kind));
        return true;
    });
    return rows;
}

// The image holds copies of the blocks' attributes, not pointers, so later changes to the piece
// leave it as it was and can be detected against it.
GoodsImage EquipmentData::makeImage(bool isTemp) const {
    if (isRunOnly(in_ware_house) && !isTemp) return {};
    GoodsImage image{wholeNumbersOf(savedFields()), {}};
    everyBlockOf(*this, [&image](int kind, const Attributes& block) {
        image.blocks.emplace_back(kind, block);
        return true;
    });
    return image;
}

// Compares field by field without building a second image. The piece's own fields are tested
// first, and the blocks are walked only if those agree.
bool EquipmentData::showsImage(const GoodsImage& image, bool isTemp) const {
    // makeImage gives an empty image in this case, so only an empty one matches.
    if (isRunOnly(in_ware_house) && !isTemp) return image == GoodsImage{};
    if (!areWholeNumbersOf(image.own, savedFields())) return false;
    std::size_t at = 0;
    const bool same = everyBlockOf(*this, [&image, &at](int kind, const Attributes& block) {
        // Running past the end of the image means that the piece has gained a block since. Kind
        // and position count as well as the attributes, because they decide the rows.
        if (at >= image.blocks.size() || image.blocks[at].first != kind || image.blocks[at].second != block)
            return false;
        ++at;
        return true;
    });
    // Catches blocks that the piece has lost: with three in the image and two equal ones left, the
    // walk succeeds but stops at 2, so the answer is false.
    return same && at == image.blocks.size();
}

// Replaces the enchantment's row alone and leaves the extra blocks untouched. With no plusData,
// only the delete remains, which removes the stored enchantment.
sql::Statements EquipmentData::makeEnchantSql(bool isTemp) const {
    const std::string blocks = placeTableName(kBlocks, in_ware_house, isTemp);
    sql::Statements statements{
        sql::deleteFrom(blocks, sql::equals("have_id", have_id) + " and " + sql::equals("attr_type", kEnchantBlock))};
    if (plusData) statements.push_back(makeOneInsertAddSql(plusData, kEnchantBlock, blocks));
    return statements;
}

// Covers the values listed here and no others: a change to the base values, the prices, the level
// or the blocks needs makeSaveSql. An update adds no row, so the piece must already be stored in
// the place it names.
std::string EquipmentData::makeBaseChangeSql(bool isTemp) const {
    return sql::update(placeTableName(kPieces, in_ware_house, isTemp),
                       {{"lock", lock},
                        {"gold_point", gold_point},
                        {"rare", rare},
                        {"enchant", enchant},
                        {"have_num", have_num},
                        {"reform_num", reform_num},
                        {"in_ware_house", in_ware_house},
                        {"strengthen_level", strengthen_level},
                        {"new_goods", new_goods},
                        {"unlock_reform_num", unlock_reform_num}},
                       sql::equals("have_id", have_id));
}

std::string EquipmentData::makeNewMarkSql(bool isTemp) const {
    return sql::update(placeTableName(kPieces, in_ware_house, isTemp), {{"new_goods", new_goods}},
                       sql::equals("have_id", have_id));
}

GoodsList EquipmentData::selectAllEquip(TOLM_MODE mode, bool isTemp, SAVE_TYPE place) {
    const sql::Rows rows = sql::query(sql::select(placeTableName(kPieces, place, isTemp)));
    logInfo("select num ={}", rows.size());
    if (rows.empty()) return {};

    // All blocks of the place are fetched with one query and sorted by piece here, instead of a
    // query for each piece.
    std::map<int, sql::Rows> blocksByPiece;
    for (sql::Row& row : sql::query(sql::select(placeTableName(kBlocks, place, isTemp))))
        blocksByPiece[row.getInt("have_id")].push_back(std::move(row));

    GoodsList pieces;
    for (const sql::Row& row : rows) {
        auto* piece = make<EquipmentData>();
        // A piece that cannot be set up from its goods_id is left out of the list; its rows are
        // not deleted here.
        if (!piece->analysisSqlBase(mode, row)) continue;
        // A piece without blocks gets an empty list from the map, and so no extra blocks.
        piece->analysisSqlAdd(blocksByPiece[piece->have_id]);
        // The extra blocks are stored strengthened; the base values are not.
        if (piece->strengthen_level > 0)
            piece->baseData->addStrengthen(
                strengthenBonus(piece->strengthen_level, piece->level, piece->isPetEquipment()));
        // Comes last, once the base values, the blocks and the bonus are all in place.
        piece->refreshEndData();
        pieces.push_back(piece);
    }
    return pieces;
}

bool EquipmentData::analysisSqlBase(TOLM_MODE mode, const sql::Row& row) {
    have_id = row.getInt("have_id");
    goods_id = row.getInt("goods_id");
    rare = row.getInt("rare");
    enchant = row.getBool("enchant");
    lock = row.getBool("lock");
    have_num = row.getInt("have_num");
    reform_num = row.getInt("reform_num");
    in_ware_house = static_cast<SAVE_TYPE>(row.getInt("in_ware_house"));
    strengthen_level = row.getInt("strengthen_level");
    new_goods = row.getBool("new_goods");
    unlock_reform_num = row.getInt("unlock_reform_num");

    BaseData& base = baseBlock();
    // Each stored base value goes to three places: the base block, the piece's field of the same
    // name and that field's twin. The bonus added later goes to the base block.
    for (const BaseValueInfo& pair : kBaseValues)
        this->*pair.twin = this->*pair.field = base.*pair.field = row.getInt(pair.key);
    price = base.price = row.getInt("price");
    sell_price = base.sell_price = row.getInt("sell_price");
    level = base.level = row.getInt("new_level");
    new_pool = base.new_pool = row.getInt("new_pool");

    if (!initEquipAttr(mode, goods_id, true, false)) return false;
    // Set after the rarity has been read, because the mark can raise it: a row with gold_point 1
    // and rare 2 loads as rare 3.
    setGoldPoint(row.getBool("gold_point"));
    return true;
}

void EquipmentData::analysisSqlAdd(const sql::Rows& rows) {
    for (const sql::Row& row : rows) {
        BaseData* block = BaseData::create();
        // Values are matched by column name, so loading does not depend on the order of the
        // columns, unlike writing.
        for (const auto& [column, text] : row) block->caseKeyToAttr(column, text);
        switch (const int kind = row.getInt("attr_type")) {
            case kExtraBlock: addAttrVec.push_back(block); break;
            // There is room for one enchantment: if several rows have this kind, the last one read
            // stays.
            case kEnchantBlock: plusData = block; break;
            // A block of an unknown kind is logged and dropped, and the rest of the rows are still
            // read.
            default: logError("error type attrTyep={}", kind);
        }
    }
}
