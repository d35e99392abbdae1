/*
 * Picks the frame that marks a cell from its occupant, object id and triggered state. The rule
 * table is tried first, then events, then monsters, and the stairs of an exit come last. An empty
 * string means no mark, which MiniMapLayer turns into taking the old icon away.
 */
#include "map/view/MiniMapIcons.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "managers/run/GameLogic.h"
#include "map/model/MapManager.h"
#include "roles/monsters/MonsterBase.h"
#include "roles/monsters/MonsterManager.h"

using namespace engine;

namespace {

struct IconRule {
    OccupyType occupant;
    const char* icon;
    /// Shown once the object is used; without one the mark goes.
    const char* usedIcon = nullptr;
    // Both bounds are inclusive, and the defaults admit any id. Rule order matters where ranges
    // overlap: chest 2007 meets its own rule before the open-ended one from 2004, while chest 2005
    // falls to the latter.
    int firstId = INT_MIN;
    int lastId = INT_MAX;
};

/// The first rule that fits holds.
constexpr IconRule kIconRules[] = {
    {OccupyType::Chest, "item", "item_disable", 2001, 2001},
    {OccupyType::Chest, "material", "material_disable", 2002, 2002},
    {OccupyType::Chest, "chest", "chest_disable", 2003, 2003},
    {OccupyType::Chest, "petgoldenchest", "chest_disable", 2007, 2007},
    {OccupyType::Chest, "goldenchest", "chest_disable", 2004},
    {OccupyType::Gold, "coin"},
    {OccupyType::Crystal, "runelife", nullptr, 4001, 4001},
    {OccupyType::Crystal, "runemp", nullptr, 4002, 4002},
    {OccupyType::Crystal, "runeatk", nullptr, 4003, 4003},
    {OccupyType::Crystal, "runedef", nullptr, 4004, 4004},
    {OccupyType::Crystal, "runeint", nullptr, 4005, 4005},
    {OccupyType::Npc, "shop", nullptr, 6001, 7000},
    {OccupyType::Npc, "blacksmith", nullptr, 9000, 110000},
    {OccupyType::GoldenTouch, "golditem", "golditem_disable"},
    {OccupyType::Enchantment, "enchant"},
    {OccupyType::Explorer, "blacksmith"},
    {OccupyType::FishPond, "fishpond"},
    {OccupyType::StoryPage, "story"},
    {OccupyType::RebirthPool, "archive", "archive_disable"},
    {OccupyType::Relic, "relict", "relict_disable"},
    {OccupyType::DreamEssence, "essence01", nullptr, 4101, 4101},
    {OccupyType::DreamEssence, "essence02", nullptr, 4102, 4102},
    {OccupyType::DreamEssence, "essence03", nullptr, 4103, 4103},
    {OccupyType::DreamEssence, "essence04", nullptr, 4104, 4104},
    {OccupyType::DreamEssence, "essence05", nullptr, 4105, 4105},
};

// A null icon gives an empty name, so a triggered object whose rule has no usedIcon loses its
// mark.
std::string frameOf(const char* icon) { return icon ? fmt::format("ui_icon_minimap_{}.png", icon) : std::string(); }

/// Until it wakes, a mimic passes for a golden chest and a lurker is not marked at all.
const char* monsterIcon(const TileData& tile) {
    const bool isMimic = std::ranges::count(MonsterManager::treasureMonsterIDs, tile.objectID) > 0;
    const bool isLurker = std::ranges::count(MonsterManager::triggerMonsterIDs, tile.objectID) > 0;
    if (!isMimic && !isLurker) return "monster";
    // Only mimics and lurkers need the live monster, since their icon depends on its state; if
    // none is found, the cell gets no monster icon.
    const MonsterBase* monster = GameLogic::getInstance()->getMonsterForVec(tile.coord());
    if (!monster) return nullptr;
    if (monster->state != MonsterState::Hidden) return "monster";
    return isMimic ? "goldenchest" : nullptr;
}

// A name from the event table gets only the suffix, not the prefix that frameOf adds.
std::string eventFrame(int eventId) {
    const Table icon = MapManager::getInstance()->getEventTable()[eventId]["mini_obj"];
    return icon ? icon.asString() + ".png" : frameOf("event");
}

}  // namespace

std::string miniMapIconOf(const TileData& tile) {
    // A matching rule is final even when its frame is empty: a triggered Npc 6001 returns no mark
    // here and never reaches the stairs below.
    for (const IconRule& rule : kIconRules)
        if (rule.occupant == tile.occupyType && tile.objectID >= rule.firstId && tile.objectID <= rule.lastId)
            return frameOf(tile.isTriggered ? rule.usedIcon : rule.icon);

    if (tile.isTriggered) return {};
    if (tile.occupyType == OccupyType::EventDialogue) return eventFrame(tile.objectID);
    if (tile.occupyType == OccupyType::Monster || tile.occupyType == OccupyType::EventMonster)
        if (const char* icon = monsterIcon(tile)) return frameOf(icon);
    // A monster without an icon falls through to here, so a hidden lurker on an exit still shows
    // the stairs.
    return frameOf(tile.type == TileType::Exit ? "stair" : nullptr);
}
