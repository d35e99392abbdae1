/*
 * Works out what strengthening, reforming, enchanting and gilding do to goods, and what
 * strengthening costs or gives back. createAllStrengthen has to run before a bonus is asked for,
 * as it loads the four sets of rows that bonuses come from. A bonus is the total for all
 * strengthening levels of a piece, not the step from one level to the next. doStrengthen and
 * doReform rely on this when they exchange bonuses, and both call refreshEndData before the piece
 * is written.
 */
#include <cmath>

#include "foundation/WholeRange.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/inventory/EquipmentManager.h"

using namespace engine;

namespace {

/// Up to this level a pet's equipment is strengthened for gold; above it, for diamonds.
constexpr int kLastPetLevelForGold = 5;
constexpr int kOreRefundTenths = 7;

AttributeBlocks readRows(const std::string& file) {
    const Table table = Table::load(file);
    AttributeBlocks rows;
    for (int level = 1; level <= table.size(); ++level) {
        if (!table.has(level)) continue;
        BaseData* row = rows.emplace_back(BaseData::create());
        for (const Table entry : table[level]) row->caseKeyToAttr(entry.key(), entry.asString());
    }
    return rows;
}

BaseData* bonusFrom(const AttributeBlocks& rows, int levels, int equipLevel) {
    // Equipment levels count from 1 and rows from 0, so level 1 takes rows[0]. A level outside the
    // rows gives null, as it does when nothing has been loaded.
    if (equipLevel < 1 || equipLevel > std::ssize(rows)) return nullptr;
    return EquipmentManager::calculationStrengthenData(rows[equipLevel - 1], levels);
}

// A rate of 3 tenths over 4 levels is 1.2 and gives 2. Rounding happens once, on the total;
// rounding each level up would give 4.
int tenthsRoundedUp(int tenthsPerLevel, int levels) { return whole::of(std::ceil(levels * (tenthsPerLevel / 10.0))); }

}  // namespace

void EquipmentManager::createAllStrengthen() {
    addRows_ = readRows("upGrade.plist");
    baseRows_ = readRows("upGrade_base.plist");
    petBaseRows_ = readRows("petUpGradeBase.plist");
    petAddRows_ = readRows("petUpGradeAdd.plist");
}

BaseData* EquipmentManager::getStrengthenData(int levels, int equipLevel, bool pet) const {
    return bonusFrom(pet ? petAddRows_ : addRows_, levels, equipLevel);
}

BaseData* EquipmentManager::getBaseStrengthenData(int levels, int equipLevel, bool pet) const {
    return bonusFrom(pet ? petBaseRows_ : baseRows_, levels, equipLevel);
}

BaseData* EquipmentManager::calculationStrengthenData(const BaseData* row, int levels) {
    BaseData* bonus = BaseData::create();
    if (!row || levels <= 0) return bonus;
    for (int level = 0; level < levels; ++level) bonus->initOneData(row);
    // Set after the loop, so that these replace whatever the repeated additions left in crit and
    // dodge, which the row states in tenths.
    bonus->crit = tenthsRoundedUp(row->crit, levels);
    bonus->dodge = tenthsRoundedUp(row->dodge, levels);
    return bonus;
}

bool EquipmentManager::doStrengthen(GoodsData* target, GoodsData* material, bool success) {
    // Refused before the material is destroyed, so a target at the top level costs nothing.
    if (!target || !material || target->strengthen_level >= kMaxStrengthenLevel) return false;
    sql::Transaction transaction;
    if (!destoryEqupmentOrItem(material)) transaction.abandon();
    // An attempt that fails still uses up the material; only the target stays as it was.
    if (!success) return transaction.commit().kept();

    const int oldLevel = target->strengthen_level;
    target->setStrengthenLevel(oldLevel + 1);
    AchievementManager::getInstance()->doAchieveIntensifyEquip(target->strengthen_level);
    if (target->strengthen_level == kMaxStrengthenLevel)
        AchievementManager::getInstance()->doAchieveIntensifyMaxEquip();
    if (EquipmentData* piece = target->asEquipment()) {
        // The extra attributes of a pet's equipment grow by the hero's rows too.
        const BaseData* oldBonus = getStrengthenData(oldLevel, piece->level, false);
        const BaseData* newBonus = getStrengthenData(oldLevel + 1, piece->level, false);
        // Bonuses are totals, so the old one has to come off first. Going from level 3 to 4 takes
        // off three levels' worth and puts on four; adding alone would leave seven.
        for (const auto& block : piece->addAttrVec) {
            block->reduceStrengthen(oldBonus);
            block->addStrengthen(newBonus);
        }
        piece->refreshEndData();
        if (!updateEquipment(piece, writeToTemp_)) transaction.abandon();
    }
    triggerEquipmentQuity();
    return transaction.commit().kept();
}

