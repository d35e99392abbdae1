#pragma once

#include <string>

/// Where the update prompts send the player; empty until a version answer has arrived.
extern std::string MANDATORY_RUL;
