/*
 * Creates monsters from tables, in two ways that share one list of attributes. createMonster reads
 * finished numbers, one per elite level, from the table of the mode and difficulty.
 * createEventMonster takes base values for the stage and scales them by the monster's own
 * percentages. Both let newMonster fill in names, icon and skeleton files, then set the numbers,
 * and call restoreFightValues last, once the record is complete.
 */
#include "roles/monsters/MonsterManager.h"

#include <cmath>

#include "foundation/DataController.h"
#include "foundation/SoleInstance.h"
#include "foundation/Text.h"
#include "foundation/WholeRange.h"
#include "map/model/FloorCodes.h"
#include "roles/monsters/MonsterBase.h"
#include "roles/monsters/MonsterSkeletons.h"
#include "state/GameController.h"

using namespace engine;
namespace key = monster_key;

namespace {

/// A number of a monster: its list in the attribute tables, and its base and percentage in the event tables.
struct Attribute {
    // Points to the field to fill, so both creation methods can loop over kAttributes instead of
    // naming each number.
    int MonsterRecord::*field;
    const char* list;
    const char* eventBase;
    // Null means that the base value is used unscaled, as for level, exp and coin.
    const char* eventCoefficient = nullptr;
};

// A new number needs a line here to be filled by both creation methods. Minimum and maximum attack
// share one percentage, and the five elements share one base each for attack and defence but have
// their own percentages.
constexpr Attribute kAttributes[] = {
    {&MonsterRecord::level, key::kLevel, "level"},
    {&MonsterRecord::maxHp, key::kHp, "hp", "hp_coefficient"},
    {&MonsterRecord::atkMin, key::kAtkMin, "atk_min", "atk_coefficient"},
    {&MonsterRecord::atkMax, key::kAtkMax, "atk_max", "atk_coefficient"},
    {&MonsterRecord::defence, key::kDefence, "defence", "defence_coefficient"},
    {&MonsterRecord::exp, key::kExp, "exp"},
    {&MonsterRecord::coin, key::kCoin, "gold"},
    {&MonsterRecord::atkFire, key::kAtkFire, "element_atk", "atk_fire_coefficient"},
    {&MonsterRecord::atkWater, key::kAtkWater, "element_atk", "atk_water_coefficient"},
    {&MonsterRecord::atkWood, key::kAtkWood, "element_atk", "atk_wood_coefficient"},
    {&MonsterRecord::atkLight, key::kAtkLight, "element_atk", "atk_light_coefficient"},
    {&MonsterRecord::atkDark, key::kAtkDark, "element_atk", "atk_dark_coefficient"},
    {&MonsterRecord::defFire, key::kDefFire, "element_def", "def_fire_coefficient"},
    {&MonsterRecord::defWater, key::kDefWater, "element_def", "def_water_coefficient"},
    {&MonsterRecord::defWood, key::kDefWood, "element_def", "def_wood_coefficient"},
    {&MonsterRecord::defLight, key::kDefLight, "element_def", "def_light_coefficient"},
    {&MonsterRecord::defDark, key::kDefDark, "element_def", "def_dark_coefficient"},
};

Table eventMonsterMap() { return Table::load("tolmEventMonster.plist"); }
Table eventMonsterAttributeMap() { return Table::load("tolmEventMonsterAttribute.plist"); }

/// In single precision and in this order, which the balance rests on: 100 percent of 15 is 16.
int scaled(int coefficient, int base) {
    // The float nearest to 0.15 lies slightly above it, so times 100 it lands just over 15 and the
    // ceiling makes it 16. Multiplying before dividing would give 15 and shift such values by one,
    // while 120 percent of 50 is 60 either way.
    return whole::of(std::ceil(static_cast<float>(coefficient) * (static_cast<float>(base) / 100)));
}

/// The base values of event monsters here. Keys count bands in their hundreds and steps from 1 to 10 below.
Table eventBaseValues(TOLM_DIFFICULTY difficulty, int floor, int eliteLevel) {
    const Table table = eventMonsterAttributeMap();
    if (GameController::getInstance()->getChooseTolmMode() != TOLM_MODE_ENDLESS) {
        // Floors go in bands of ten: with a difficulty value of 2, floors 1 to 10 read key 201 and
        // floor 25 reads 203.
        return table[100 * difficulty + 1 + whole::difference(floor, 1) / 10];
    }
    // Steps count from 0 and each ten of them fill one band: step 0 is key 101, step 9 is 110,
    // step 10 is 201 and step 25 is 306.
    const auto atStep = [&](int step) { return table[whole::sum(whole::product(100, step / 10), step % 10 + 101)]; };
    const int stage = DataController::getEndlessDifficulty();
    const int harder = whole::sum(stage, 1);
    // An elite monster reads two steps further than a plain one: at stage 1 the plain row is 101
    // and the elite row 103. Past the end of the table, where that row is missing, the elite takes
    // the plain row.
    return eliteLevel > 0 && atStep(harder) ? atStep(harder) : atStep(whole::difference(stage, 1));
}

/// A monster with what both kinds of table give in the same way.
MonsterBase* newMonster(int id, int eliteLevel, const Table& row, const MonsterSkeletons& skeletons) {
    // Sets only what is read under the same keys from both kinds of row. The caller still has to
    // fill the attributes and call restoreFightValues before the monster can fight.
    MonsterBase* monster = MonsterBase::create();
    monster->monsterId = id;
    monster->eliteLevel = eliteLevel;
    monster->setMonsterName(localText(row[key::kName].asString()));
    monster->setMonsterIcon(row[key::kIcon].asString());
    monster->speed = row[key::kSpeed].asFloat();
    monster->weakpoint = row[key::kWeakpoint].asInt();

    // The name may still hold a %s, which loadSkeleton fills in when the figure is loaded.
    monster->setSkeleJsonFileName(skeletons.figure + ".json");
    monster->setSkeleAltaFileName(skeletons.figure + ".atlas");
    // Monsters without these effects keep the file names they were created with, and
    // initBossEffect and bossEffectFx1 do nothing for an empty name.
    if (!skeletons.rockfall.empty()) {
        monster->setBossFx1JsonFileName(skeletons.rockfall + ".json");
        monster->setBossFx1AltaFileName(skeletons.rockfall + ".atlas");
    }
    if (!skeletons.room.empty()) {
        monster->setBossFx2JsonFileName(skeletons.room + ".json");
        monster->setBossFx2AltaFileName(skeletons.room + ".atlas");
    }
    return monster;
}

}  // namespace

