#pragma once

#include <iosfwd>

class Driver;

/// One line for each command.
extern const char kScriptHelp[];

/// Plays the commands of `script`, one a line, until one fails or the game ends, and then lists the assets and text ids
/// that were needed and missing. True when no command failed.
bool runScript(Driver& driver, std::istream& script, std::ostream& out);
