/*
 * Builds a piece of equipment from its definition and keeps its final attributes in step with the
 * blocks they are made of. `create` goes through `initData`, which has `initEquipAttr` read the
 * definition, then draws the random blocks and sums everything up. The level has to be settled
 * before values are drawn, because the ranges are looked up by level. The piece's own attributes
 * are only a result: a changed block shows in them after `refreshEndData`. What depends on the
 * player's progress or the other goods is asked of `inventoryView()`.
 */
#include "data/EquipmentData.h"

#include <algorithm>
#include <limits>

#include "data/AttributeTable.h"
#include "data/Definitions.h"
#include "data/InventoryView.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/Text.h"
#include "foundation/WholeRange.h"

using namespace engine;

namespace {

constexpr int kMaxEquipLevel = 40;
constexpr int kSuitBonusAttributePerMille = 10;
constexpr int kPetSlotCount = 4;

/// The tables write "0" where they mean nothing.
bool namesSomething(const Table& entry) { return entry.stringOr("0") != "0"; }

// Keeps the level between 1 and 40: progress 0 gives 1, and 57 is logged and gives 40. The result
// must not be 0, which `initEquipAttr` takes for a level not yet set.
int scaledLevel() {
    const int level = EquipmentData::levelOfProgress();
    if (level > kMaxEquipLevel) logInfo("error equip level={}", level);
    return std::clamp(level, 1, kMaxEquipLevel);
}

// Prices are drawn even when the definition doesn't list them. A twin key in the definition adds
// the key that it is paired with.
std::vector<std::string> keysToDraw(const Table& base) {
    std::vector<std::string> keys = base.keys();
    std::erase(keys, "0");
    for (const BaseValueInfo& pair : kBaseValues) {
        if (base.has(pair.twinKey)) keys.emplace_back(pair.key);
    }
    keys.insert(keys.end(), {"price", "sell_price"});
    return keys;
}

}  // namespace

EquipmentData::EquipmentData() { have_num = 1; }

EquipmentData* EquipmentData::create(TOLM_MODE mode, int goodsId, bool assignHaveId, bool displayOnly) {
    auto* piece = make<EquipmentData>();
    if (!piece->initData(mode, goodsId, assignHaveId, displayOnly)) return nullptr;
    if (mode == TOLM_MODE_DREAM) piece->in_ware_house = SAVE_TYPE::DreamBag;
    return piece;
}

bool EquipmentData::isPetEquipment() const {
    return isPetSlot(equipSlot) || goodsCategory(goods_id) == kPetEquipmentCategory;
}

bool EquipmentData::isLevelScaled() const {
    const int category = goodsCategory(goods_id);
    return category == kPetEquipmentCategory || (category > kScaledCategoryOffset && isEquipmentId(goods_id));
}

// Relies on the pet slots being consecutive from `Pet1`: type 3 gives `Pet1` + 2. With a type
// outside 1 to 4 the slot stays as it was.
void EquipmentData::refreshEquipType() {
    if (heroSlotOf(goods_id) != EquipSlot::None) equipSlot = heroSlotOf(goods_id);
    if (goodsCategory(goods_id) == kPetEquipmentCategory && pet_equipment_type >= 1 &&
        pet_equipment_type <= kPetSlotCount)
        equipSlot = static_cast<EquipSlot>(static_cast<int>(EquipSlot::Pet1) + pet_equipment_type - 1);
}

bool EquipmentData::initData(TOLM_MODE mode, int goodsId, bool assignHaveId, bool displayOnly) {
    if (assignHaveId) have_id = nextHaveId();
    goods_id = goodsId;
    if (!initEquipAttr(mode, goodsId, false, displayOnly)) return false;
    if (displayOnly) return true;

    // Needs the level and rarity that `initEquipAttr` has just read.
    drawUnidentifiedPool();
    // The fixed attributes count towards the rarity's number: a dark golden piece with one fixed
    // attribute draws 3 - 1 = 2 more. A negative count draws nothing.
    int count = (isUnidentified() ? 0 : calculationAttrNum(getEquipRarity())) - static_cast<int>(addAttrVec.size());
    if (rare == kRaritySuit && random::between(0, 999) < kSuitBonusAttributePerMille) ++count;
    for (const auto& block : makeRandomAttr(level, count)) addAttrVec.push_back(block);
    refreshEndData();
    return true;
}

