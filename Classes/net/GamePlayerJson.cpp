/*
 * Turns a player's profile into JSON and back. Reading goes from setJson through setJsonObject to
 * readSharedMembers and readEntries, which builds each worn piece with pieceOfEntry; a member that
 * is missing or of the wrong type leaves its field alone. Writing goes from getJson through
 * writeSharedMembers to entryOfPiece. A piece carries its blocks as the members key1 to key4 and
 * value1 to value4, where the first three belong to addAttrVec and the fourth to plusData, and
 * both directions must keep that layout.
 */
#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "data/AttributePairs.h"
#include "data/BaseData.h"
#include "data/EquipmentData.h"
#include "foundation/Json.h"
#include "foundation/WholeRange.h"
#include "net/GamePlayer.h"
#include "net/ProfileJson.h"

namespace {

/// The extra blocks that travel with a piece; the fourth pair is its enchantment.
constexpr int kExtraPairs = 3;
// Lies outside the block indexes, which start at 0. Written when no block is reformed, and assumed
// when the member is missing.
constexpr int kNoReformedBlock = -1;

/// Numbers arrive as any JSON number and are cut toward zero; one that no int holds counts as missing.
std::optional<int> wholeNumber(const Json& member) {
    const std::optional<double> number = member.asDouble();
    return number ? whole::exact(*number) : std::nullopt;
}

// Goes through the setter, so a number that differs from the stored one raises the player's
// changed flag. A missing number calls nothing.
void takeNumber(const Json& object, const char* name, GamePlayer* player, void (GamePlayer::*set)(int)) {
    if (const std::optional<int> value = wholeNumber(object[name])) (player->*set)(*value);
}

}  // namespace

// Gives null when gameId or haveId is missing or 0, when a required objectId is empty, or when no
// piece can be created for the id. Otherwise the members are laid over the new piece one by one,
// and those left out keep what create gave it. The caller takes hold of the result in a RefPtr.
EquipmentData* profile_json::pieceOfEntry(const Json& entry, bool needsObjectId) {
    const std::string objectId = entry["objectId"].asString().value_or("");
    const int goodsId = wholeNumber(entry["gameId"]).value_or(0);
    const std::optional<int> haveId = wholeNumber(entry["haveId"]);
    if (!haveId || goodsId == 0 || *haveId == 0) return nullptr;
    if (needsObjectId && objectId.empty()) return nullptr;
    EquipmentData* piece = EquipmentData::create(TOLM_MODE_NORMAL, goodsId, false, false);
    if (!piece) return nullptr;
    piece->objectId = objectId;
    piece->have_id = *haveId;
    if (const std::optional<bool> golden = entry["goldened"].asBool()) {
        piece->gold_point = *golden;
        // This lift lasts when the entry names no rarity, since the next step overwrites it. A
        // golden piece of rarity 2 becomes 3, but with "rarity" 1 in the entry it ends as 1.
        if (*golden && piece->rare <= 2) piece->rare = 3;
    }
    // A negative rarity is stored as 0.
    if (const std::optional<int> rarity = wholeNumber(entry["rarity"])) piece->rare = std::max(0, *rarity);
    if (const std::optional<int> count = wholeNumber(entry["reformedCount"])) piece->setReformNum(*count);
    if (const std::optional<int> level = wholeNumber(entry["strengthenLevel"])) piece->setStrengthenLevel(*level);
    // Whatever blocks create gave the piece make way for those of the entry; without this the two
    // sets would mix.
    piece->addAttrVec.clear();
    piece->plusData = nullptr;

    const int reformedIndex = wholeNumber(entry["reformedAttrIndex"]).value_or(kNoReformedBlock);
    for (int pair = 1; pair <= kExtraPairs + 1; ++pair) {
        const std::optional<std::string> key = entry[fmt::format("key{}", pair)].asString();
        const std::optional<double> value = entry[fmt::format("value{}", pair)].asDouble();
        // A pair counts when both halves are there. A skipped one leaves no gap: without key1 the
        // block of key2 becomes the first in addAttrVec.
        if (!key || !value) continue;
        BaseData* block = BaseData::create();
        if (!block) continue;
        // The index counts from 0 and the pairs from 1, so index 1 marks the block of key2 and
        // clears the others. A negative index leaves the flag as BaseData::create set it.
        if (reformedIndex >= 0) block->reform = reformedIndex == pair - 1;
        setAttributePair(*block, *key, *value);
        if (pair <= kExtraPairs)
            piece->addAttrVec.emplace_back(block);
        else
            piece->plusData = block;
    }
    // Comes last, when rarity, levels and blocks have their final values.
    piece->refreshEndData();
    return piece;
}

namespace {

void writePair(JsonObject& entry, int pair, const BaseData* block) {
    const std::string keyName = fmt::format("key{}", pair);
    const std::string valueName = fmt::format("value{}", pair);
    // An absent block still writes both members, an empty key and 0, so the entry keeps its four
    // pairs.
    if (!block) {
        entry.add(keyName, "").add(valueName, 0);
        return;
    }
    // A block with nothing to show writes neither member. The value is formatted first and added
    // raw, so it stands in the JSON as a number without quotes.
    if (const auto shown = shownAttribute(*block))
        entry.add(keyName, shown->first).addRaw(valueName, fmt::format("{}", shown->second));
}

}  // namespace

