/*
 * Turns the texts typed into the cheat panel into values that the game can hold. The list filters
 * split a text at ";", read the numbers in each entry, look them up in the definition tables or
 * the skill manager, and join the surviving entries in their old order and spelling. The remaining
 * checks tell whether a floor, mode or difficulty is one that the game offers.
 */
#include "debug/CheatValues.h"

#include <climits>
#include <cstdlib>
#include <vector>

#include "data/Definitions.h"
#include "data/GoodsTypes.h"
#include "foundation/XqUtils.h"
#include "map/model/FloorCodes.h"
#include "roles/skills/SkillManager.h"

namespace cheats {
namespace {

/// The entries of a list, each with its separator after it, as the receivers read them.
std::string joined(const std::vector<std::string>& entries) {
    std::string text;
    for (const std::string& entry : entries) text += entry + ";";
    return text;
}

// The id's own range picks the one table that is asked. Pet equipment is tested before ordinary
// equipment and its table does not depend on the mode.
bool isKnownGoods(int id, TOLM_MODE mode) {
    if (isItemId(id)) return definitions::items(mode).has(id);
    if (goodsCategory(id) == kPetEquipmentCategory) return definitions::petEquipment().has(id);
    return isEquipmentId(id) && definitions::equipment(mode).has(id);
}

}  // namespace

int typedNumber(const std::string& text) {
    const long value = std::strtol(text.c_str(), nullptr, 10);
    // strtol stops at the limits of long, which can be wider than int, so the cast needs these
    // bounds: "3000000000" becomes 2147483647 instead of wrapping.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

bool isReachableFloor(int floor, TOLM_MODE mode) {
    const LevelType type = levelTypeOf(floor, mode);
    return type == LevelType::Ordinary || type == LevelType::Boss || type == LevelType::Merchant;
}

int highestDifficulty(TOLM_MODE mode) {
    switch (mode) {
        case TOLM_MODE_NORMAL: return TOLM_DIFFICULTY_PURGATORY;
        case TOLM_MODE_DREAM: return TOLM_DIFFICULTY_NIGHTMARE;
        default: return TOLM_DIFFICULTY_NORMAL;
    }
}

bool isUnlockableMode(int mode) { return mode == TOLM_MODE_NORMAL || mode == TOLM_MODE_DREAM; }

std::string knownGoods(const std::string& ids, TOLM_MODE mode) {
    std::vector<std::string> kept;
    for (const std::string& id : XqUtils::split(ids, ';'))
        if (isKnownGoods(typedNumber(id), mode)) kept.push_back(id);
    return joined(kept);
}

std::string countedItems(const std::string& entries, TOLM_MODE mode) {
    std::vector<std::string> kept;
    for (const std::string& entry : XqUtils::split(entries, ';')) {
        const std::vector<std::string> fields = XqUtils::split(entry, ':');
        // The size test must come first, since an entry without ":" has no second field to read;
        // "90010" and "90010:0" are both dropped.
        if (fields.size() < 2 || typedNumber(fields[1]) < 1) continue;
        const int id = typedNumber(fields[0]);
        if (isItemId(id) && definitions::items(mode).has(id)) kept.push_back(entry);
    }
    return joined(kept);
}

std::string knownSkills(const std::string& entries) {
    std::vector<std::string> kept;
    for (const std::string& entry : XqUtils::split(entries, ';')) {
        const std::vector<std::string> fields = XqUtils::split(entry, ':');
        // Level 0 is accepted, and an empty level would also read as 0, so "2005:" has to be
        // caught by its own test.
        if (fields.size() < 2 || fields[1].empty() || typedNumber(fields[1]) < 0) continue;
        if (SkillManager::getInstance()->getSkillData(typedNumber(fields[0]))) kept.push_back(entry);
    }
    return joined(kept);
}

}  // namespace cheats
