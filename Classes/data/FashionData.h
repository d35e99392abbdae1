#pragma once

#include <string>
#include <vector>

/// A costume: another look for the weapon, the helmet or the armour, drawn over what is worn.
struct FashionData {
    enum FashionPartType : int { PART_ARMS = 1, PART_HELMET = 2, PART_ARMOUR = 3 };
    enum FashionRareType : int { RARE_3 = 3, RARE_4 = 4, RARE_5 = 5, RARE_TRANSMOGRIFY = 99 };
    /// The way of unlocking that costs coupons; any other way is by holding one of `openValue`.
    static constexpr int kBoughtWithCoupons = 1;

    int id = 0;
    int rare = RARE_3;
    FashionPartType position = PART_ARMS;
    std::string name;  ///< already in the player's language
    std::string skin;
    std::string icon;
    int unlock = 0;
    int open = 0;
    int unlockValue = 0;                 ///< the price in coupons
    int buff = 0;                        ///< granted while worn; 0 for none
    std::vector<std::string> openValue;  ///< goods ids, any of which unlocks the costume when held

    bool isOwned = false;
    bool isWorn = false;

    /// Not owned yet, and sold for coupons.
    bool isForSale() const { return !isOwned && unlock == kBoughtWithCoupons; }
};
