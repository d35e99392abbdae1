/*
 * Keeps the top players and their worn pieces in a small database file, and the ids and nicknames
 * to ask the cloud for in settings. Saving turns the players into insert statements, then drops
 * and recreates both tables and fills them in one transaction; loading reads both tables and joins
 * the pieces to their players again. The join needs the owner key, the slot and the have_id to
 * agree, so ownerKey must give the same key in both directions. Inserts name no columns, so the
 * order of values in equipmentRow and playerRow has to follow the table definitions.
 */
#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <map>

#include "data/BaseData.h"
#include "data/EquipmentData.h"
#include "engine/core/Log.h"
#include "foundation/DBUtil.h"
#include "foundation/Setting.h"
#include "foundation/SqlTable.h"
#include "foundation/Text.h"
#include "managers/profile/CloudStorageManager.h"
#include "managers/profile/TopPlayerSettings.h"
#include "net/GamePlayer.h"

namespace {

constexpr char kCacheFile[] = "TopPlayers.db";
constexpr char kPlayerTable[] = "TopPlayer";
constexpr char kEquipmentTable[] = "TopPlayerEquipments";
constexpr char kOwnerColumn[] = "TopPlayerGameUserId";
constexpr char kReformKey[] = "reform";
constexpr char kSpeedKey[] = "speed";

// Tied to the columns randAttrKey1 to randAttrKey3 and their values in kEquipments; storing more
// blocks needs more columns there.
constexpr int kStoredExtraBlocks = 3;
// Slots count from 1 and match the numbers in equipSlotColumnName as well as the last eight
// columns of kPlayers, in that order.
constexpr int kFirstSlot = 1;
constexpr int kLastSlot = 8;

/// The column of the player row that names the piece worn in a slot.
const std::string& equipSlotColumnName(int slot) {
    // Both are static because the function returns a reference. A slot outside 1 to 8 gives the
    // empty name.
    static const std::map<int, std::string> kColumns = {{1, "weapon"}, {2, "helm"},   {3, "armor"},    {4, "leg"},
                                                        {5, "shoes"},  {6, "gloves"}, {7, "necklace"}, {8, "ring"}};
    static const std::string kNone;
    const auto found = kColumns.find(slot);
    return found == kColumns.end() ? kNone : found->second;
}

/// The attribute that a block is shown by: speed counts from its smallest fraction, every other one from 1.
std::pair<std::string, std::string> firstShownAttribute(const BaseData* block) {
    // The first attribute that qualifies wins, in the order of the block's map. A speed of 0.15
    // gives "0.15" and another attribute of 12 gives "12"; one that is below 1 as a whole number
    // is passed over, and so is the reform entry. A null block, or one with nothing to show, gives
    // an empty name and "0".
    if (block) {
        for (const auto& [key, value] : block->getAttrsMap()) {
            if (key == kSpeedKey) {
                if (std::fabs(value.asFloat()) > std::numeric_limits<float>::epsilon())
                    return {key, fmt::format("{}", value.asFloat())};
            } else if (key != kReformKey && value.asInt() >= 1) {
                return {key, std::to_string(value.asInt())};
            }
        }
    }
    return {"", "0"};
}

/// Players of the game's server have no user name, so that their pieces would all fall into one group. Those get a
/// key of their place in the list, which no user name of the cloud looks like.
std::string ownerKey(const GamePlayer& player, std::size_t place) {
    // Place 0 becomes "#1". The key is not stored with the player row, so loading has to work it
    // out again from the row's position.
    return player.getUsername().empty() ? fmt::format("#{}", place + 1) : player.getUsername();
}

// The statement text holds just question marks; the values travel beside it and are bound when it
// runs, so a quote in a nickname cannot break the statement.
struct BoundStatement {
    std::string text;
    std::vector<sql::Value> values;
};

// A count of 3 gives "?, ?, ?", and 0 gives an empty text.
std::string placeholders(std::size_t count) {
    std::string text;
    for (std::size_t at = 0; at < count; ++at) text += at == 0 ? "?" : ", ?";
    return text;
}

sql::Value number(long long value) { return static_cast<std::int64_t>(value); }

// Builds the 21 values of a piece: 12 for the owner and the goods' own fields, 6 for three extra
// blocks, 2 for the enchantment and 1 for the reformed position. A new field needs its value and
// its column in kEquipments at the same place.
BoundStatement equipmentRow(const std::string& owner, GoodsData& goods) {
    std::vector<sql::Value> values = {owner,
                                      number(goods.have_id),
                                      number(goods.goods_id),
                                      number(goods.gold_point),
                                      number(goods.rare),
                                      number(goods.enchant),
                                      number(goods.lock),
                                      number(goods.have_num),
                                      number(goods.reform_num),
                                      number(static_cast<int>(goods.in_ware_house)),
                                      number(goods.strengthen_level),
                                      number(goods.new_goods)};
    const EquipmentData* piece = goods.asEquipment();
    // Counts from 1 like the column names, with 0 for no reformed block; if several blocks carry
    // the mark, the last one is stored.
    int reformed = 0;
    for (int position = 1; position <= kStoredExtraBlocks; ++position) {
        const std::size_t at = static_cast<std::size_t>(position - 1);
        const BaseData* block = piece && at < piece->addAttrVec.size() ? piece->addAttrVec[at].get() : nullptr;
        if (!block) {
            // A missing block still takes its two places, otherwise the values after it would
            // slide into the wrong columns. Goods that are no equipment get such empty pairs
            // throughout.
            values.insert(values.end(), {std::string(), number(0)});
            continue;
        }
        auto [name, value] = firstShownAttribute(block);
        values.insert(values.end(), {std::move(name), std::move(value)});
        if (block->reform) reformed = position;
    }
    if (const BaseData* enchantment = piece ? piece->plusData.get() : nullptr) {
        auto [name, value] = firstShownAttribute(enchantment);
        values.insert(values.end(), {std::move(name), std::move(value)});
    } else {
        values.insert(values.end(), {std::string(), number(0)});
    }
    // One number stands for the marks of all three blocks; pieceOfRow compares it with the block's
    // position to set the mark again.
    values.push_back(number(reformed));
    return {fmt::format("insert into {} values ({})", kEquipmentTable, placeholders(values.size())), std::move(values)};
}

// Builds 23 values: 15 for the player and one for each of the eight slots. The four floor values
// go, in this order, to the columns for normal, nightmare, devil and purgatory.
BoundStatement playerRow(const GamePlayer& player) {
    std::vector<sql::Value> values = {player.getUsername(),
                                      player.getNickName(),
                                      number(player.getCharacterLevel()),
                                      number(player.getMaxGameFloor()),
                                      number(player.getMaxGameFloor2()),
                                      number(player.getMaxGameFloor3()),
                                      number(player.getMaxGameFloor4()),
                                      number(player.getTotalGameFloor()),
                                      number(player.getAchievementPoint()),
                                      number(player.getWealth()),
                                      number(player.getMonsterKillingCount()),
                                      number(player.getModelEye()),
                                      number(player.getModelHelm()),
                                      number(player.getModelMouth()),
                                      number(player.getHelmetVisible())};
    const auto worn = player.getEquipmentDatas();
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        // The slot column holds the have_id of the first piece found for the slot, and 0 stands
        // for an empty slot. The piece itself is in the equipment table under the same id.
        int haveId = 0;
        for (const auto& goods : worn) {
            if (goods && static_cast<int>(goods->equipSlot) == slot) {
                haveId = goods->have_id;
                break;
            }
        }
        values.push_back(number(haveId));
    }
    return {fmt::format("insert into {} values ({})", kPlayerTable, placeholders(values.size())), std::move(values)};
}