MonsterManager* MonsterManager::getInstance() {
    // The constructor is private, so the object has to be built by a lambda written inside the
    // class's own member.
    return soleInstance<MonsterManager>([](void* at) { new (at) MonsterManager; });
}

Table MonsterManager::getMonsterDictionary(TOLM_MODE mode, TOLM_DIFFICULTY difficulty) {
    const std::string file = monsterFile(mode, difficulty);
    if (file.empty()) return {};
    // The reference goes straight into the map, so loading fills the kept entry. A table that
    // tests false after loading is not taken as kept, and the next call tries the file again.
    Table& kept = getInstance()->attributeDictionaries[file];
    if (!kept) kept = Table::load(file);
    return kept;
}

MonsterBase* MonsterManager::createMonster(TOLM_MODE mode, int id, TOLM_DIFFICULTY difficulty, int eliteLevel) {
    const Table row = getMonsterDictionary(mode, difficulty)[id];
    // One test covers both an id without a row and an elite level that the row has no numbers for.
    // The hp list stands for all the lists here, so they need to be equally long.
    if (!row[key::kHp].has(eliteLevel)) return nullptr;
    const std::optional<MonsterSkeletons> skeletons = skeletonsOfMonster(id);
    // Without a look of its own it passes for a mouse, except where monsters are on show.
    if (!skeletons && GameController::getInstance()->getCurrentFloor() == kMonsterHallFloor) return nullptr;

    MonsterBase* monster = newMonster(id, eliteLevel, row, skeletons.value_or(MonsterSkeletons{"monster_mouse"}));
    monster->setMonsterDes1(localText(row[key::kDes1].asString()));
    // The elite level is the index into each list, with 0 for a plain monster.
    for (const Attribute& attribute : kAttributes) monster->*attribute.field = row[attribute.list][eliteLevel].asInt();
    monster->restoreFightValues();
    return monster;
}

MonsterBase* MonsterManager::createEventMonster(int id, TOLM_DIFFICULTY difficulty, int floor, bool, int eliteLevel) {
    const Table row = eventMonsterMap()[id];
    const Table bases = eventBaseValues(difficulty, floor, eliteLevel);
    if (!row || !bases) return nullptr;

    // These monsters have one figure file under its plain name. The others get a %s added, so that
    // loadSkeleton can ask for the _branch variant as well.
    const bool plainName = special_monsters::contains(additionalAnimMonsterIDs, id) || isTreasureMonster(id);
    const MonsterSkeletons skeletons{row["model1"].asString() + (plainName ? "" : "%s"), row["model2"].asString(),
                                     row["model3"].asString()};
    MonsterBase* monster = newMonster(id, eliteLevel, row, skeletons);
    monster->award = row["award"].asInt();
    for (const Attribute& attribute : kAttributes) {
        // With a base hp of 250 and a coefficient of 120 the monster gets 300, while its level is
        // the base level unchanged.
        const int base = bases[attribute.eventBase].asInt();
        monster->*attribute.field =
            attribute.eventCoefficient ? scaled(row[attribute.eventCoefficient].asInt(), base) : base;
    }
    monster->restoreFightValues();
    return monster;
}

// Table keys are text, so they are sorted with selfsort before use. Ids that createMonster refuses
// are left out, which can make the list shorter than the table. Each monster comes unowned and is
// held by the list's RefPtr from here on.
std::vector<RefPtr<MonsterBase>> MonsterManager::getAllMonsters(TOLM_MODE mode, TOLM_DIFFICULTY difficulty, bool) {
    std::vector<std::string> ids = getMonsterDictionary(mode, difficulty).keys();
    selfsort(ids);
    std::vector<RefPtr<MonsterBase>> monsters;
    for (const std::string& id : ids) {
        if (MonsterBase* monster = createMonster(mode, toInt(id), difficulty, 0)) monsters.emplace_back(monster);
    }
    return monsters;
}

int MonsterManager::getEventMonsterSoundIDByMonsterID(int id) const {
    return eventMonsterMap()[id]["attack_sound_effect"].intOr(0);
}

bool MonsterManager::isTreasureMonster(int id) { return special_monsters::contains(treasureMonsterIDs, id); }

bool MonsterManager::isTriggerMonster(int id) {
    return special_monsters::contains(triggerMonsterIDs, id) || isTreasureMonster(id);
}

bool MonsterManager::isBranchMonster(int id) { return special_monsters::contains(branchMonsterIDs, id); }
