#pragma once

#include <array>
#include <string_view>

#include "data/Attributes.h"

/// One whole-number fighting attribute. `speed` and `reform` are of other types and stand outside the table.
struct AttributeInfo {
    std::string_view key;
    int Attributes::*field;
    int nameTextId;  ///< 0 for those that no description shows
    int extraId;     ///< what `BaseData::attrToId` answers; 0 for none
    bool forPets;    ///< may be drawn for pet equipment
};

/// In the order of the stored columns.
inline constexpr auto kAttributes = std::to_array<AttributeInfo>({
    {"hp", &Attributes::hp, 511005, 1, true},
    {"mp", &Attributes::mp, 511009, 8, false},
    {"atk", &Attributes::atk, 511030, 2, true},
    {"atk_min", &Attributes::atk_min, 511006, 3, true},
    {"atk_max", &Attributes::atk_max, 511007, 4, true},
    {"defence", &Attributes::defence, 511016, 12, true},
    {"dodge", &Attributes::dodge, 511033, 25, false},
    {"mage", &Attributes::mage, 511008, 5, false},
    {"reply_hp", &Attributes::reply_hp, 511012, 9, false},
    {"reply_mp", &Attributes::reply_mp, 511013, 10, false},
    {"atk_fire", &Attributes::atk_fire, 511019, 15, true},
    {"atk_water", &Attributes::atk_water, 511020, 16, true},
    {"atk_wood", &Attributes::atk_wood, 511021, 17, true},
    {"atk_light", &Attributes::atk_light, 511022, 18, true},
    {"atk_dark", &Attributes::atk_dark, 511023, 19, true},
    {"def_fire", &Attributes::def_fire, 511024, 20, true},
    {"def_water", &Attributes::def_water, 511025, 21, true},
    {"def_wood", &Attributes::def_wood, 511026, 22, true},
    {"def_light", &Attributes::def_light, 511027, 23, true},
    {"def_dark", &Attributes::def_dark, 511028, 24, true},
    {"crit", &Attributes::crit, 511015, 11, false},
    {"penetrate", &Attributes::penetrate, 511017, 13, true},
    {"luck", &Attributes::luck, 511018, 14, false},
    {"exp_extra", &Attributes::exp_extra, 511031, 6, false},
    {"coin_extra", &Attributes::coin_extra, 511032, 7, false},
    {"exp_percent", &Attributes::exp_percent, 0, 0, false},
    {"coin_percent", &Attributes::coin_percent, 0, 0, false},
    {"steal_hp", &Attributes::steal_hp, 511034, 26, false},
    {"atk_speed", &Attributes::atk_speed, 511010, 27, false},
});

constexpr int kLastDrawableAttribute = 25;

/// A value before strengthening, and the attribute that it overrides.
struct BaseValueInfo {
    std::string_view key;
    int Attributes::*field;
    std::string_view twinKey;
    int Attributes::*twin;
};

inline constexpr auto kBaseValues = std::to_array<BaseValueInfo>({
    {"base_atk_min", &Attributes::base_atk_min, "atk_min", &Attributes::atk_min},
    {"base_atk_max", &Attributes::base_atk_max, "atk_max", &Attributes::atk_max},
    {"base_hp", &Attributes::base_hp, "hp", &Attributes::hp},
    {"base_def", &Attributes::base_def, "defence", &Attributes::defence},
});

constexpr const AttributeInfo* findAttribute(std::string_view key) {
    for (const AttributeInfo& attribute : kAttributes) {
        if (attribute.key == key) return &attribute;
    }
    return nullptr;
}

/// The five elemental attacks and defences.
constexpr bool isElemental(const AttributeInfo& attribute) {
    return attribute.extraId >= findAttribute("atk_fire")->extraId &&
           attribute.extraId <= findAttribute("def_dark")->extraId;
}

/// Whether it can be a random extra attribute. These are also the ones that the hero's pluses store.
constexpr bool isDrawable(const AttributeInfo& attribute) {
    return attribute.extraId >= 1 && attribute.extraId <= kLastDrawableAttribute;
}
