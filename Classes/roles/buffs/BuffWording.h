#pragma once

#include <string>
#include <string_view>

#include "engine/core/Table.h"

class BuffData;

// The lines that describe a buff, from its definition in the buff table.

/// A definition's "des_type": which numbers go into an effect line, and how they are written.
enum class BuffLineFormat {
    TextOnly = 0,
    Signed = 1,
    SignedPercent = 2,
    Bare = 3,
    SpeedFromLostHp = 4,
    ShieldLeft = 5,
    BarePercent = 6,
};

/// Such as "  +12%  ". Zero takes the minus.
std::string signedValueText(int value, std::string_view unit = {});
/// The text of an effect line with its signed value, and with its second one unless that is 0.
std::string signedEffectLine(const engine::Table& definition, int line, std::string_view unit = {});
/// An effect line of a buff that the hero holds. Values that the record lacks read as 0.
std::string heldEffectLine(const engine::Table& definition, const BuffData& buff, int line);
/// Empty for a definition without one.
std::string durationLine(const engine::Table& definition, int countsLeft);
