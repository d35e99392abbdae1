#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// A monster card, owned or not. Records are shared: a screen that holds one keeps it readable after the manager has
/// rebuilt its lists or been forgotten.
struct CardData {
    int mosaicPage = 0;  ///< 1 to 5 while it is set into a mosaic slot
    int slotNumber = 0;  ///< within the page, 1 to 5
    int cardId = 0;
    int level = 1;
    bool isNew = false;  ///< found since the player last left the card screens
    bool isOwned = false;
    bool isSpecial = false;                     ///< its kind is 2 or more
    std::vector<std::string> attributeKeys;     ///< the ids of its buffs
    std::vector<std::string> attributeNameIds;  ///< the texts that name them
    std::vector<std::string> valueTexts;        ///< "+5" or "+5%", one for each buff
    int quality = 0;
    std::vector<std::string> levelValues;  ///< its values at its level

    bool isInMosaic() const { return mosaicPage != 0 && slotNumber != 0; }
};

/// A casting slot, in which a card gains a level on a timer of the server clock.
struct CastingData {
    int slot = 0;
    int cardId = 0;            ///< 0 when empty
    std::int64_t endTime = 0;  ///< server seconds; 0 while no upgrade runs
    bool isOpen = false;       ///< the card book's level opens it
};

using CardPtr = std::shared_ptr<CardData>;
using CardList = std::vector<CardPtr>;
using CastingPtr = std::shared_ptr<CastingData>;

/// The two kinds of card book refine. The numbers are those of the refine results.
enum class MONSTER_CARD_UPGRADE_TYPE { Ordinary = 1, Special = 2 };

/// What a card picker offers.
enum class MONSTER_CARD_MOSAIC_SELECT_TYPE {
    OrdinarySlot = 1,  ///< free owned cards of kind 1
    SpecialSlot = 2,   ///< free owned cards of any kind
    Casting = 3,       ///< owned cards in no casting slot
};

// Posted to the card screens that rebuild on them.
inline constexpr const char* MONSTER_CASTING_CARD_LAYER = "MONSTER_CASTING_CARD_LAYER";
inline constexpr const char* MONSTER_CARD_MOSAIC_LAYER = "MONSTER_CARD_MOSAIC_LAYER";
