#pragma once

#include <string>

#include "roles/RoleTypes.h"

// What the battle panel and the popups say alike about fighting values.

enum class ElementSymbol { WeakPoint = 0, Attack = 1, Defence = 2 };

/// The picture's name, in "general_ui_symbol.plist".
std::string elementSymbol(MAGIC_ATTR_TYPE element, ElementSymbol kind);

std::string attackLine(int attack);
std::string attackLine(int least, int most);
std::string healthLine(int hp);
std::string defenceLine(int defence);
/// What stands before the symbol of the weak point, or says that there is none.
std::string weakPointCaption(MAGIC_ATTR_TYPE weakPoint);