int EquipmentData::calculationAttrNum(EQUIP_RARITY rarity) {
    switch (rarity) {
        case kRarityMagic: return 1;
        case kRarityGolden:
        case kRaritySuit: return 2;
        case kRarityDarkGolden: return 3;
        default: return 0;
    }
}

// Each draw is handed the blocks drawn before it in this call, so that it steps past their
// attributes.
AttributeBlocks EquipmentData::makeRandomAttr(int equipLevel, int count) const {
    AttributeBlocks blocks;
    for (int drawn = 0; drawn < count; ++drawn) {
        BaseData* block = BaseData::create();
        block->createRendom(equipLevel, blocks, drawKind());
        blocks.push_back(block);
    }
    return blocks;
}

bool EquipmentData::initEquipAttr(TOLM_MODE mode, int goodsId, bool fromSave, bool displayOnly) {
    refresType();
    const Table pieces = definitions::equipment(mode);
    if (pieces.empty()) return false;
    // An id that the mode's table lacks is looked up among the pet equipment, which is the same
    // for every mode.
    const Table definition = (pieces.has(goodsId) ? pieces : definitions::petEquipment())[goodsId];
    if (!definition) return false;

    readLooks(definition);
    if (displayOnly) return true;

    if (definition.has("des1")) setDes(localText(definition["des1"].asString()));
    // A level that is already set stays, so only a piece still at 0 takes one from the progress or
    // the definition.
    if (level == 0) level = isLevelScaled() ? scaledLevel() : definition["level"].intOr(0);
    baseBlock().level = level;
    readSuit(definition);
    readBaseValues(definition);
    // Comes after the level is set, since `analysisAdd` draws from that level's ranges.
    if (!fromSave && !isUnidentified()) analysisAdd(definition["add"]);
    return true;
}

// Each current value serves as the default, so an entry that the definition lacks leaves the field
// alone. The slot is worked out last because it depends on `pet_equipment_type`, and
// `readBaseValues` later needs it to recognise a weapon.
void EquipmentData::readLooks(const Table& definition) {
    equipType = definition["type"].intOr(equipType);
    rare = definition["rare"].intOr(rare);
    pet_equipment_type = definition["pet_equipment_type"].intOr(pet_equipment_type);
    setIconName(definition["icon"].stringOr(getIconName()));
    setSkinName(definition["skin"].stringOr(getSkinName()));
    if (definition.has("name")) setGoodsName(localText(definition["name"].asString()));
    if (namesSomething(definition["suit_des"])) suitNameDes = localText(definition["suit_des"].asString());
    refreshEquipType();
}

void EquipmentData::readSuit(const Table& definition) {
    if (namesSomething(definition["sp_skill"])) specialSuit = EquipmentSuitData::create(definition["sp_skill"].asInt());
    suitId = definition["suit"].intOr(suitId);
    suitNum = std::min(definition["suit_num"].intOr(suitNum), kMaxSuitPieces);
    analysisSuit(definition["suitim"]);
}

void EquipmentData::readBaseValues(const Table& definition) {
    if (isLevelScaled()) {
        // A slow weapon hits harder, and costs more, in proportion.
        const float factor = equipSlot == EquipSlot::Weapon ? definition["speed"].floatOr(0) : 0;
        newAnalysisBase(definition["base"], level, factor);
    } else {
        analysisBase(definition["base"]);
        if (price == 0 && definition.has("price")) price = baseBlock().price = definition["price"].asInt();
        // Like the price above, this fills in only a value that is still 0.
        if (sell_price == 0 && definition.has("sellprice"))
            sell_price = baseBlock().sell_price = definition["sellprice"].asInt();
    }
    baseBlock().speed = definition["speed"].floatOr(baseBlock().speed);
}

// Made on first use. A piece for display never gets this far and keeps a null `baseData`, so code
// that reads the field directly must allow for null.
BaseData& EquipmentData::baseBlock() {
    if (!baseData) baseData = BaseData::create();
    return *baseData;
}

