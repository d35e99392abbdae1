#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Value.h"

class BaseData;

/// How one attribute of a block travels to other players: a name and a number.

/// Whether an attribute is worth showing: named, positive as a whole number, and not the remodel mark.
bool isShownAttribute(const std::string& key, const engine::Value& value);
/// The first attribute by name that is worth showing.
std::optional<std::pair<std::string, double>> shownAttribute(const BaseData& block);
/// Puts a received pair into a block; speed keeps its fraction, every other value is whole.
void setAttributePair(BaseData& block, const std::string& key, double value);