sql::Columns withTypes(std::initializer_list<const char*> names, const char* type,
                       std::initializer_list<const char*> more = {}) {
    // The first names get the given type and those in more become integer columns, which keeps the
    // long player table short to write.
    sql::Columns columns;
    for (const char* name : names) columns.push_back({name, type});
    for (const char* name : more) columns.push_back({name, "integer"});
    return columns;
}

/// Written anew with every answer of the leaderboard, so an older file needs no upgrade.
const sql::Table kPlayers{kPlayerTable,
                          withTypes({"username", "nickname"}, "text",
                                    {"characterLevel",
                                     "maxGameFloorNormal",
                                     "maxGameFloorNightmare",
                                     "maxGameFLoorDevil",
                                     "maxGameFLoorPurgatory",
                                     "totalGameFloor",
                                     "achievementPoint",
                                     "wealth",
                                     "monsterKillCount",
                                     "modelEye",
                                     "modelHelm",
                                     "modelMouth",
                                     "helmetVisible",
                                     "weapon",
                                     "helm",
                                     "armor",
                                     "leg",
                                     "shoes",
                                     "gloves",
                                     "necklace",
                                     "ring"}),
                          kCacheFile};
// Columns are filled by position, so this order is also the order of values in equipmentRow.
// Reading goes by name, so renaming a column means changing pieceOfRow too.
const sql::Table kEquipments{kEquipmentTable,
                             {{kOwnerColumn, "text"},
                              {"have_id", "integer"},
                              {"goods_id", "integer"},
                              {"gold_point", "integer"},
                              {"rare", "integer"},
                              {"enchant", "integer"},
                              {"lock", "integer"},
                              {"have_num", "integer"},
                              {"reform_num", "integer"},
                              {"in_ware_house", "integer"},
                              {"strengthen_level", "integer"},
                              {"new_goods", "integer"},
                              {"randAttrKey1", "text"},
                              {"randAttrValue1", "integer"},
                              {"randAttrKey2", "text"},
                              {"randAttrValue2", "integer"},
                              {"randAttrKey3", "text"},
                              {"randAttrValue3", "integer"},
                              {"enchantAttrKey", "text"},
                              {"enchantAttrValue", "integer"},
                              {"reform", "integer"}},
                             kCacheFile};

