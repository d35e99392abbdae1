/*
 * Picks an element's attack or defence member by its number less one, so 1 gives fire and 5 gives
 * dark; `at` throws for an element outside that range.
 */
#pragma once

#include <array>

#include "data/BaseData.h"
#include "roles/RoleTypes.h"

// An element's attack and defence within an attribute block: `record.*attackField(element)`.

constexpr int Attributes::*attackField(MAGIC_ATTR_TYPE element) {
    using A = Attributes;
    return std::array{&A::atk_fire, &A::atk_water, &A::atk_wood, &A::atk_light, &A::atk_dark}.at(
        static_cast<int>(element) - 1);
}

constexpr int Attributes::*defenceField(MAGIC_ATTR_TYPE element) {
    using A = Attributes;
    return std::array{&A::def_fire, &A::def_water, &A::def_wood, &A::def_light, &A::def_dark}.at(
        static_cast<int>(element) - 1);
}