// The order of the keys matters: `getEquipmentSuitVec` matches a bonus to its threshold by its
// position in `suitVec`. The bonuses are appended, so a second call would add them again.
void EquipmentData::analysisSuit(const Table& bonuses) {
    for (const char* key : {"im1", "im2", "im3"}) {
        if (!namesSomething(bonuses[key])) continue;
        if (auto* bonus = EquipmentSuitData::create(bonuses[key].asInt())) suitVec.push_back(bonus);
    }
}

void EquipmentData::analysisBase(const Table& base) {
    for (const Table entry : base) baseBlock().caseKeyToAttr(entry.key(), entry.asString());
}

void EquipmentData::newAnalysisBase(const Table& base, int equipLevel, float factor) {
    // An attack that is not zero means that the block already has its values; drawing again would
    // replace them.
    if (base.empty() || baseBlock().atk_min != 0) return;
    const Table ranges = definitions::zones()[equipLevel];
    for (const std::string& key : keysToDraw(base)) {
        int drawn = analysisZone(ranges[key]);
        // A factor of 0 means no scaling. For a weapon with speed 1.5, a drawn 10 becomes 15.
        if (factor > std::numeric_limits<float>::epsilon()) drawn = whole::of(static_cast<float>(drawn) * factor);
        baseBlock().caseKeyToAttr(key, std::to_string(drawn));
    }
}

void EquipmentData::analysisAdd(const Table& fixedAttributes) {
    for (const Table entry : fixedAttributes) {
        if (entry.key() == "0") continue;
        // An attribute without a range at this level yields null and is left out.
        if (BaseData* block = makeKeyAttr(entry.asString(), level)) addAttrVec.push_back(block);
    }
}

BaseData* EquipmentData::makeKeyAttr(const std::string& attributeKey, int equipLevel) const {
    const Table zones = isPetEquipment() ? definitions::petZones() : definitions::zones();
    const Table range = zones[equipLevel][attributeKey];
    if (!range) return nullptr;
    BaseData* block = BaseData::create();
    block->caseKeyToAttr(attributeKey, std::to_string(analysisZone(range)));
    return block;
}

// The clearing has to come first because `addOneData` adds to what is there. Blocks with 100, 20
// and 5 of an attribute give 125; without the clearing, a second call would give 250. A piece
// without an enchantment has a null `plusData`, which adds nothing.
int EquipmentData::refreshEndData() {
    resetData();
    addOneData(baseData);
    for (const auto& block : addAttrVec) addOneData(block);
    addOneData(plusData);
    return quality = calculationQuality();
}

// The base block includes the strengthening, so the old bonus must come off before the new one
// goes on. Going from 3 to 4 subtracts the bonus of 3 and adds that of 4, both for the same piece
// level. The final attributes don't change until `refreshEndData` runs.
void EquipmentData::swapStrengthenBonus(int oldLevel, int newLevel) {
    if (!baseData) return;
    baseData->reduceStrengthen(strengthenBonus(oldLevel, level, isPetEquipment()));
    baseData->addStrengthen(strengthenBonus(newLevel, level, isPetEquipment()));
}

// What a piece asks of the game around it

namespace {

constexpr int kFirstUnidentifiedId = 220003;
constexpr int kLastUnidentifiedId = 220004;

}  // namespace

bool EquipmentData::setPlusData(BaseData* block) {
    plusData = block;
    // Summed before the inventory is told, so that it finds the piece with its new totals.
    refreshEndData();
    inventoryView().enchantChanged(this);
    return true;
}

int EquipmentData::levelOfProgress() { return inventoryView().levelOfProgress(); }

int EquipmentData::countedSuitPieces(const GoodsList& worn) const {
    return inventoryView().countedSuitPieces(*this, worn);
}

// A pool that is not 0 has been drawn already and is kept.
void EquipmentData::drawUnidentifiedPool() {
    if (goods_id < kFirstUnidentifiedId || goods_id > kLastUnidentifiedId || new_pool != 0) return;
    new_pool = inventoryView().unidentifiedPool(level, rare);
}
