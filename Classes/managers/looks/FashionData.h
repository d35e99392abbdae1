#pragma once

#include <string>

/// A costume: another look for the weapon, the helmet or the armour.
struct FashionData {
    enum FashionPartType : int { PART_ARMS = 1, PART_HELMET = 2, PART_ARMOUR = 3 };

    int id = 0;
    FashionPartType position = PART_ARMS;
    std::string skin;
    int buff = 0;  ///< Granted while worn; 0 for none.
};
