/*
 * Works out what a set of materials can do to a piece of equipment and carries out the draw.
 * Building an offer merges the materials' imbues into one entry per attribute and adds up the
 * cost; drawing lays the entries' rates end to end on a scale of percent and picks the one that a
 * roll lands in. Applying an offer draws first, then writes the drawn value onto the piece.
 */
#include "managers/inventory/EnchantmentRules.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/EquipmentData.h"
#include "data/ItemData.h"
#include "foundation/MyUtil.h"
#include "foundation/WholeRange.h"
#include "foundation/XqUtils.h"

using namespace engine;

namespace {

using Entry = EnchantmentResultEntryData;

/// An imbue of level 1 serves the equipment levels 1 to 3, one of level 2 the next three, and so on.
constexpr int kLevelsPerImbueLevel = 3;

void addImbue(std::vector<Entry>& entries, const Imbue& imbue, int equipLevel, const Table& zones) {
    // An imbue of level 2 covers levels 4 to 6: equipment of level 5 reads its own row, level 9
    // reads row 6 and level 1 reads row 4.
    const int highest = whole::product(kLevelsPerImbueLevel, imbue.level);
    const int lowest = whole::sum(highest, 1 - kLevelsPerImbueLevel);
    const std::string& key = imbue.getImbueAttr();
    const Table range = zones[std::clamp(equipLevel, lowest, highest)][key];
    // Without a range for the attribute the imbue adds no entry, yet its material's mp is still
    // charged.
    if (!range) return;

    auto entry = std::ranges::find(entries, key, &Entry::attrKey);
    if (entry == entries.end()) {
        entry = entries.emplace(entries.end());
        entry->attrKey = key;
        entry->attrName = MyUtil::getAttrLocalString(key.c_str());
    }
    // Rates of the same attribute add up, while level, minimum and maximum each keep the highest
    // seen: 2-5 and 4-9 merge to 4-9.
    entry->rate += imbue.rate;
    entry->level = std::max(entry->level, imbue.level);
    entry->minValue = std::max(entry->minValue, range["min"].asInt());
    entry->maxValue = std::max(entry->maxValue, range["max"].asInt());
    entry->rangeText = fmt::format("{} {}-{}", entry->attrName, entry->minValue, entry->maxValue);
}

}  // namespace

EnchantmentOffer EnchantmentOffer::of(int equipLevel, const std::vector<const ItemData*>& materials,
                                      const Table& zones) {
    EnchantmentOffer offer;
    for (const ItemData* material : materials) {
        for (const Imbue* imbue : {material->imbue1.get(), material->imbue2.get()}) {
            if (imbue) addImbue(offer.entries, *imbue, equipLevel, zones);
        }
        offer.mpCost += material->mpcost;
    }
    std::ranges::sort(offer.entries, std::greater(), &Entry::rate);
    return offer;
}

const Entry* EnchantmentOffer::draw() {
    const int roll = XqUtils::getRandomInt(0, 99);
    int reached = 0;
    for (Entry& entry : entries) {
        // With rates 30 and 20 the spans are 0-30 and 30-50: a roll of 30 goes to the first entry,
        // 31 to 50 to the second, and 51 or more to none.
        entry.rollFrom = reached;
        entry.rollTo = reached += entry.rate;
        entry.rolledValue = XqUtils::getRandomInt(entry.minValue, entry.maxValue);
        // Both ends count, so the first entry wins one roll more than its rate. The tables are balanced on that.
        if (roll >= entry.rollFrom && roll <= entry.rollTo) return &entry;
    }
    return nullptr;
}

std::string EnchantmentOffer::applyTo(EquipmentData& piece) {
    const Entry* hit = draw();
    if (!hit) return {};
    BaseData* enchantment = BaseData::create();
    enchantment->caseKeyToAttr(hit->attrKey, std::to_string(hit->rolledValue));
    piece.setPlusData(enchantment);
    return fmt::format("{} {}", hit->attrName, hit->rolledValue);
}
