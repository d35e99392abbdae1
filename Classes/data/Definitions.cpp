/*
 * Ties each kind of game definition to its plist file and loads it on request. The callers get the
 * whole table and pick the entry by id or level themselves; the mode matters only for equipment
 * and items.
 */
#include "data/Definitions.h"

#include "data/ModeTable.h"

using engine::Table;

namespace {

// Goes by the bag that belongs to the mode: `SAVE_TYPE::Bag` means the shared files, another bag
// the `_dl` ones.
bool usesDreamTables(TOLM_MODE mode) { return bagOf(mode) != SAVE_TYPE::Bag; }

}  // namespace

namespace definitions {

Table equipment(TOLM_MODE mode) {
    return Table::load(usesDreamTables(mode) ? "equipmentAttribute_dl.plist" : "equipmentAttribute.plist");
}

Table items(TOLM_MODE mode) {
    return Table::load(usesDreamTables(mode) ? "itemsAttribute_dl.plist" : "itemsAttribute.plist");
}

Table petEquipment() { return Table::load("petEquipment.plist"); }
Table zones() { return Table::load("equipmentZone.plist"); }
Table petZones() { return Table::load("petAdd.plist"); }
Table suits() { return Table::load("suitSkill.plist"); }

Table skills() { return Table::load("skill.plist"); }
Table skillLevels() { return Table::load("skilllvup.plist"); }
Table skillEffects() { return Table::load("skillEffect.plist"); }
Table runes() { return Table::load("rune.plist"); }

Table pets() { return Table::load("petList.plist"); }
Table petLevels() { return Table::load("petExp.plist"); }
Table petSkills() { return Table::load("petSkill.plist"); }

}  // namespace definitions