/// A block from a stored pair; a zero value, or one without a whole part, gives an empty block.
BaseData* storedBlock(const std::string& name, const std::string& value) {
    BaseData* block = BaseData::create();
    if (block && toInt(value) != 0) block->caseKeyToAttr(name, value);
    return block;
}

EquipmentData* pieceOfRow(const sql::Row& row) {
    // The piece is made from its goods_id, then its fields are overwritten with the stored ones.
    // If none can be made the row gives null, which the loader skips.
    EquipmentData* piece = EquipmentData::create(TOLM_MODE_NORMAL, toInt(row.getString("goods_id")), false, false);
    if (!piece) return nullptr;
    const auto flag = [&row](const char* column) { return toInt(row.getString(column)) != 0; };
    const auto whole = [&row](const char* column) { return toInt(row.getString(column)); };
    // Straight into the fields: these pieces are nobody's goods, and the setters would write to the player's own.
    piece->have_id = whole("have_id");
    piece->gold_point = flag("gold_point");
    piece->rare = whole("rare");
    piece->enchant = flag("enchant");
    piece->lock = flag("lock");
    piece->setHaveNum(whole("have_num"));
    piece->setReformNum(whole("reform_num"));
    piece->in_ware_house = static_cast<SAVE_TYPE>(whole("in_ware_house"));
    piece->setStrengthenLevel(whole("strengthen_level"));
    piece->new_goods = flag("new_goods");

    // Any blocks the new piece came with go first, so that just the stored ones remain.
    piece->addAttrVec.clear();
    const int reformed = whole("reform");
    for (int position = 1; position <= kStoredExtraBlocks; ++position) {
        const std::string keyColumn = fmt::format("randAttrKey{}", position);
        const std::string valueColumn = fmt::format("randAttrValue{}", position);
        // A table that lacks one of the pair's columns loses this block and not the whole piece.
        if (!row.contains(keyColumn) || !row.contains(valueColumn)) continue;
        // A pair stored for a missing block comes back as an empty block, not as a gap: a piece
        // saved with one block is read with three, the last two empty.
        BaseData* block = storedBlock(row.getString(keyColumn), row.getString(valueColumn));
        if (!block) continue;
        // Compared with the column position and not with the index in the vector, so a skipped
        // block does not shift the mark. A stored 2 marks the block from randAttrKey2.
        if (reformed == position) block->reform = true;
        piece->addAttrVec.emplace_back(block);
    }
    // Stays null just when the columns are missing; a stored empty pair gives an empty block
    // instead.
    piece->plusData = nullptr;
    if (row.contains("enchantAttrKey") && row.contains("enchantAttrValue"))
        piece->plusData = storedBlock(row.getString("enchantAttrKey"), row.getString("enchantAttrValue"));
    piece->refreshEndData();
    return piece;
}

