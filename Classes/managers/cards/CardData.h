#pragma once

#include <string>
#include <vector>

/// A monster card.
struct CardData {
    int cardId = 0;
    int level = 1;
    std::vector<std::string> attributeKeys;  ///< The ids of its buffs.
};
