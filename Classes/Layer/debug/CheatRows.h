#pragma once

#include <span>
#include <string>

#include "foundation/GameModes.h"

class NewTestHelperLayer;

/// The rows of the cheat panel, one table of label, control, scene and action.
namespace cheatrows {

enum class Control { Text = 1, Check = 2 };

/// Where confirm applies a row: in the dungeon, anywhere else, or both.
enum Where : unsigned { kInDungeon = 1, kElsewhere = 2, kAnywhere = kInDungeon | kElsewhere };

/// What a text row holds: a number that counts from 1, or a list of ids that counts when not empty.
enum class Typed { Nothing, Number, IdList };

/// What an action is given: the row's own text read, the mode chosen, and the panel for rows that read others.
struct Input {
    const std::string& text;
    int value;
    bool ticked;
    TOLM_MODE mode;
    const NewTestHelperLayer& panel;
};

struct Row {
    int number;
    const char* key;
    const char* label;
    Control control;
    unsigned where;
    Typed typed;
    /// For a text row, what it does once filled in; for a check row, what it does at once in the dungeon. May be null.
    void (*apply)(const Input&);
    /// For a check row, where its toggle is stored.
    void (*store)(bool);
};

std::span<const Row> rows();
const Row& row(int number);

/// The order in which confirm applies the rows in the dungeon; the toggles are stored after these, by number.
std::span<const int> dungeonOrder();

}  // namespace cheatrows