void fillPlayer(GamePlayer& player, const sql::Row& row) {
    using Setter = void (GamePlayer::*)(int);
    // Pairs each integer column with the setter that takes it, so another plain number needs one
    // more line here. The helmet flag is handled apart because its setter is given a bool, and the
    // slot columns are left to loadTopPlayersDataFromDB, which needs the pieces for them.
    constexpr std::pair<const char*, Setter> kNumbers[] = {
        {"characterLevel", &GamePlayer::setCharacterLevel},
        {"maxGameFloorNormal", &GamePlayer::setMaxGameFloor},
        {"maxGameFloorNightmare", &GamePlayer::setMaxGameFloor2},
        {"maxGameFLoorDevil", &GamePlayer::setMaxGameFloor3},
        {"maxGameFLoorPurgatory", &GamePlayer::setMaxGameFloor4},
        {"totalGameFloor", &GamePlayer::setTotalGameFloor},
        {"achievementPoint", &GamePlayer::setAchievementPoint},
        {"wealth", &GamePlayer::setWealth},
        {"monsterKillCount", &GamePlayer::setMonsterKillingCount},
        {"modelEye", &GamePlayer::setModelEye},
        {"modelHelm", &GamePlayer::setModelHelm},
        {"modelMouth", &GamePlayer::setModelMouth},
    };
    // A column that the row lacks leaves the player's field as it was made.
    if (row.contains("username")) player.setUsername(row.getString("username"));
    if (row.contains("nickname")) player.setNickName(row.getString("nickname"));
    for (const auto& [column, set] : kNumbers)
        if (row.contains(column)) (player.*set)(toInt(row.getString(column)));
    if (row.contains("helmetVisible")) player.setHelmetVisible(toInt(row.getString("helmetVisible")) != 0);
}

}  // namespace

TopPlayerEntries storedTopPlayerEntries() {
    TopPlayerEntries entries;
    const int count = kTopPlayerCount.get();
    // Entries are numbered from 1. The count decides how many are valid, so a count of 0 gives two
    // empty lists even if older entries are still stored.
    for (int entry = 1; entry <= count; ++entry) {
        entries.ids.push_back(kTopPlayerGameUserIds.get(std::to_string(entry)));
        entries.nickNames.push_back(kTopPlayerNickNames.get(std::to_string(entry)));
    }
    return entries;
}

void CloudStorageManager::saveTopPlayersDataToDB(Players players) {
    // The statements are prepared in full before the file is opened, so the old tables are not
    // dropped until the new rows are ready.
    std::vector<BoundStatement> inserts;
    std::size_t place = 0;
    for (const auto& stored : players) {
        if (!stored) continue;
        const GamePlayer& player = *stored;
        // The place moves on for stored players only. A null entry writes no row, and counting it
        // would give the players after it keys that differ from the ones worked out on loading.
        const std::string owner = ownerKey(player, place++);
        engine::logInfo("--- Top Player equipments sql prepare START ---");
        for (const auto& goods : player.getEquipmentDatas()) {
            if (!goods) continue;
            inserts.push_back(equipmentRow(owner, *goods));
            engine::logInfo("--- SQL: {}", inserts.back().text);
        }
        engine::logInfo("--- Top Player equipments sql prepare END ---");
        inserts.push_back(playerRow(player));
    }

    const sql::Access access(kCacheFile);
    // Dropping and creating go on after a failure, as each statement runs before the result is
    // combined. The inserts further down test the result first, so they stop at the first failure.
    bool written = true;
    for (const sql::Table* table : {&kPlayers, &kEquipments})
        for (const std::string& statement : table->dropSql()) written = DBUtil::excSql(statement) && written;
    for (const sql::Table* table : {&kPlayers, &kEquipments}) written = DBUtil::excSql(table->createSql()) && written;
    // The inserts share one transaction. It is ended even when one of them failed, because the
    // check below calls endTransaction before it looks at the result.
    DBUtil::beginTransaction();
    for (const BoundStatement& insert : inserts) written = written && DBUtil::excBound(insert.text, insert.values);
    // A cache that was not written whole is read as it stands, and written anew with the next answer.
    if (!DBUtil::endTransaction() || !written) engine::logError("The top players could not be kept in {}", kCacheFile);
}

