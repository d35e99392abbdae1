/*
 * Builds engine lists and maps from braces, one entry at a time, in the order written.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/core/Value.h"

// For tables written out in a test.

inline engine::Value mapOf(std::initializer_list<std::pair<std::string, engine::Value>> entries) {
    engine::Value map = engine::Value::map();
    for (const auto& [key, value] : entries) map.set(key, value);
    return map;
}

// Item is deduced from the braces, so the items must share one type: listOf({1, 2.5}) does not
// compile.
template <class Item>
engine::Value listOf(std::initializer_list<Item> items) {
    engine::Value list = engine::Value::list();
    for (const Item& item : items) list.append(item);
    return list;
}
