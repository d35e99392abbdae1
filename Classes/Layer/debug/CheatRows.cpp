/*
 * Holds the table of test cheats and the functions behind its rows. A row can have two functions:
 * one that acts on an Input, with its typed value or text, tick and mode, and one that stores a
 * tick through DataController. Most typed values and lists are checked against the game's tables
 * before a manager gets them, and unknown ones are ignored without a message. Changes to the
 * player's balances, unlocks and pet list run inside saveCycle::keptOrTold, which reports whether
 * they were kept. Other code reaches the table through the three functions at the end.
 */
#include "Layer/debug/CheatRows.h"

#include <algorithm>
#include <array>

#include "Layer/common/TipsFlutterManager.h"
#include "Layer/debug/NewTestHelperLayer.h"
#include "debug/CheatValues.h"
#include "debug/TestHelper.h"
#include "engine/ui/EditBox.h"
#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/pets/PetManager.h"
#include "managers/town/TownsNPCManager.h"
#include "map/model/MapManager.h"
#include "map/view/MapLayer.h"
#include "map/view/MiniMap.h"
#include "map/view/MiniMapLayer.h"
#include "roles/BuffData.h"
#include "roles/FloorView.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/HeroManager.h"
#include "roles/pets/Pet.h"
#include "roles/skills/SkillManager.h"
#include "state/CurrentGame.h"
#include "state/StoredManager.h"