bool EquipmentManager::doReform(GoodsData* target, int index, bool free) {
    EquipmentData* piece = target ? target->asEquipment() : nullptr;
    // Nothing to draw, and nothing written.
    if (!piece || index < 0 || index >= std::ssize(piece->addAttrVec) || !piece->addAttrVec[index]) return true;
    BaseData& block = *piece->addAttrVec[index];
    block.resetData();
    block.createRendom(piece->level, {}, piece->drawKind());
    block.reform = true;
    // The new draw carries no strengthening yet. Without this the block would lack its bonus, and
    // the next doStrengthen would take off one that was never put on.
    block.addStrengthen(getStrengthenData(piece->strengthen_level, piece->level, false));
    // Free reforms are not counted in reform_num.
    if (!free) piece->setReformNum(piece->reform_num + 1);
    piece->refreshEndData();
    const bool written = updateEquipment(piece, writeToTemp_);
    triggerEquipmentQuity();
    return written;
}

void EquipmentManager::changeEnchant(GoodsData* goods) {
    const EquipmentData* piece = goods ? goods->asEquipment() : nullptr;
    if (!piece || !holds(piece)) return;
    // Within the enchantment's work, whose transaction a failed statement costs its commit; in a run it waits for the
    // run's commit.
    notActedOn(saveEquipmentEnchant(piece, writeToTemp_), "transaction");
    // A piece without plusData is saved too, but does not count as an enchanting.
    if (piece->plusData) AchievementManager::getInstance()->doAchieveEnchantingTimes();
    triggerEquipmentQuity();
}

void EquipmentManager::doGoldPoint(GoodsData* goods) {
    if (!goods) return;
    // A stack of several materials is not gilded, since the mark would cover the whole stack; the
    // achievement counts either way.
    if (goods->goodsType != GOODS_TYPE::Material || goods->have_num == 1) goods->gild();
    AchievementManager::getInstance()->doAchieveGoldPointing();
}

int EquipmentManager::enhancedConsumptionOfIronOre(const GoodsData* goods, int step) {
    if (!goods) return 0;
    // A step of -1 stands for the present strengthening level. At equipment level 10 and step 3
    // the cost is (2 * 10 + 3) * (3 + 2) = 115.
    const int steps = step == -1 ? goods->strengthen_level : step;
    return whole::product(whole::sum(whole::product(2, goods->level), 3), whole::sum(steps, 2));
}

int EquipmentManager::returnEnhancedIronOre(const GoodsData* goods) {
    if (!goods) return 0;
    int ore = enhancedConsumptionOfIronOre(goods, 0) / 2;
    for (int step = 0; step < goods->strengthen_level; ++step)
        whole::add(ore, enhancedConsumptionOfIronOre(goods, step));
    // Seven tenths, rounded up, multiplied in 64 bits so that the product cannot overflow. At
    // equipment level 10 and strengthening level 2 the sum is 23 + 46 + 69 = 138, and 96.6 becomes
    // 97.
    return whole::narrowed((std::int64_t{ore} * kOreRefundTenths + 9) / 10);
}

int EquipmentManager::getPetStrengthenPrice(int equipLevel, int nextLevel, bool& inGold) {
    inGold = nextLevel <= kLastPetLevelForGold;
    // The prices count from 0, so the step to level 1 reads the first one; a price that cannot be
    // read becomes kUnpayablePrice.
    return Table::load("petUpGradePrice.plist")[equipLevel]["upgrade_price"][nextLevel - 1].intOr(kUnpayablePrice);
}