JsonObject profile_json::entryOfPiece(GoodsData& goods) {
    JsonObject entry;
    entry.add("objectId", goods.objectId)
        .add("type", static_cast<int>(goods.equipSlot))
        .add("gameId", goods.goods_id)
        .add("haveId", goods.have_id)
        .add("rarity", goods.rare)
        .add("reformedCount", goods.reform_num)
        .add("strengthenLevel", goods.strengthen_level)
        .add("goldened", goods.gold_point);
    // Null for goods that are not equipment; such an entry gets four empty pairs and no reformed
    // index.
    const EquipmentData* piece = goods.asEquipment();
    int reformedIndex = kNoReformedBlock;
    for (int pair = 1; pair <= kExtraPairs; ++pair) {
        const std::size_t at = static_cast<std::size_t>(pair - 1);
        // A piece may have fewer blocks than pairs: with one block, pairs 2 and 3 are written
        // empty. Blocks after the third are left out.
        const BaseData* block = piece && at < piece->addAttrVec.size() ? piece->addAttrVec[at].get() : nullptr;
        writePair(entry, pair, block);
        // Stored counting from 0, as pieceOfEntry reads it: a reformed second block gives 1. If
        // several are marked, the last one wins.
        if (block && block->reform) reformedIndex = pair - 1;
    }
    entry.add("reformedAttrIndex", reformedIndex);
    writePair(entry, kExtraPairs + 1, piece ? piece->plusData.get() : nullptr);
    return entry;
}

// Each member is applied on its own through the player's setter, so a partial profile updates just
// what it names.
void profile_json::readSharedMembers(GamePlayer& player, const Json& object) {
    if (const auto text = object["nickName"].asString()) player.setNickName(*text);
    takeNumber(object, "characterLevel", &player, &GamePlayer::setCharacterLevel);
    takeNumber(object, "maxGameFloor", &player, &GamePlayer::setMaxGameFloor);
    takeNumber(object, "maxGameFloor2", &player, &GamePlayer::setMaxGameFloor2);
    takeNumber(object, "maxGameFloor3", &player, &GamePlayer::setMaxGameFloor3);
    takeNumber(object, "totalGameFloor", &player, &GamePlayer::setTotalGameFloor);
    takeNumber(object, "achievementPoint", &player, &GamePlayer::setAchievementPoint);
    takeNumber(object, "wealth", &player, &GamePlayer::setWealth);
    takeNumber(object, "monsterKillingCount", &player, &GamePlayer::setMonsterKillingCount);
    takeNumber(object, "modelEye", &player, &GamePlayer::setModelEye);
    takeNumber(object, "modelHelm", &player, &GamePlayer::setModelHelm);
    takeNumber(object, "modelMouth", &player, &GamePlayer::setModelMouth);
    if (const auto shown = object["helmetVisible"].asBool()) player.setHelmetVisible(*shown);
}

void profile_json::readEntries(const Json& entries, bool needsObjectId, std::vector<engine::RefPtr<GoodsData>>& worn) {
    if (!entries.isArray()) return;
    // The cloud hands each piece back as a text that holds its object.
    for (const Json& element : entries.elements()) {
        const std::optional<std::string> text = element.asString();
        if (!text) continue;
        // Pieces are appended to the caller's list, and an entry that yields no piece is passed
        // over without stopping the rest.
        if (EquipmentData* piece = pieceOfEntry(Json::parse(*text), needsObjectId)) worn.emplace_back(piece);
    }
}

// Returns the object it was given, so the caller can add further members or dump it at once.
JsonObject& profile_json::writeSharedMembers(const GamePlayer& player, JsonObject& object) {
    std::vector<JsonObject> pieces;
    for (const engine::RefPtr<GoodsData>& goods : player.getEquipmentDatas())
        if (goods) pieces.push_back(entryOfPiece(*goods));
    return object.add("nickName", player.getNickName())
        .add("characterLevel", player.getCharacterLevel())
        .add("maxGameFloor", player.getMaxGameFloor())
        .add("maxGameFloor2", player.getMaxGameFloor2())
        .add("maxGameFloor3", player.getMaxGameFloor3())
        .add("totalGameFloor", player.getTotalGameFloor())
        .add("achievementPoint", player.getAchievementPoint())
        .add("wealth", player.getWealth())
        .add("monsterKillingCount", player.getMonsterKillingCount())
        .add("modelEye", player.getModelEye())
        .add("modelHelm", player.getModelHelm())
        .add("modelMouth", player.getModelMouth())
        .add("helmetVisible", player.getHelmetVisible())
        .add("newEquipments", pieces);
}

void GamePlayer::setJson(const std::string& text) {
    const Json parsed = Json::parse(text);
    if (parsed.isObject()) setJsonObject(parsed);
}

void GamePlayer::setJsonObject(const Json& object) {
    if (!object.isObject()) return;
    // The text goes to objectId; the numeric playerId of the player stays as it is.
    if (const auto text = object["playerId"].asString()) objectId = *text;
    if (const auto text = object["username"].asString()) setUsername(*text);
    // Set directly, so a new password does not raise the changed flag.
    if (const auto text = object["pwd"].asString()) password = *text;
    profile_json::readSharedMembers(*this, object);
    // Collected in a separate list first, so a profile without a single readable piece keeps the
    // equipment the player already has.
    std::vector<engine::RefPtr<GoodsData>> worn;
    profile_json::readEntries(object["newEquipments"], false, worn);
    if (!worn.empty()) setEquipmentDatas(std::move(worn));
    if (const auto text = object["iconURL"].asString()) setIconURL(*text);
}

// Contains the shared members alone: no ids, user name, password or icon address.
std::string GamePlayer::getJson() const {
    JsonObject profile;
    return profile_json::writeSharedMembers(*this, profile).dump();
}