namespace cheatrows {
namespace {

/// The buff id that stands for a fixed set of three strong buffs.
constexpr int kBuffSet = 9999;
/// The timer kind that the set's buffs are given.
constexpr int kBuffSetTimer = 5;
// Pairs of a buff id and the number that replaces the first target value of that buff.
constexpr std::pair<int, int> kBuffSetValues[] = {{5070004, 500}, {5000002, 50}, {5070011, 400}};

// In the dungeon

void goToLevel(const Input& in) {
    // The jump needs a floor on screen, a target other than the current floor, and one that can be
    // reached in the chosen mode.
    if (floorView().onScreen() && in.value != game().getCurrentFloor() && cheats::isReachableFloor(in.value, in.mode))
        floorView().goToTestLevel(in.value);
}

void showCoordinate(const Input& in) {
    // The map layer can be missing, in which case the tick has no effect here; storeCoordinate
    // keeps it separately.
    if (MapLayer* map = floorView().mapLayer()) map->setCoodinateVisible(in.ticked);
}

void seeWholeFloor(const Input& in) {
    // Opening the floor has no counterpart: removing the tick leaves the floor as it is.
    if (in.ticked) MapManager::getInstance()->ISeeDeadPeople();
}

void showRareMonsters(const Input& in) {
    // There can be several small maps, and one without a tile layer is passed over.
    for (MiniMap* map : floorView().miniMaps())
        if (map->getTileLayer()) map->getTileLayer()->showRareMonster = in.ticked;
}

void rareMonsters(const Input& in) {
    // Row 21 acts for two rows. Its own value is the count, and the rarity is read straight from
    // the text box of row 22, which has no function of its own. An empty box or a rarity below 1
    // cancels the whole action.
    const std::string& rarityText = in.panel.textBoxOf(22)->getText();
    const int rarity = cheats::typedNumber(rarityText);
    if (rarityText.empty() || rarity < 1) return;
    // Both numbers are in place before the floor is regenerated, so a new floor is made with the
    // pair and not with one old value.
    TestHelper::getInstance()->rareMonsterCount = in.value;
    TestHelper::getInstance()->rareMonsterRare = rarity;
    floorView().regenerateFloor();
}

void addBuff(const Input& in) {
    TolmBuffManager* buffs = TolmBuffManager::getInstance();
    // The id of the set is caught before the table lookup, so it does not have to exist in the
    // buff table. A single buff also announces itself with a flutter tip, which the set does not.
    if (in.value != kBuffSet) {
        if (!BuffData::isInTable(in.value, false)) return;
        buffs->addBuff(in.value, nullptr);
        TipsFlutterManager::getInstance()->addNormal(TipsFlutterType::Buff, in.value, 0, "");
        return;
    }
    for (const auto& [id, value] : kBuffSetValues) {
        // Each buff gets a fresh record, filled from the table and then changed, so the stronger
        // value stays in this record. For 5070004 the first target value becomes 500.
        auto record = std::make_shared<BuffData>();
        record->setBuffData(id, false);
        // A record without target values is skipped, because front() on an empty list is
        // undefined.
        if (record->targetValues.empty()) continue;
        record->targetValues.front() = value;
        record->timerType = kBuffSetTimer;
        // The id is passed as 0 here, since the prepared record carries the buff; the single buff
        // above does the reverse and passes an id with no record.
        buffs->addBuff(0, record);
    }
}

// The event is made without a given coordinate, which kNoCoord stands for.
void addEvent(const Input& in) { MapManager::getInstance()->makeAroundEventDialogue(in.value, MapManager::kNoCoord); }

// In town

void unlockDifficulty(const Input& in) {
    if (in.value > cheats::highestDifficulty(in.mode)) return;
    // The unlock has to be kept before the tasks of the town's characters are settled. If it was
    // not, the function stops, so the tasks do not run ahead of the stored difficulty.
    if (!saveCycle::keptOrTold([&in] { return game().setUnlockDifficulty(in.mode, in.value); })) return;
    notActedOn(TownsNPCManager::getInstance()->settlementNPCTaskData(LOADING_TYPE::KeepRun), "retried");
}

void unlockMode(const Input& in) {
    // The typed number is checked first, so a mode that cannot be unlocked does not reach the
    // save.
    if (!cheats::isUnlockableMode(in.value)) return;
    notActedOn(saveCycle::keptOrTold([&in] { return GameController::setUnlockTolmMode(in.value); }), "told");
}

void addEndless(const Input& in) {
    notActedOn(saveCycle::keptOrTold([&in] { return GameController::addEndlessScore(in.value); }), "told");
}

void newPet(const Input& in) {
    PetManager* pets = PetManager::getInstance();
    // An id for which no pet can be created gives null and ends the action.
    if (Pet* pet = pets->createPet(in.value)) {
        if (!saveCycle::keptOrTold([pets, pet] { return pets->addPetToList(pet); })) return;
        // The pets are loaded again only after the new one was kept, so a failed save leaves the
        // loaded list alone.
        pets->loadAllPetFromSql(false);
    }
}

void addPetHp(const Input& in) {
    // Acts on the pet that the interface currently shows; without one nothing happens.
    if (Pet* pet = PetManager::getInstance()->getUIShowPet()) pet->addHp(static_cast<float>(in.value), false);
}

// In both

void addGold(const Input& in) {
    // Gold is kept per mode and so takes the mode of the input, unlike diamonds and experience,
    // which are added without one.
    notActedOn(saveCycle::keptOrTold([&in] { return game().addGold(in.mode, in.value); }), "told");
}
void addDiamond(const Input& in) {
    notActedOn(saveCycle::keptOrTold([&in] { return GameController::addDiamond(in.value); }), "told");
}
void addExp(const Input& in) {
    notActedOn(saveCycle::keptOrTold([&in] { return HeroManager::getInstance()->addNowExp(in.value); }), "told");
}

void addRunes(const Input& in) {
    // One number feeds four balances: 50 adds 50 runes, 50 Ermn, 50 Erms and 50 pet books. The
    // chain stops at the first addition that fails, so the later ones are not tried and the whole
    // counts as failed.
    const auto add = [&in] {
        return game().addRunesScore(in.mode, in.value) && game().addErmn(in.mode, in.value) &&
               game().addErms(in.mode, in.value) && game().addPetBook(in.mode, in.value);
    };
    notActedOn(saveCycle::keptOrTold(add), "told");
}

void addEquipments(const Input& in) {
    // Only the ids known in the effective mode remain. When none do, the manager is not called;
    // items, boosts and skills follow the same pattern with their own filters.
    const std::string known = cheats::knownGoods(in.text, EquipmentManager::effectiveMode());
    if (!known.empty()) EquipmentManager::getInstance()->addTestEquipments(known);
}

void addItems(const Input& in) {
    // Items carry a count with each id, as in 90010:10, and therefore need a different filter from
    // equipment.
    const std::string counted = cheats::countedItems(in.text, EquipmentManager::effectiveMode());
    if (!counted.empty()) EquipmentManager::getInstance()->addTestItems(counted);
}

void addBoosts(const Input& in) {
    const std::string known = cheats::knownGoods(in.text, EquipmentManager::effectiveMode());
    if (!known.empty()) EquipmentManager::getInstance()->addTestPluss(known);
}

void addSkills(const Input& in) {
    const std::string known = cheats::knownSkills(in.text);
    if (!known.empty()) SkillManager::getInstance()->addTestSkills(known);
}

void addSuits(const Input& in) { HeroManager::getInstance()->addTestSuits(in.text); }

void addPetExp(const Input& in) {
    if (Pet* pet = PetManager::getInstance()->getUIShowPet()) pet->addExp(in.value);
}

// The store functions take the bare tick and no Input. Rows 9 to 11 have nothing else and work
// through the stored switch alone, while rows 17, 18 and 20 also act on the current floor.
void storeAttackMax(bool on) { DataController::setHeroATKMax(on); }
void storeHeroInvincible(bool on) { DataController::setHeroInvincible(on); }
void storeMonsterInvincible(bool on) { DataController::setMonsterInvincible(on); }
void storeCoordinate(bool on) { DataController::setShowMapCoordinate(on); }
void storeFullMap(bool on) { DataController::setMapFullOpen(on); }
void storeRareMonsters(bool on) { DataController::setShowRareMonster(on); }

using enum Control;
using enum Typed;

// clang-format off
constexpr Row kRows[] = {
    {1,  "goToLevel",            "01想去哪层",                          Text,  kInDungeon, Number, goToLevel,        nullptr},
    {2,  "difficulty",           "02解锁难度(1普通,2噩梦,3地狱,4炼狱)", Text,  kElsewhere, Number, unlockDifficulty, nullptr},
    {3,  "mode",                 "03解锁游戏模式(1,正常,2梦境)",        Text,  kElsewhere, Number, unlockMode,       nullptr},
    {4,  "addGold",              "04加金币",                            Text,  kAnywhere,  Number, addGold,          nullptr},
    {5,  "addDiamond",           "05加钻石",                            Text,  kAnywhere,  Number, addDiamond,       nullptr},
    {6,  "addExp",               "06加经验",                            Text,  kAnywhere,  Number, addExp,           nullptr},
    {7,  "addRunes",             "07加符文书",                          Text,  kAnywhere,  Number, addRunes,         nullptr},
    {8,  "addEndless",           "08加副本门票",                        Text,  kElsewhere, Number, addEndless,       nullptr},
    {9,  "enableDeadyHero",      "09英雄攻击999999",                    Check, kInDungeon, Nothing, nullptr,         storeAttackMax},
    {10, "enableUndeadHero",     "10英雄打不死",                        Check, kInDungeon, Nothing, nullptr,         storeHeroInvincible},
    {11, "enableUndeadMonster",  "11怪物打不死",                        Check, kInDungeon, Nothing, nullptr,         storeMonsterInvincible},
    {12, "equipmentIds",         "12装备ID(eg:10300;20310;)",           Text,  kAnywhere,  IdList, addEquipments,    nullptr},
    {13, "itemIds",              "13道具ID(eg:90010:10;90130:10;)",     Text,  kAnywhere,  IdList, addItems,         nullptr},
    {14, "advanceItemIds",       "14猫饭ID(eg:110010;110020;)",         Text,  kAnywhere,  IdList, addBoosts,        nullptr},
    {15, "skillIds",             "15技能ID(eg:2005:1;2019:1;)",         Text,  kAnywhere,  IdList, addSkills,        nullptr},
    {16, "suitSkillIds",         "16套装技能ID(eg:11901;12101;)",       Text,  kAnywhere,  IdList, addSuits,         nullptr},
    {17, "showCoordinate",       "17显示地图坐标",                      Check, kInDungeon, Nothing, showCoordinate,  storeCoordinate},
    {18, "iSeeDeadPeople",       "18全开地图",                          Check, kInDungeon, Nothing, seeWholeFloor,   storeFullMap},
    {19, "showBackRoomEntrance", "19小地图显示密室入口",                Check, kInDungeon, Nothing, nullptr,         storeMonsterInvincible},
    {20, "showRareMonster",      "20小地图显示精英怪",                  Check, kInDungeon, Nothing, showRareMonsters, storeRareMonsters},
    {21, "rareMonsterCount",     "21精英怪个数",                        Text,  kInDungeon, Number, rareMonsters,     nullptr},
    {22, "rareMonsterRare",      "22精英怪稀有度",                      Text,  kInDungeon, Number, nullptr,          nullptr},
    {23, "addBuff",              "23获取BUFF(eg:5000001)",              Text,  kInDungeon, Number, addBuff,          nullptr},
    {24, "addEvent",             "24刷出事件(eg:2000101)",              Text,  kInDungeon, Number, addEvent,         nullptr},
    {25, "newPet",               "25新增宠物",                          Text,  kElsewhere, Number, newPet,           nullptr},
    {26, "addPetExp",            "26增加宠物经验",                      Text,  kAnywhere,  Number, addPetExp,        nullptr},
    {27, "addPetHp",             "27增加宠物HP",                        Text,  kElsewhere, Number, addPetHp,         nullptr},
};
// clang-format on

/// The floor-wide switches first, then the rare monsters' new floor, the goods, the jump, the currencies, and the
/// buff, event and pet last.
constexpr int kDungeonOrder[] = {18, 17, 20, 21, 12, 13, 14, 15, 16, 1, 4, 5, 6, 7, 23, 24, 26};

}  // namespace

// The span refers to a constant table that lasts as long as the program, so callers may keep it.
std::span<const Row> rows() { return kRows; }

// Numbers start at 1 and must lie between 1 and 27, as there is no check. The lookup relies on the
// table being sorted without gaps: row 22 is kRows[21], so a new row belongs at the end.
const Row& row(int number) { return kRows[number - 1]; }

// Holds row numbers and not indices, so its entries go through row(). Row 22 is absent although
// row 21 reads its text box.
std::span<const int> dungeonOrder() { return kDungeonOrder; }

}  // namespace cheatrows
