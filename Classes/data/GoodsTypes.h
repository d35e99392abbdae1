#pragma once

#include <vector>

#include "engine/core/Ref.h"

class GoodsData;
using GoodsList = std::vector<engine::RefPtr<GoodsData>>;

/// The first four values are the kinds of goods; the others name the lists of `EquipmentManager::getGoodsVec`.
enum class GOODS_TYPE {
    Equipment = 0,
    Item = 1,
    Material = 2,  ///< an item that is used to enchant
    ItemPlus = 3,  ///< a stat boost; as a list, the boosts in effect
    Bag = 1000,
    Worn = 1001,  ///< by the hero's chosen set
    BagItems = 1002,
    RareGained = 1003,  ///< since the dungeon was entered
    Warehouse = 1004,
    ServiceBag = 1005,  ///< the bag without what the pets at home wear
    HomeArms = 1006,
    HomeSuits = 1007,
    GoblinWorn = 1008,
};

/// Where goods lie. The number is stored, and ends the names of that place's tables.
enum class SAVE_TYPE {
    Warehouse = 1,
    Bag = 2,
    Merchant = 3,
    CampShop = 4,
    Spinner = 5,
    DreamShop = 6,
    DreamMerchant = 7,
    DreamBag = 8,
    EndlessShop = 9,
    SpareStock = 10,
    SpareBag = 11,
    HomeArms = 12,
    HomeSuits = 13,
};

inline constexpr SAVE_TYPE kAllPlaces[] = {
    SAVE_TYPE::Warehouse, SAVE_TYPE::Bag,           SAVE_TYPE::Merchant, SAVE_TYPE::CampShop,    SAVE_TYPE::Spinner,
    SAVE_TYPE::DreamShop, SAVE_TYPE::DreamMerchant, SAVE_TYPE::DreamBag, SAVE_TYPE::EndlessShop, SAVE_TYPE::SpareStock,
    SAVE_TYPE::SpareBag,  SAVE_TYPE::HomeArms,      SAVE_TYPE::HomeSuits};

enum class EquipSlot {
    None = 0,
    Weapon = 1,
    Helm = 2,
    Armor = 3,
    Leg = 4,
    Shoes = 5,
    Gloves = 6,
    Necklace = 7,
    Ring = 8,
    Pet1 = 11,
    Pet2 = 12,
    Pet3 = 13,
    Pet4 = 14,
};

/// What using an item does. An egg has no name here: its type is the id of its pet.
enum class ItemType {
    None = 0,
    Material = 1,
    TownScroll = 2,
    Pick = 3,
    Potion = 4,
    FloorMap = 6,
    ExpBoost = 7,
    GoldBoost = 8,
    LuckBoost = 9,
    SkillBook = 10,
    RuneBook = 11,
    DailyDungeonKey = 12,
    RuneKey = 13,
    DreamKey = 14,
    DreamNightmareKey = 15,
    NightmareKey = 16,
    HellKey = 17,
    PurgatoryKey = 18,
    Token = 19,
    Blessing = 20,
    ExplorerSupplyVoucher = 24,
    AdventurePassVoucher = 25,
    Costume = 28,
    ChoicePackage = 29,
    Package = 30,
};

/// What a quick-use slot of the item bar holds.
enum class HERO_USE_TYPE { None = 0, Material = 1, Item = 2, Skill = 3 };

/// Rarities are counted with, so they convert to int.
enum EQUIP_RARITY : int { kRarityCommon = 1, kRarityMagic, kRarityGolden, kRarityDarkGolden, kRaritySuit };

/// Who wears a piece: one of the hero's sets (1 and 2), a pet by its id, or the goblin.
constexpr int kChosenWearer = 0;
constexpr int kGoblinWearer = 9999;

constexpr int kMaxStrengthenLevel = 15;
constexpr int kNoGoods = 0;
constexpr int kWingsGoodsId = 90010;

/// Posted when the bag has changed behind the back of the screens that show it.
inline constexpr const char* BAG_UPDATE_EVENT = "BAG_UPDATE_EVENT";

/// A goods id is category * 10000 + number.
constexpr int goodsCategory(int goodsId) { return goodsId / 10000; }

constexpr int kItemCategory = 9;
constexpr int kItemPlusCategory = 11;
constexpr int kPetEquipmentCategory = 12;
/// Categories 21 to 28 are the hero's eight slots again, with a level that follows the player's progress.
constexpr int kScaledCategoryOffset = 20;

/// The slot of a piece of hero equipment; none for all other goods.
constexpr EquipSlot heroSlotOf(int goodsId) {
    const int category = goodsCategory(goodsId);
    const int slot = category > kScaledCategoryOffset ? category - kScaledCategoryOffset : category;
    return slot >= 1 && slot <= static_cast<int>(EquipSlot::Ring) ? static_cast<EquipSlot>(slot) : EquipSlot::None;
}

constexpr bool isPetSlot(EquipSlot slot) { return slot >= EquipSlot::Pet1 && slot <= EquipSlot::Pet4; }

constexpr bool isEquipmentId(int goodsId) {
    return heroSlotOf(goodsId) != EquipSlot::None || goodsCategory(goodsId) == kPetEquipmentCategory;
}

constexpr bool isItemId(int goodsId) {
    return goodsCategory(goodsId) == kItemCategory || goodsCategory(goodsId) == kItemPlusCategory;
}

constexpr bool isBoost(ItemType type) { return type >= ItemType::ExpBoost && type <= ItemType::LuckBoost; }
/// The buff that a boost gives for the rest of the run, in the order of the boosts' types.
constexpr int boostBuffOf(ItemType boost) {
    return 5090001 + static_cast<int>(boost) - static_cast<int>(ItemType::ExpBoost);
}

/// These bags exist only for the length of a run: their permanent tables are never written.
constexpr bool isRunOnly(SAVE_TYPE place) { return place == SAVE_TYPE::DreamBag || place == SAVE_TYPE::SpareBag; }

/// The displays of the house take only equipment.
constexpr bool isHomeDisplay(SAVE_TYPE place) { return place == SAVE_TYPE::HomeArms || place == SAVE_TYPE::HomeSuits; }
