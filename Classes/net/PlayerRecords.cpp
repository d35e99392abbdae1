/*
 * Converts a live GamePlayer into the PlayerDetail record that crosses the network, and such a
 * record back into a GamePlayer. Both directions share the packed forms: floor codes that fold
 * several difficulties into one number, and a piece's attributes as a flat JSON array of names and
 * values. entryOf and attributeText build them on the way out, pieceOf and readAttributeText take
 * them apart on the way in, so a change to one side needs its match on the other. The player
 * pointer is not checked; the caller must pass a real one.
 */
#include <algorithm>

#include "data/AttributePairs.h"
#include "data/BaseData.h"
#include "data/EquipmentData.h"
#include "foundation/Json.h"
#include "foundation/XqUtils.h"
#include "net/GamePlayer.h"
#include "net/NetworkManager.h"

using Orvane::Tolm::Msg::PlayerDetail;
using Orvane::Tolm::Msg::PlayerEquipment;

namespace {

constexpr std::size_t kNickNameLimit = 64;
// Added once to the deepest floor for each difficulty past the first, so floor 40 of the third
// becomes 240.
constexpr int kFloorsPerDifficulty = 100;
/// A dream floor code holds the first difficulty's floor and 200 times the second's.
constexpr int kDreamFloorSpan = 200;

/// The attributes of the blocks as one JSON array of names and values; empty when there is none worth sending.
std::string attributeText(const std::vector<const BaseData*>& blocks) {
    JsonArray pairs;
    for (const BaseData* block : blocks) {
        if (!block) continue;
        for (const auto& [key, value] : block->getAttrsMap()) {
            if (!isShownAttribute(key, value)) continue;
            pairs.add(key).add(value.asDouble());
        }
    }
    // Gives an empty string rather than an empty array; readAttributeText takes that as no pairs
    // at all.
    return pairs.empty() ? std::string() : pairs.dump();
}

PlayerEquipment entryOf(const EquipmentData& piece) {
    std::vector<const BaseData*> extra;
    std::uint8_t reformBlock = 0;
    for (std::size_t i = 0; i < piece.addAttrVec.size(); ++i) {
        extra.push_back(piece.addAttrVec[i]);
        // Counts from 1, so that 0 can say that no block is reformed; with several flagged blocks
        // the last one wins.
        if (piece.addAttrVec[i] && piece.addAttrVec[i]->reform) reformBlock = static_cast<std::uint8_t>(i + 1);
    }
    return {
        .equipType = static_cast<std::uint8_t>(piece.equipSlot),
        .goodsId = static_cast<std::uint32_t>(piece.goods_id),
        .haveId = static_cast<std::uint32_t>(piece.have_id),
        .goldPoint = piece.gold_point,
        .rarity = static_cast<std::uint8_t>(piece.rare),
        .reformCount = static_cast<std::uint8_t>(piece.reform_num),
        .reformBlock = reformBlock,
        .strengthenLevel = static_cast<std::uint8_t>(piece.strengthen_level),
        .attributes = attributeText(extra),
        .enchantAttributes = attributeText({piece.plusData}),
    };
}

/// One block a name and value pair of the text. Pairs that are not a name and a number are skipped; the text must
/// be an array, which the server's own texts are.
template <class Keep>
void readAttributeText(const std::string& text, Keep keep) {
    if (text.empty()) return;
    const Json parsed = Json::parse(text);
    if (!parsed.isArray()) return;
    const std::vector<Json> elements = parsed.elements();
    // Steps by pairs and stops before a name without a value: of five elements, the fifth is
    // ignored.
    for (std::size_t at = 0; at + 1 < elements.size(); at += 2) {
        const std::optional<std::string> key = elements[at].asString();
        const std::optional<double> value = elements[at + 1].asDouble();
        if (!key || !value) continue;
        auto* block = BaseData::create();
        if (!block) continue;
        // The number counts pairs from 1 in text order, so the name at element 4 belongs to pair
        // 3, and a skipped pair still uses up its number. keep runs before the attribute is set:
        // it can store or flag the block, but not look at its value.
        keep(block, static_cast<int>(at / 2) + 1);
        setAttributePair(*block, *key, *value);
    }
}

// Builds the piece from its goodsId, then lays the record's values over it. Null when no piece can
// be created, which fillPlayerFromDetail passes over.
EquipmentData* pieceOf(const PlayerEquipment& entry) {
    EquipmentData* piece = EquipmentData::create(TOLM_MODE_NORMAL, static_cast<int>(entry.goodsId), false, false);
    if (!piece) return nullptr;
    piece->equipSlot = static_cast<EquipSlot>(entry.equipType);
    piece->have_id = static_cast<int>(entry.haveId);
    piece->rare = entry.rarity;
    piece->gold_point = entry.goldPoint != 0;
    piece->setReformNum(entry.reformCount);
    piece->setStrengthenLevel(entry.strengthenLevel);
    // Whatever attribute blocks the new piece came with are dropped, so that it ends up with the
    // record's blocks alone.
    piece->addAttrVec.clear();
    piece->plusData = nullptr;
    readAttributeText(entry.attributes, [&](BaseData* block, int pair) {
        if (pair == entry.reformBlock) block->reform = true;
        piece->addAttrVec.emplace_back(block);
    });
    // Each pair replaces the one before, so only the last enchant pair of the text stays.
    readAttributeText(entry.enchantAttributes, [&](BaseData* block, int) { piece->plusData = block; });
    // Comes last, when the level, the reform count and the blocks are in place.
    piece->refreshEndData();
    return piece;
}

}  // namespace

