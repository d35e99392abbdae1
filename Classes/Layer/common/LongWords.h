#pragma once

#include "state/GameController.h"

/// Whether the player's language is one in which screens write smaller.
inline bool hasLongWords() {
    const LanguageType language = GameController::getCurrentLanguage();
    return language == LANGUAGE_GERMAN || language == LANGUAGE_RUSSIAN;
}