CloudStorageManager::Players CloudStorageManager::loadTopPlayersDataFromDB() {
    Players loaded;
    sql::Rows pieceRows;
    sql::Rows playerRows;
    {
        // The block limits how long the file is held: the rows are copied out here, and the pieces
        // and players are built from them afterwards.
        const sql::Access access(kCacheFile);
        // Before the first save there is no table, and the answer is an empty list.
        if (!DBUtil::tableIsExist(kPlayerTable)) return loaded;
        pieceRows = DBUtil::searchData(fmt::format("select * from {}", kEquipmentTable));
        playerRows = DBUtil::searchData(fmt::format("select * from {}", kPlayerTable));
    }

    // Groups the pieces by owner first, so that each player's search runs over that owner's pieces
    // alone.
    std::map<std::string, std::vector<engine::RefPtr<EquipmentData>>> piecesByOwner;
    for (const sql::Row& row : pieceRows) {
        engine::RefPtr<EquipmentData> piece = pieceOfRow(row);
        if (piece && row.contains(kOwnerColumn)) piecesByOwner[row.getString(kOwnerColumn)].push_back(piece);
    }
    // The index serves as the place for ownerKey, which relies on the rows coming back in the
    // order they were saved.
    for (std::size_t place = 0; place < playerRows.size(); ++place) {
        const sql::Row& row = playerRows[place];
        auto player = engine::make<GamePlayer>();
        fillPlayer(*player, row);
        // An owner without pieces gets an empty list here, so the slots below simply find nothing.
        const auto& owned = piecesByOwner[ownerKey(*player, place)];
        std::vector<engine::RefPtr<GoodsData>> worn;
        for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
            const int haveId = toInt(row.getString(equipSlotColumnName(slot)));
            if (haveId <= 0) continue;
            for (const auto& piece : owned) {
                // Both have to agree: the id names the piece, and the slot check keeps a piece out
                // of a column where it does not belong. A column whose piece is not found leaves
                // that slot bare.
                if (static_cast<int>(piece->equipSlot) == slot && piece->have_id == haveId) {
                    worn.emplace_back(piece.get());
                    break;
                }
            }
        }
        if (!worn.empty()) player->setEquipmentDatas(std::move(worn));
        // Reset after the last setter, so a player fresh from the file does not count as changed,
        // whatever the setters did to the mark.
        player->changed = false;
        loaded.emplace_back(player);
    }
    return loaded;
}

void CloudStorageManager::saveTopPlayerGameUserIdsAndNickNames(const std::vector<std::string>& ids,
                                                               const std::vector<std::string>& nickNames) {
    // Entries count from 1, as storedTopPlayerEntries reads them: ids[0] goes under "1". Where
    // there are fewer nicknames than ids, the rest get an empty name.
    for (std::size_t at = 0; at < ids.size(); ++at) {
        const std::string entry = std::to_string(at + 1);
        kTopPlayerGameUserIds.set(entry, ids[at]);
        kTopPlayerNickNames.set(entry, at < nickNames.size() ? nickNames[at] : "");
    }
    // Written last, once the entries it covers are in place. After a shorter list the older
    // entries beyond the count stay stored but are not read.
    kTopPlayerCount.set(static_cast<int>(ids.size()));
}

// Setting the count to 0 is enough, since reading stops at the count; the entries themselves stay
// until they are overwritten.
void CloudStorageManager::clearTopPlayerGameUserIdsAndNickNames() { kTopPlayerCount.set(0); }