void NetworkManager::fillDetailFromPlayer(const GamePlayer* player, PlayerDetail& detail) {
    std::string nickName = player->getNickName();
    XqUtils::trimStringAsUTF8(nickName, kNickNameLimit);
    const int floors[] = {player->getMaxGameFloor(), player->getMaxGameFloor2(), player->getMaxGameFloor3(),
                          player->getMaxGameFloor4()};
    int deepest = floors[0];
    // Looks from the hardest difficulty down and takes the first with a floor above 0: floors of
    // 100, 30, 0 and 0 give 30 + 100 = 130. With none, the first difficulty's floor stands as it
    // is.
    for (int difficulty = 3; difficulty > 0; --difficulty) {
        if (floors[difficulty] > 0) {
            deepest = floors[difficulty] + kFloorsPerDifficulty * difficulty;
            break;
        }
    }

    detail.iconURL = player->getIconURL();
    detail.nickName = nickName;
    detail.playerId = player->playerId;
    detail.characterLevel = static_cast<std::uint8_t>(player->getCharacterLevel());
    detail.equipmentPoint = static_cast<std::uint32_t>(player->getEquipmentPoint());
    detail.achievementPoint = static_cast<std::uint16_t>(player->getAchievementPoint());
    detail.wealth = static_cast<std::uint32_t>(player->getWealth());
    detail.maxWealth = static_cast<std::uint32_t>(player->getMaxWealth());
    detail.diamond = static_cast<std::uint32_t>(player->getDiamond());
    detail.purchasedDiamond = static_cast<std::uint32_t>(player->getPurchasedDiamond());
    detail.dreamScore = static_cast<std::uint32_t>(player->getDreamScore());
    detail.maxDreamScore = static_cast<std::uint32_t>(player->getMaxDreamScore());
    detail.monsterKillingCount = static_cast<std::uint32_t>(player->getMonsterKillingCount());
    detail.deepestFloorCode = static_cast<std::uint16_t>(deepest);
    // Floor 57 of the first and 3 of the second make 57 + 200 * 3 = 657. The first must stay below
    // 200, or it would spill into the second's part.
    detail.dreamFloorCode =
        static_cast<std::uint16_t>(player->getMaxGameFloorDL() + kDreamFloorSpan * player->getMaxGameFloor2DL());
    detail.totalGameFloor = static_cast<std::uint16_t>(player->getTotalGameFloor());
    detail.modelHelm = static_cast<std::uint16_t>(player->getModelHelm());
    detail.modelEye = static_cast<std::uint16_t>(player->getModelEye());
    detail.modelMouth = static_cast<std::uint16_t>(player->getModelMouth());
    detail.helmetVisible = player->getHelmetVisible();
    detail.inBlackList = player->isInBlackList();
    detail.equipmentCount = 0;
    for (const engine::RefPtr<GoodsData>& goods : player->getEquipmentDatas()) {
        const EquipmentData* piece = goods ? goods->asEquipment() : nullptr;
        if (!piece) continue;
        // Goods that are no equipment were passed over above and take no slot; a ninth piece ends
        // the loop.
        if (detail.equipmentCount == PlayerDetail::kEquipmentCapacity) break;
        detail.equipments[detail.equipmentCount++] = entryOf(*piece);
    }
}

void NetworkManager::fillPlayerFromDetail(const PlayerDetail& detail, GamePlayer* player) {
    const auto [normal, nightmare, hell, purgatory] = floorsOfDepth(detail.deepestFloorCode);
    player->setNickName(detail.nickName);
    player->playerId = detail.playerId;
    player->setCharacterLevel(detail.characterLevel);
    player->setEquipmentPoint(static_cast<int>(detail.equipmentPoint));
    player->setAchievementPoint(detail.achievementPoint);
    player->setWealth(static_cast<int>(detail.wealth));
    player->setMaxWealth(static_cast<int>(detail.maxWealth));
    player->setDiamond(static_cast<int>(detail.diamond));
    player->setPurchasedDiamond(static_cast<int>(detail.purchasedDiamond));
    player->setDreamScore(static_cast<int>(detail.dreamScore));
    player->setMaxDreamScore(static_cast<int>(detail.maxDreamScore));
    player->setMonsterKillingCount(static_cast<int>(detail.monsterKillingCount));
    player->setMaxGameFloor(normal);
    player->setMaxGameFloor2(nightmare);
    player->setMaxGameFloor3(hell);
    player->setMaxGameFloor4(purgatory);
    // The reverse of the packing above: 657 % 200 gives 57 and 657 / 200 gives 3.
    player->setMaxGameFloorDL(detail.dreamFloorCode % kDreamFloorSpan);
    player->setMaxGameFloor2DL(detail.dreamFloorCode / kDreamFloorSpan);
    player->setTotalGameFloor(detail.totalGameFloor);
    player->setModelHelm(detail.modelHelm);
    player->setModelEye(detail.modelEye);
    player->setModelMouth(detail.modelMouth);
    player->setHelmetVisible(detail.helmetVisible != 0);
    player->setIsInBlackList(detail.inBlackList != 0);

    std::vector<engine::RefPtr<GoodsData>> worn;
    // Goes over all eight slots without regard to equipmentCount; an unfilled slot has its default
    // goodsId of 0 and is passed over.
    for (const PlayerEquipment& entry : detail.equipments) {
        if (entry.goodsId == 0 || entry.haveId == 0) continue;
        if (EquipmentData* piece = pieceOf(entry)) worn.emplace_back(piece);
    }
    player->setEquipmentDatas(std::move(worn));
}
